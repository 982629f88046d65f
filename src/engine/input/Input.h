#pragma once
// Keys, mouse buttons, pointer position and touch count, as the frame sees
// them. Tests and the player inject changes at any time; they take effect at
// the next frame boundary (`NewFrame`, called by the player loop at the start
// of each frame), so "went down this frame" is true for exactly one frame.
// A key that changes twice before one boundary (a tap) goes down in one frame
// and up in the next: no press is lost. Main thread only.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down in this frame
    static bool GetKeyUp(KeyCode key);    // went up in this frame
    // Mouse buttons 0 (primary), 1, 2 ... map to KeyCode::Mouse0 + button.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pointer position in screen pixels, origin bottom left, z 0.
    static Vector3 mousePosition();
    static int touchCount();

    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectMouseButtonDown(int button);
    static void InjectMouseButtonUp(int button);
    static void InjectMousePosition(float x, float y);
    static void InjectTouchCount(int count);

    // Frame boundary: clears the per-frame flags and applies what was injected.
    static void NewFrame();
    // Nothing held, nothing pending (tests).
    static void Reset();
    // Changes at every frame boundary and reset: code that reads keys once per
    // frame compares it to know when to read again.
    static std::uint64_t frameSerial();

    static constexpr std::size_t kKeyCount = 512;

private:
    struct Event {
        enum Kind { KeyDown, KeyUp, Move, Touches } kind;
        int key;
        float x, y;
    };
    struct State {
        std::bitset<kKeyCount> held, down, up;
        Vector3 position;
        int touches = 0;
        std::deque<Event> pending;
        std::uint64_t boundaries = 0;
    };
    static State& state();
    static bool Valid(int key) { return key >= 0 && static_cast<std::size_t>(key) < kKeyCount; }
};

}  // namespace engine
