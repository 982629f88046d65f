#include "engine/app/Screen.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    int sleepTimeout = Screen::SystemSetting;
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
void Screen::ResetToDefaults() {
    State() = ScreenState{};
}

}  // namespace engine
