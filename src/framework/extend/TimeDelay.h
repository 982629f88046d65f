#pragma once
// Id-numbered delayed and repeated actions on one scene object, stepped by the
// component's per-frame update. Ids count 1, 2, 3 ... per component until
// Clear. An entry runs once its wait has fallen strictly below zero; then its
// wait starts again from its period (the overshoot is not carried) and a
// looped entry runs again one period later, until its runs are used up.

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Ostrel::Framework {

class TimeDelay : public engine::Behaviour {
public:
    struct TimeInfo {
        int id = 0;
        float left = 0.0f;
        float time = 0.0f;
        int loop_num = 1;  // runs still allowed; -1 endless
        bool finished = false;
        std::function<void()> m_callback;

        // Lowers the wait by t seconds; true when it has fallen below zero.
        bool update(float t);
        // After the wait ran out: whether the entry runs now (and counts the run).
        bool reset();
    };

    std::vector<TimeInfo> mList;
    int index = 0;
    TimeInfo info;

    int delay_time_run(float time, std::function<void()> callback);
    int delay_time_run_loop(float time, std::function<void()> callback, int loop_num);
    void cancel_delay_run(int id);
    void Clear();

protected:
    void Update() override;
};

}  // namespace Ostrel::Framework
