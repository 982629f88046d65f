/*
 * Keeps the screen settings in one process-wide state that starts as a portrait phone and is read
 * and replaced by static accessors.
 */
#include "engine/app/Screen.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    int sleepTimeout = Screen::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
// Stored unchecked, so zero or negative sizes reach the readers. The orientation is separate:
// setting LandscapeLeft leaves 1080 by 1920 as it is.
void Screen::SetResolution(int width, int height) {
    State().width = width;
    State().height = height;
}
int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}
ScreenOrientation Screen::orientation() {
    return State().orientation;
}
void Screen::set_orientation(ScreenOrientation o) {
    State().orientation = o;
}
void Screen::ResetToDefaults() {
    State() = ScreenState{};
}

}  // namespace engine
