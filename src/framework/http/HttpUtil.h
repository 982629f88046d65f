#pragma once
// The HTTP form queue: requests run one at a time, in the order queued, each as a POST of its
// fields on a routine of the runner component. The answer text goes to the request's success
// handler (after an info line "www response:" + text), an error text to its failure handler; then
// the next request starts. Main thread only.

#include <deque>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/web/WWW.h"
#include "framework/http/BaseHttpRequest.h"
#include "framework/http/URLRequest.h"

namespace Ostrel::Framework {

struct HttpQueueTestAccess;

class HttpUtil {
public:
    HttpUtil(const HttpUtil&) = delete;
    HttpUtil& operator=(const HttpUtil&) = delete;

    // The component whose routines run the requests (the start-up component sets itself).
    static inline engine::Ref<engine::Behaviour> game_brusk;
    // The one queue, created on first use.
    static HttpUtil& www_util();

    static void M_config(engine::Ref<engine::Behaviour> _game_brusk) { game_brusk = _game_brusk; }
    // Queues the request; starts it at once when no request is running. A null request throws
    // std::invalid_argument; without a runner (M_config) the request stays queued and
    // std::logic_error is thrown.
    static void M_addTask(std::shared_ptr<BaseHttpRequest> _http_task);
    // Queues a URLRequest for url, without fields, with these handlers.
    static void M_load(const std::string& url, URLRequest::TextAction _loadSuccess,
                       URLRequest::TextAction _loadFail);

    std::deque<std::shared_ptr<BaseHttpRequest>> task_queue;
    std::shared_ptr<BaseHttpRequest> cur_task;
    std::shared_ptr<engine::WWW> www;  // the last fetch

private:
    friend struct HttpQueueTestAccess;
    HttpUtil() = default;

    void M_doLoadNext();
    engine::Routine M_doHttp();
};

}  // namespace Ostrel::Framework
