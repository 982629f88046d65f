#include "frame/device/AndroidAuxiliary.h"

#include <memory>
#include <optional>

#include "frame/device/JavaHandleCache.h"

using engine::sdk::AndroidJavaClass;
using engine::sdk::AndroidJavaObject;

namespace {

JavaHandleCache<AndroidJavaObject>& m_context() {
    static JavaHandleCache<AndroidJavaObject> cache;
    return cache;
}
JavaHandleCache<AndroidJavaClass>& m_suc() {
    static JavaHandleCache<AndroidJavaClass> cache;
    return cache;
}
JavaHandleCache<AndroidJavaClass>& m_vuc() {
    static JavaHandleCache<AndroidJavaClass> cache;
    return cache;
}

}  // namespace

AndroidJavaObject AndroidAuxiliary::CurrentActivity() {
    return m_context().Get([] {
        AndroidJavaClass player(engine::sdk::JavaBridge::PlayerClass);
        return player.GetStatic<AndroidJavaObject>(engine::sdk::JavaBridge::CurrentActivityField);
    });
}

void AndroidAuxiliary::OnSharePhoto(const std::string& sType, const std::string& sSubject,
                                    const std::string& sTitle, const std::string& sPath) {
    const auto activity = CurrentActivity();
    m_suc()
        .Get([] { return AndroidJavaClass(ShareClass); })
        .CallStatic("JieTuShare", activity, sType, sSubject, sTitle, sPath);
}

void AndroidAuxiliary::OnVibrate(int milliseconds, int amplitude) {
    const auto activity = CurrentActivity();
    m_vuc()
        .Get([] { return AndroidJavaClass(VibratorClass); })
        .CallStatic("Vibrate", activity, milliseconds, amplitude);
}
