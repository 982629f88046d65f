#pragma once
// The download queue: requests run one at a time, in the order queued. A request's addresses are
// fetched one after another with GET on a routine of the runner component; between the end of one
// fetch and the start of the next one frame passes (a delayed call on routine host 0). The queue
// is a frame object named "LoadUtil" that is never registered with the frame driver; it is active
// while a request runs. Main thread only.

#include <deque>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/web/WWW.h"
#include "framework/frame/Frame.h"
#include "framework/http/BaseLoadRequest.h"
#include "framework/http/LoadRequest.h"

namespace Ostrel::Framework {

struct LoadQueueTestAccess;

class LoadUtil : public Frame {
public:
    // The component whose routines run the fetches (the start-up component sets itself).
    static inline engine::Ref<engine::Behaviour> game_brusk;
    // The one queue, created on first use.
    static LoadUtil& www_util();

    static void M_config(engine::Ref<engine::Behaviour> _game_brusk) { game_brusk = _game_brusk; }
    // Queues the request; starts it at once when no request is running. A null request throws
    // std::invalid_argument; without a runner (M_config) the request stays queued and
    // std::logic_error is thrown.
    static void M_addTask(std::shared_ptr<BaseLoadRequest> _load_task);
    // Queues a LoadRequest with this one address and these handlers.
    static void M_load(const std::string& url,
                       std::function<void(const std::shared_ptr<engine::WWW>&)> _loadSuccess,
                       std::function<void(const std::string&)> _loadFail);

    // Passes the running fetch's progress to the running request (its interval is 0, so the frame
    // step never calls this).
    void M_onTimeOutHandler() override;

    std::deque<std::shared_ptr<BaseLoadRequest>> task_queue;
    std::shared_ptr<BaseLoadRequest> cur_task;
    std::shared_ptr<engine::WWW> www;

private:
    friend struct LoadQueueTestAccess;
    LoadUtil();

    void M_doLoadNext();
    engine::Routine M_doWWW();
    void M_judgeCurrentTask();
    // Runs a request's handler; when it throws, the request is given up (the queue goes on with
    // the next one) and the error goes on to the routine step.
    template <class F>
    void Guarded(F&& handler);
};

}  // namespace Ostrel::Framework
