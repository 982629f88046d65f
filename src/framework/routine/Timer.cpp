/*
 * Drives pooled timers through a queue and a running list. Adding fills a pool entry and puts it
 * in tempTimeList, while removing only notes the id; FixedUpdate applies both requests before it
 * walks timeList. Fire runs the callbacks and retires a timer that has used up its firings, and
 * Fail retires one whose callback threw. The lists hold plain pointers, and poolDic owns the
 * entries.
 */
#include "framework/routine/Timer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

// The counter starts at INT_MIN and is raised before use, so the first id is INT_MIN + 1. INT_MIN
// itself is handed out only after a wrap.
int Timer::NextId() {
    // Ids run up to INT_MAX - 1 and then wrap to INT_MIN; INT_MAX is never used.
    _count = (_count == INT_MAX - 1) ? INT_MIN : _count + 1;
    return _count;
}

Timer::TimeVo* Timer::CreateVo() {
    poolDic.push_back(std::make_unique<TimeVo>());
    return poolDic.back().get();
}

// Every field is reset because the entry may have served an earlier timer. The fresh id keeps a
// late Remove with the old id from hitting the new timer. The Lua callback is cleared here, so Add
// has to set it afterwards.
void Timer::SetVo(TimeVo* vo, float duration, int executeTimes, CCallback cCallBack, Params param) {
    vo->duration = duration;
    vo->executeTimes = executeTimes;
    vo->param = std::move(param);
    vo->cCallback = std::move(cCallBack);
    vo->startTime = 0.0f;
    vo->doExecuteTimes = 0;
    vo->luaCallback = brevin::LuaFunction();
    vo->id = NextId();
}

Timer::TimeVo* Timer::GetVo(float duration, int executeTimes, CCallback cCallBack, Params param) {
    TimeVo* vo = nullptr;
    for (const auto& entry : poolDic) {
        if (entry->free_) {
            vo = entry.get();
            break;
        }
    }
    if (vo == nullptr) vo = CreateVo();
    vo->free_ = false;
    SetVo(vo, duration, executeTimes, std::move(cCallBack), std::move(param));
    return vo;
}

int Timer::AddC(float duration, int executeTimes, CCallback cCallBack, Params param) {
    TimeVo* vo = GetVo(duration, executeTimes, std::move(cCallBack), std::move(param));
    tempTimeList.push_back(vo);
    return vo->id;
}

int Timer::Add(float duration, int executeTimes, brevin::LuaFunction luaCallBack, Params param) {
    TimeVo* vo = GetVo(duration, executeTimes, nullptr, std::move(param));
    vo->luaCallback = std::move(luaCallBack);
    tempTimeList.push_back(vo);
    return vo->id;
}

// Only queued, because a callback may call this while timeList is being walked. A timer removed
// that way can still fire later in the same pass.
void Timer::Remove(int id) {
    removeTimeList.push_back(id);
}

void Timer::Dispose() {
    timeList.clear();
}

void Timer::RemoveFrom(std::vector<TimeVo*>& list, TimeVo* vo) {
    auto it = std::find(list.begin(), list.end(), vo);
    if (it != list.end()) list.erase(it);
}

void Timer::Free(TimeVo* vo) {
    vo->free_ = true;
    // A free entry keeps no callbacks alive (Lua references included).
    vo->cCallback = nullptr;
    vo->luaCallback = brevin::LuaFunction();
    vo->param.reset();
}

void Timer::FixedUpdate() {
    delayCallCount += 1.0f;
    // The count reads 1 on the first call, which returns, and 2 on the second, which resets it and
    // goes on; so calls 2, 4, 6 act.
    if (!(delayCallCount > 1.0f)) return;
    delayCallCount = 0.0f;

    if (!removeTimeList.empty()) {
        for (int id : removeTimeList) {
            // A timer added and removed between two acting calls is still in tempTimeList, and is
            // freed there without ever running.
            for (auto* list : {&tempTimeList, &timeList}) {
                auto it = std::find_if(list->begin(), list->end(), [id](TimeVo* vo) { return vo->id == id; });
                if (it != list->end()) {
                    TimeVo* vo = *it;
                    list->erase(it);
                    Free(vo);
                }
            }
        }
        removeTimeList.clear();
    }

    if (!tempTimeList.empty()) {
        timeList.insert(timeList.end(), tempTimeList.begin(), tempTimeList.end());
        tempTimeList.clear();
    }

    const float step = engine::Time::fixedDeltaTime();
    // Walking from the back lets Fire or Fail erase the current entry: only entries already
    // visited shift down, so none is skipped.
    for (size_t i = timeList.size(); i-- > 0;) {
        if (i >= timeList.size()) continue;  // a callback emptied the list
        TimeVo* vo = timeList[i];
        try {
            vo->startTime += step;
            if (vo->startTime >= vo->duration) Fire(vo);
        } catch (const brevin::LuaError& e) {
            // The log gets the traceback too; onError the message alone.
            Fail(vo, e.message(), e.what());
        } catch (const std::exception& e) {
            Fail(vo, e.what(), e.what());
        } catch (...) {
            Fail(vo, "unknown error", "unknown error");
        }
    }
}

void Timer::Fire(TimeVo* vo) {
    // Subtracting instead of zeroing keeps the remainder: with a period of 0.5 and 0.52 gathered,
    // about 0.02 counts towards the next firing.
    vo->startTime -= vo->duration;
    if (vo->cCallback) vo->cCallback(vo->param);
    if (vo->luaCallback.IsValid()) {
        if (vo->param)
            vo->luaCallback.Invoke(*vo->param);
        else
            vo->luaCallback.Call();
    }
    // With executeTimes 3 the count goes 1, 2, 3 and the third firing retires the timer. A
    // callback that throws never gets here.
    if (vo->executeTimes > 0) {
        vo->doExecuteTimes += 1;
        if (vo->doExecuteTimes >= vo->executeTimes) {
            RemoveFrom(timeList, vo);
            Free(vo);
        }
    }
}

// The entry is freed before the error is reported, so an Add made from onError can already reuse
// it.
void Timer::Fail(TimeVo* vo, const std::string& message, const std::string& details) {
    RemoveFrom(timeList, vo);
    Free(vo);
    engine::Debug::LogError(details);
    if (onError) onError("CTimer Error :" + message);
}
