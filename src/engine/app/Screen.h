#pragma once
// The screen's size in pixels (a portrait phone by default) and its sleep
// time-out. Settings that tests and the player set; nothing is drawn.

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class Screen {
public:
    // sleepTimeout values.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    // Portrait until set (a device setting).
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation o);
    static void ResetToDefaults();
};

}  // namespace engine
