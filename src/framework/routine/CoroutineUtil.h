#pragma once
// Routine hosts for code that is not a scene component, and delayed calls.
//
// Hosts are BruskCoroutine components numbered by a one-byte id, created on
// first use on the configured host object and kept for the whole run (the
// start-up component configures its own object, which survives scene changes).
// Starting a routine runs its first step inside the starting call.
//
// Delayed calls, each a routine on the host of the given id:
//   M_delayRunFrame(f, n, id)   f after n frames (n <= 0: inside the call,
//                               1: next frame, n: the n-th frame after);
//   M_delayRunTime(f, t, id)    f after t seconds of game time; t exactly 0
//                               calls f at once, without a routine or a host;
//   M_yieldAndCallback(w, f, id)  f once w is over: a routine body (started on
//                               the same host, f runs in the step it ends), a
//                               wait instruction, an operation, or nullptr for
//                               the next frame.
// A delayed call whose host is cleared (M_clear) never calls its action.
// Nothing is caught: a failing action fails inside the host's routine step.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>

#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/routine/BruskCoroutine.h"

namespace Ostrel::Framework {

struct CoroutineTestAccess;

class CoroutineUtil {
public:
    using Action = std::function<void()>;

    CoroutineUtil() = delete;

    // The scene object on which hosts are created.
    static inline engine::Ref<engine::GameObject> gameObject;
    // Host id to host; entries are never removed.
    static inline std::map<std::uint8_t, engine::Ref<BruskCoroutine>> dict_brusk;

    static void M_config(engine::Ref<engine::GameObject> _gameObject) { gameObject = std::move(_gameObject); }

    // The host of that id. When there is none and `_create_if_null` is true, a
    // new host is added to the host object (std::logic_error when no host
    // object is configured); otherwise an empty handle.
    static engine::Ref<BruskCoroutine> M_get(std::uint8_t _coroutine_id, bool _create_if_null);

    // Starts the routine on that host (created when missing).
    static engine::Coroutine M_startCoroutine(engine::Routine _er, std::uint8_t _coroutine_id);
    // Stops that routine when the host exists; never creates a host.
    static void M_stopCoroutine(const engine::Coroutine& _coroutine, std::uint8_t _coroutine_id);
    // Stops every routine of that host when it exists; never creates a host.
    static void M_clear(std::uint8_t _coroutine_id);

    static void M_delayRunFrame(Action _callback, int _frame, std::uint8_t _coroutine_id);
    template <class T>
    static void M_delayRunFrame(std::type_identity_t<std::function<void(T)>> _callback, T _params, int _frame,
                                std::uint8_t _coroutine_id) {
        M_startCoroutine(M_createEnumeratorFrame<T>(std::move(_callback), std::move(_params), _frame),
                         _coroutine_id);
    }

    static void M_delayRunTime(Action _callback, float _time, std::uint8_t _coroutine_id);
    template <class T>
    static void M_delayRunTime(std::type_identity_t<std::function<void(T)>> _callback, float _time, T _params,
                               std::uint8_t _coroutine_id) {
        if (_time == 0.0f) {
            if (_callback) _callback(std::move(_params));
            return;
        }
        M_startCoroutine(M_createEnumeratorTime<T>(std::move(_callback), _time, std::move(_params)),
                         _coroutine_id);
    }

    // Waits on `to_yield` (a wait instruction, a routine handle, an operation,
    // or nullptr for the next frame), then calls `callback`.
    static void M_yieldAndCallback(engine::YieldInstruction to_yield, Action callback,
                                   std::uint8_t _coroutine_id);
    // Starts `to_yield` on the same host, waits for its end, then calls `callback`.
    static void M_yieldAndCallback(engine::Routine to_yield, Action callback, std::uint8_t _coroutine_id);

    // The routines of the delayed calls, not started.
    static engine::Routine M_createEnumeratorFrame(Action _callback, int _frame);
    template <class T>
    static engine::Routine M_createEnumeratorFrame(std::function<void(T)> _callback, T _params, int _frame) {
        for (;;) {
            const int remaining = _frame--;
            if (remaining > 0) {
                co_yield nullptr;
                continue;
            }
            if (_callback) _callback(std::move(_params));
            _callback = nullptr;
            co_return;
        }
    }

    static engine::Routine M_createEnumeratorTime(Action _callback, float _time);
    template <class T>
    static engine::Routine M_createEnumeratorTime(std::function<void(T)> _callback, float _time, T _params) {
        co_yield engine::WaitForSeconds(_time);
        if (_callback) _callback(std::move(_params));
        _callback = nullptr;
    }

    static engine::Routine M_coBody(engine::YieldInstruction to_yield, Action callback);
    static engine::Routine M_coBody(engine::Routine to_yield, Action callback, std::uint8_t _coroutine_id);

private:
    friend struct CoroutineTestAccess;
};

}  // namespace Ostrel::Framework
