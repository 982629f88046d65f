#pragma once
// Calls into the makers' Android helper library: share a file through the
// system share sheet, vibrate with an amplitude. The current activity and the
// class handle are fetched once (per Java bridge) and kept. A failing Java
// call throws engine::sdk::JavaException to the caller (a Lua error for a
// script). Main thread.

#include <string>

#include "engine/sdk/device/AndroidJavaObject.h"

class AndroidAuxiliary {
public:
    static constexpr const char* ShareClass = "com.senmorgame.vellauxiliary.ShareUtil";
    static constexpr const char* VibratorClass = "com.senmorgame.vellauxiliary.VibratorUtil";

    // "JieTuShare"(activity, MIME type, subject, title, file path).
    static void OnSharePhoto(const std::string& sType, const std::string& sSubject, const std::string& sTitle,
                             const std::string& sPath);
    // "Vibrate"(activity, milliseconds, amplitude).
    static void OnVibrate(int milliseconds, int amplitude);

    // The current activity of the engine's player class, fetched once per bridge.
    static engine::sdk::AndroidJavaObject CurrentActivity();
};
