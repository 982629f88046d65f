#include "framework/http/HttpUtil.h"

#include <stdexcept>

#include "framework/log/Log.h"

namespace Ostrel::Framework {

HttpUtil& HttpUtil::www_util() {
    static HttpUtil* queue = new HttpUtil();  // lives for the whole run
    return *queue;
}

void HttpUtil::M_addTask(std::shared_ptr<BaseHttpRequest> _http_task) {
    if (!_http_task) throw std::invalid_argument("HttpUtil.M_addTask: the request is null");
    HttpUtil& queue = www_util();
    queue.task_queue.push_back(std::move(_http_task));
    if (!queue.cur_task) queue.M_doLoadNext();
}

void HttpUtil::M_load(const std::string& url, URLRequest::TextAction _loadSuccess,
                      URLRequest::TextAction _loadFail) {
    auto request = std::make_shared<URLRequest>();
    request->url = url;
    request->OnloadSuccess = std::move(_loadSuccess);
    request->OnloadFail = std::move(_loadFail);
    M_addTask(std::move(request));
}

void HttpUtil::M_doLoadNext() {
    if (cur_task) {
        cur_task->M_dispose();
        cur_task.reset();
    }
    if (task_queue.empty()) return;
    // Without a runner the request stays queued; the next M_addTask after M_config starts it.
    if (!game_brusk)
        throw std::logic_error(
            "HttpUtil: no runner component configured (or it was destroyed); call M_config first");
    if (www) {
        www->Dispose();
        www.reset();
    }
    cur_task = std::move(task_queue.front());
    task_queue.pop_front();
    game_brusk->StartCoroutine(M_doHttp());
}

engine::Routine HttpUtil::M_doHttp() {
    www = cur_task->M_createWWW();
    co_yield www;
    // A handler that throws still lets the queue go on with the next request; the error then
    // reaches the runner's routine step as usual.
    try {
        if (www->error().empty()) {
            const std::string text = www->text();
            Log::M_info("www response:" + text);
            cur_task->M_loadSuccess(text);
        } else {
            cur_task->M_loadFail(www->error());
        }
    } catch (...) {
        M_doLoadNext();
        throw;
    }
    M_doLoadNext();
}

}  // namespace Ostrel::Framework
