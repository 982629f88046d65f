#pragma once
// Helpers for tests of the hot update: the process-wide state it touches put
// back to a clean slate, a view that keeps every notice it receives, a pump
// that steps the loader factory each frame and the driver each physics step,
// and a writer of content-server trees (files, "files.txt", version XML).
// Header-only: it needs the system's library, which only the system's tests link.

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/mvc/managers/View.h"
#include "frame/mvc/notices/IMessage.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/AppLanguage.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/check/AssetCheckModule.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"
#include "resources/hotupdate/download/ResourceUpdate.h"
#include "resources/loaders/LoaderFactory.h"
#include "support/FrameworkTestAccess.h"
#include "support/TempFolder.h"

namespace testsupport {

// Fresh loader factory, driver, module registry and path map; the app
// constants and the language table back to their defaults.
inline void ResetHotUpdate() {
    using Ostrel::Framework::SingleTestAccess;
    SingleTestAccess::ResetFramework<Ostrel::AssetCheck::ResourceUpdate>();
    SingleTestAccess::ResetFramework<App::LoaderFactory>();
    SingleTestAccess::ResetDravikGame<Ostrel::AssetCheck::AssetCheckModule>();
    SingleTestAccess::ResetDravikGame<Ostrel::Game::ResAssetPathHelper>();
    AppConst::ResetToDefaults();
    DravikGame::SingleT<DravikGame::AppLanguage>::Instance().mLanguages.clear();
    // The folder roots are built once per run from the app folders of the test.
    Ostrel::AssetCheck::AssetCheck_Config::p_local_asset_root_url_persistent.clear();
    Ostrel::AssetCheck::AssetCheck_Config::p_local_asset_root_url_streamingassets.clear();
}

// Keeps the hot update's notices: "name" for each, "name:text" for text bodies,
// and the float bodies of "CHECK_PROGRESS".
class NoticeRecorder : public DravikGame::View {
public:
    std::vector<std::string> notices;
    std::vector<std::vector<float>> progress;

    void OnMessage(DravikGame::IMessage& message) override {
        const std::any& body = message.Body();
        if (const auto* text = std::any_cast<std::string>(&body))
            notices.push_back(message.Name() + ":" + *text);
        else
            notices.push_back(message.Name());
        if (const auto* values = std::any_cast<std::vector<float>>(&body)) progress.push_back(*values);
    }
    std::size_t Count(const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& s : notices) n += s.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

protected:
    void Awake() override {
        RegisterMessage(this, {"UpdateTips", "NewVersion_TIPS", "UNWANTED_UPDATE", "CHECK_PROGRESS"});
    }
    void OnDestroy() override {
        RemoveMessage(this, {"UpdateTips", "NewVersion_TIPS", "UNWANTED_UPDATE", "CHECK_PROGRESS"});
    }
};

// Steps the loader factory once per frame and the driver once per physics
// step, as the app root and the game manager do.
struct HotUpdatePump : engine::Behaviour {
    void Update() override { App::LoaderFactory::Instance().FixedUpdate(); }
    void FixedUpdate() override { Ostrel::AssetCheck::ResourceUpdate::Instance().FixedUpdate(); }
};

// A fresh hot-update world in the current scene: the process-wide state reset
// and an object "root" that hosts the framework's routines and the pump.
inline engine::GameObject* HotUpdateRoot() {
    ResetHotUpdate();
    Ostrel::Framework::CoroutineTestAccess::Reset();
    auto* root = engine::GameObject::Create("root");
    Ostrel::Framework::CoroutineUtil::M_config(root);
    root->AddComponent<HotUpdatePump>();
    return root;
}

// The line of a file list for these bytes.
inline std::string ListLine(const std::string& path, const std::string& bytes) {
    return path + "|" + Util::md5Data(bytes) + "|" + std::to_string(bytes.size());
}

// A version XML whose resource base is resUrl and whose required app version
// is apkVersion ("1": none).
inline std::string VersionXml(const std::string& resUrl, const std::string& apkVersion = "1") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<configuration><appSettings>"
           "<add key=\"channel\" value=\"1\"/><add key=\"apk_version\" value=\"" +
           apkVersion +
           "\"/>"
           "<add key=\"apk_newversion\" value=\"1.0.2\"/><add key=\"apk_url\" "
           "value=\"https://example.invalid/app\"/>"
           "<add key=\"server_version\" value=\"1\"/><add key=\"res_url\" value=\"" +
           resUrl +
           "\"/>"
           "<add key=\"server_address\" value=\"127.0.0.1:1\"/><add key=\"company\" value=\"0\"/>"
           "<add key=\"aes\" value=\"0\"/></appSettings></configuration>\n";
}

// Writes the files below root and the home list "files.txt" naming them (in
// the map's order); returns the list text.
inline std::string WriteContent(const TempFolder& root, const std::map<std::string, std::string>& files,
                                const std::string& listName = "files.txt") {
    std::string list;
    for (const auto& [path, bytes] : files) {
        root.Write(path, bytes);
        list += ListLine(path, bytes) + "\n";
    }
    root.Write(listName, list);
    return list;
}

}  // namespace testsupport
