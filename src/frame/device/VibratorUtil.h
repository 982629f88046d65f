#pragma once
// Vibration through the second helper library, "Vibrate"(activity,
// milliseconds). Class handle and activity fetched once per Java bridge; a
// failing Java call throws engine::sdk::JavaException. Main thread.

class VibratorUtil {
public:
    static constexpr const char* VibratorClass = "com.senmorgame.handheldvibrate.VibratorUtil";
    static void Vibrate(int milliseconds);
};
