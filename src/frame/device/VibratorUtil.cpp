#include "frame/device/VibratorUtil.h"

#include "frame/device/AndroidAuxiliary.h"
#include "frame/device/JavaHandleCache.h"

void VibratorUtil::Vibrate(int milliseconds) {
    static JavaHandleCache<engine::sdk::AndroidJavaClass> m_ajc;
    // The activity is the same one the other helper keeps.
    const auto m_context = AndroidAuxiliary::CurrentActivity();
    m_ajc.Get([] { return engine::sdk::AndroidJavaClass(VibratorClass); })
        .CallStatic("Vibrate", m_context, milliseconds);
}
