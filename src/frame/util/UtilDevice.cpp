#include "frame/util/Util.h"

#include "frame/device/AndroidAuxiliary.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/app/GUIUtility.h"
#include "engine/app/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/device/AndroidAuxiliary.h"
#include "frame/settings/AppConst.h"

using engine::Application;
using engine::RuntimePlatform;

// --- Device and platform ----------------------------------------------------------

std::string Util::uuid;

std::string Util::GetEquipmentCode() {
    std::string code = engine::PlayerPrefs::GetString(EquipmentCodeKey);
    if (!code.empty()) return code;
    code = !uuid.empty() ? uuid : engine::SystemInfo::deviceUniqueIdentifier();
    engine::PlayerPrefs::SetString(EquipmentCodeKey, code);
    engine::PlayerPrefs::Save();
    return code;
}

void Util::UUID(std::string value) {
    uuid = std::move(value);
    AppConst::EquipmentCode = GetEquipmentCode();
}

int Util::GetRunPlatform() {
    switch (Application::platform()) {
        case RuntimePlatform::Android:
            return 2;
        case RuntimePlatform::IPhonePlayer:
            return 3;
        case RuntimePlatform::WindowsPlayer:
            return 1;
        case RuntimePlatform::OSXPlayer:
            return 4;
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXEditor:
            return 5;
        case RuntimePlatform::WebGLPlayer:
            return 0;
        default:
            return 4;
    }
}

bool Util::isApplePlatform() {
    const RuntimePlatform p = Application::platform();
    return p == RuntimePlatform::IPhonePlayer || p == RuntimePlatform::OSXPlayer ||
           p == RuntimePlatform::OSXEditor;
}

int Util::getPhoneType() {
    return engine::SystemInfo::deviceModel().find("iPhone10") != std::string::npos ? 1 : 0;
}

bool Util::NetAvailable() {
    return Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

bool Util::IsWifi() {
    return Application::internetReachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

int Util::CheckNetWork() {
    switch (Application::internetReachability()) {
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return 2;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return 3;
        default:
            return 1;
    }
}

void Util::HandheldVibrate(int milliseconds, int amplitude) {
    // A device without the helper library makes this a JavaException.
    AndroidAuxiliary::OnVibrate(milliseconds, amplitude);
}

void Util::ExitApp() {
    Application::Quit();
}

void Util::CopyText(std::string text) {
    engine::GUIUtility::set_systemCopyBuffer(std::move(text));
}
