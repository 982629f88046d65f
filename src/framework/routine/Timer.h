#pragma once
// Repeating timers with a native callback, a Lua callback or both.
//
// The pump (FixedUpdate) acts only on every second call; an acting call first
// applies the removals and additions asked for since the last acting call,
// then advances every running timer by the engine's fixed physics step and
// fires those whose gathered time has reached their period (at most once per
// acting call, newest first, the remainder carried over). Times are single
// precision, as the periods and steps are.
//
// A callback that fails stops only its own timer: the error goes to the
// platform log and to onError as "CTimer Error :" + its message.
//
// Entries are pooled: a finished, failed or removed timer's entry is handed
// out again by a later Add. Main thread only.

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brevin/core/state/LuaFunction.h"

struct TimerTestAccess;

class Timer {
public:
    // The values handed to the callbacks; none is std::nullopt.
    using Params = std::optional<std::vector<brevin::Value>>;
    using CCallback = std::function<void(const Params&)>;
    using ErrorAction = std::function<void(const std::string&)>;

    // One timer.
    struct TimeVo {
        float duration = 0.0f;   // period, seconds
        int executeTimes = 1;    // firings; 0 or less: endless
        float startTime = 0.0f;  // time gathered since the last firing
        int doExecuteTimes = 0;  // firings so far
        Params param;
        CCallback cCallback;
        brevin::LuaFunction luaCallback;
        int id = 0;

    private:
        friend class Timer;
        bool free_ = false;  // free for reuse
    };

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Error report, settable from Lua.
    ErrorAction onError;

    // Adds a timer with a native callback; it starts at the next acting call.
    // Returns its id.
    int AddC(float duration, int executeTimes, CCallback cCallBack, Params param = std::nullopt);
    // Adds a timer with a Lua callback, called with the values of `param` as
    // its arguments.
    int Add(float duration, int executeTimes, brevin::LuaFunction luaCallBack, Params param = std::nullopt);
    // The timer stops at the next acting call. An id that is not running is ignored.
    void Remove(int id);
    // Stops every running timer now; timers added since the last acting call
    // still start at the next one.
    void Dispose();
    void FixedUpdate();

    // Takes a free pooled entry (the oldest one) or makes a new one, and fills it.
    TimeVo* GetVo(float duration, int executeTimes, CCallback cCallBack, Params param);
    TimeVo* CreateVo();
    void SetVo(TimeVo* vo, float duration, int executeTimes, CCallback cCallBack, Params param);

private:
    friend struct ::TimerTestAccess;

    int NextId();
    void Free(TimeVo* vo);
    void Fire(TimeVo* vo);
    void Fail(TimeVo* vo, const std::string& message, const std::string& details);
    static void RemoveFrom(std::vector<TimeVo*>& list, TimeVo* vo);

    std::vector<TimeVo*> timeList;
    // Every entry made so far, in creation order; each knows whether it is free.
    std::vector<std::unique_ptr<TimeVo>> poolDic;
    int _count = INT_MIN;
    float delayCallCount = 0.0f;
    std::vector<TimeVo*> tempTimeList;
    std::vector<int> removeTimeList;
};
