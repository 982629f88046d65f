/*
 * Turns injected input into per-frame state. The Inject calls only queue events; NewFrame moves
 * them into the held, down and up bits, and the getters read those bits, so a query repeated
 * between two boundaries gives the same answer. Mouse buttons share the key table, reached through
 * MouseKey. All of it lives in one static State, used without a lock.
 */
#include "engine/input/Input.h"

namespace engine {

Input::State& Input::state() {
    static State s;
    return s;
}

bool Input::GetKey(KeyCode key) {
    int k = static_cast<int>(key);
    return Valid(k) && state().held[static_cast<std::size_t>(k)];
}

bool Input::GetKeyDown(KeyCode key) {
    int k = static_cast<int>(key);
    return Valid(k) && state().down[static_cast<std::size_t>(k)];
}

bool Input::GetKeyUp(KeyCode key) {
    int k = static_cast<int>(key);
    return Valid(k) && state().up[static_cast<std::size_t>(k)];
}

// Buttons 0..6; any other number maps outside the key table and reads as up.
static KeyCode MouseKey(int button) {
    // -1 fails Valid(), so a query reads false and an injection is dropped before the bitsets are
    // indexed.
    if (button < 0 || button > 6) return static_cast<KeyCode>(-1);
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}
Vector3 Input::mousePosition() {
    return state().position;
}
int Input::touchCount() {
    return state().touches;
}

void Input::InjectKeyDown(KeyCode key) {
    if (Valid(static_cast<int>(key)))
        state().pending.push_back({Event::KeyDown, static_cast<int>(key), 0, 0});
}

void Input::InjectKeyUp(KeyCode key) {
    if (Valid(static_cast<int>(key))) state().pending.push_back({Event::KeyUp, static_cast<int>(key), 0, 0});
}

void Input::InjectMouseButtonDown(int button) {
    InjectKeyDown(MouseKey(button));
}
void Input::InjectMouseButtonUp(int button) {
    InjectKeyUp(MouseKey(button));
}

void Input::InjectMousePosition(float x, float y) {
    state().pending.push_back({Event::Move, 0, x, y});
}

void Input::InjectTouchCount(int count) {
    state().pending.push_back({Event::Touches, count < 0 ? 0 : count, 0, 0});
}

void Input::NewFrame() {
    State& s = state();
    // Counted even when nothing is pending, so frameSerial() changes with the frame and not with
    // the input.
    ++s.boundaries;
    s.down.reset();
    s.up.reset();
    // Apply pending changes in order; a second change of a key already changed
    // in this frame waits (with everything after it) for the next frame.
    while (!s.pending.empty()) {
        const Event& e = s.pending.front();
        if (e.kind == Event::KeyDown || e.kind == Event::KeyUp) {
            auto k = static_cast<std::size_t>(e.key);
            // With down and up queued for one key, the down is applied in this call and the up
            // stops here, still queued, so held stays true until the next call.
            if (s.down[k] || s.up[k]) break;
            // A down for a key already held, or an up for one not held, is used up without setting
            // a flag.
            if (e.kind == Event::KeyDown && !s.held[k]) {
                s.held[k] = true;
                s.down[k] = true;
            } else if (e.kind == Event::KeyUp && s.held[k]) {
                s.held[k] = false;
                s.up[k] = true;
            }
        } else if (e.kind == Event::Move) {
            s.position = Vector3(e.x, e.y, 0.0f);
        } else {
            s.touches = e.key;
        }
        // e refers into the queue, so the pop has to come last.
        s.pending.pop_front();
    }
}

void Input::Reset() {
    // Carried over the wipe and raised by one: a restart from 0 could match a serial that a caller
    // had stored.
    const std::uint64_t boundaries = state().boundaries;
    state() = State{};
    state().boundaries = boundaries + 1;
}

std::uint64_t Input::frameSerial() {
    return state().boundaries;
}

}  // namespace engine
