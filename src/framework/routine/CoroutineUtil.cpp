/*
 * Runs routines on host components that are shared by id. The delayed calls each build a small
 * coroutine and pass it to M_startCoroutine, which gets its host from M_get and adds one when the
 * id is new. Stopping and clearing use the same lookup without creating anything. A host object
 * must be configured before the first start that needs a new host.
 */
#include "framework/routine/CoroutineUtil.h"

#include <stdexcept>

namespace Ostrel::Framework {

engine::Ref<BruskCoroutine> CoroutineUtil::M_get(std::uint8_t _coroutine_id, bool _create_if_null) {
    auto it = dict_brusk.find(_coroutine_id);
    if (it != dict_brusk.end()) return it->second;
    if (!_create_if_null) return nullptr;
    engine::GameObject* host = gameObject.Get();
    if (host == nullptr)
        throw std::logic_error(
            "CoroutineUtil: no host object configured (or it was destroyed); call M_config first");
    engine::Ref<BruskCoroutine> brusk = host->AddComponent<BruskCoroutine>();
    dict_brusk.emplace(_coroutine_id, brusk);
    return brusk;
}

engine::Coroutine CoroutineUtil::M_startCoroutine(engine::Routine _er, std::uint8_t _coroutine_id) {
    return M_get(_coroutine_id, true)->StartCoroutine(std::move(_er));
}

void CoroutineUtil::M_stopCoroutine(const engine::Coroutine& _coroutine, std::uint8_t _coroutine_id) {
    engine::Ref<BruskCoroutine> host = M_get(_coroutine_id, false);
    if (BruskCoroutine* h = host.Get()) h->StopCoroutine(_coroutine);
}

void CoroutineUtil::M_clear(std::uint8_t _coroutine_id) {
    engine::Ref<BruskCoroutine> host = M_get(_coroutine_id, false);
    if (BruskCoroutine* h = host.Get()) h->StopAllCoroutines();
}

void CoroutineUtil::M_delayRunFrame(Action _callback, int _frame, std::uint8_t _coroutine_id) {
    M_startCoroutine(M_createEnumeratorFrame(std::move(_callback), _frame), _coroutine_id);
}

void CoroutineUtil::M_delayRunTime(Action _callback, float _time, std::uint8_t _coroutine_id) {
    // Only an exact 0 is called directly; a negative time still goes through a routine and its
    // wait.
    if (_time == 0.0f) {
        if (_callback) _callback();
        return;
    }
    M_startCoroutine(M_createEnumeratorTime(std::move(_callback), _time), _coroutine_id);
}

void CoroutineUtil::M_yieldAndCallback(engine::YieldInstruction to_yield, Action callback,
                                       std::uint8_t _coroutine_id) {
    M_startCoroutine(M_coBody(std::move(to_yield), std::move(callback)), _coroutine_id);
}

void CoroutineUtil::M_yieldAndCallback(engine::Routine to_yield, Action callback,
                                       std::uint8_t _coroutine_id) {
    // The id is passed twice: the body uses it to start the inner routine, and the outer call to
    // start the body on the same host.
    M_startCoroutine(M_coBody(std::move(to_yield), std::move(callback), _coroutine_id), _coroutine_id);
}

engine::Routine CoroutineUtil::M_createEnumeratorFrame(Action _callback, int _frame) {
    for (;;) {
        // With _frame 2, remaining is 2 and then 1, which yields twice, and the callback runs when
        // it reads 0. A start value of 0 or less never yields, so the callback runs in the first
        // step.
        const int remaining = _frame--;
        if (remaining > 0) {
            co_yield nullptr;
            continue;
        }
        if (_callback) _callback();
        // Releases whatever the callback captured now rather than when the routine's frame is
        // destroyed.
        _callback = nullptr;
        co_return;
    }
}

engine::Routine CoroutineUtil::M_createEnumeratorTime(Action _callback, float _time) {
    co_yield engine::WaitForSeconds(_time);
    if (_callback) _callback();
    _callback = nullptr;
}

engine::Routine CoroutineUtil::M_coBody(engine::YieldInstruction to_yield, Action callback) {
    co_yield std::move(to_yield);
    if (callback) callback();
}

engine::Routine CoroutineUtil::M_coBody(engine::Routine to_yield, Action callback,
                                        std::uint8_t _coroutine_id) {
    // The inner routine gets its first step here, before this one begins to wait. Both live on one
    // host, so clearing that id ends the wait as well and the callback is not called.
    engine::Coroutine inner = M_startCoroutine(std::move(to_yield), _coroutine_id);
    co_yield inner;
    if (callback) callback();
}

}  // namespace Ostrel::Framework
