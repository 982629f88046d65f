/*
 * Runs download requests one by one, with cur_task marking the queue as busy. M_doLoadNext starts
 * a request, M_doWWW fetches one address, and a delayed M_judgeCurrentTask either starts M_doWWW
 * again for the next address or moves on to the next request. Request handlers called from the
 * fetch and judge steps go through Guarded, so an error there does not stall the queue.
 */
#include "framework/http/LoadUtil.h"

#include <stdexcept>

#include "framework/routine/CoroutineUtil.h"

namespace Ostrel::Framework {

LoadUtil::LoadUtil() {
    frame_name = "LoadUtil";
}

LoadUtil& LoadUtil::www_util() {
    static LoadUtil* queue = new LoadUtil();  // lives for the whole run
    return *queue;
}

void LoadUtil::M_addTask(std::shared_ptr<BaseLoadRequest> _load_task) {
    if (!_load_task) throw std::invalid_argument("LoadUtil.M_addTask: the request is null");
    LoadUtil& queue = www_util();
    queue.task_queue.push_back(std::move(_load_task));
    // While a request runs this only queues; that request's end picks up the new one.
    if (!queue.cur_task) queue.M_doLoadNext();
}

void LoadUtil::M_load(const std::string& url,
                      std::function<void(const std::shared_ptr<engine::WWW>&)> _loadSuccess,
                      std::function<void(const std::string&)> _loadFail) {
    auto request = std::make_shared<LoadRequest>();
    request->M_addUrl(url);
    request->OnloadSuccess = std::move(_loadSuccess);
    request->OnloadFail = std::move(_loadFail);
    M_addTask(std::move(request));
}

void LoadUtil::M_onTimeOutHandler() {
    // Between two addresses www is empty, so no progress is passed on.
    if (cur_task && www) cur_task->M_onItemProgress(www->progress());
}

template <class F>
void LoadUtil::Guarded(F&& handler) {
    try {
        handler();
    } catch (...) {
        M_doLoadNext();
        // Rethrowing also stops the calling step, which must not continue: cur_task may by now be
        // the next request or null.
        throw;
    }
}

void LoadUtil::M_doLoadNext() {
    update_active = false;
    if (cur_task) {
        cur_task->M_dispose();
        cur_task.reset();
    }
    // The finished request is already released here, so an empty queue leaves cur_task null and
    // the next M_addTask starts at once.
    if (task_queue.empty()) return;
    // Without a runner the request stays queued; the next M_addTask after M_config starts it.
    if (!game_brusk)
        throw std::logic_error(
            "LoadUtil: no runner component configured (or it was destroyed); call M_config first");
    cur_task = std::move(task_queue.front());
    task_queue.pop_front();
    cur_task->M_start();
    update_active = true;
    game_brusk->StartCoroutine(M_doWWW());
}

engine::Routine LoadUtil::M_doWWW() {
    Guarded([this] { cur_task->M_onProgress(); });
    // A request with no address left has nothing to fetch: it completes one frame later.
    const bool hasAddress = static_cast<std::size_t>(cur_task->cur_index) < cur_task->urls.size();
    // The address test comes first, so the cache check is not asked about an address that does not
    // exist.
    if (hasAddress && !cur_task->M_checkHasCache()) {
        // CurrentUrl moves the cursor on, so by the time the handlers run cur_index points at the
        // following address.
        www = engine::WWW::Create(cur_task->CurrentUrl());
        co_yield www;
        bool goOn = true;
        Guarded([&] {
            if (www->error().empty())
                cur_task->M_loadSuccess(www);
            else
                goOn = cur_task->M_loadFail(www->error());
        });
        // Giving up skips the remaining addresses and does not call oncomplete, which only
        // M_hasNext does.
        if (!goOn) {
            M_doLoadNext();
            co_return;
        }
    }
    // Capturing this is sound because the queue is never destroyed.
    CoroutineUtil::M_delayRunFrame([this] { M_judgeCurrentTask(); }, 1, 0);
}

void LoadUtil::M_judgeCurrentTask() {
    if (www) {
        www->Dispose();
        www.reset();
    }
    bool next = false;
    // Addresses appended by a success handler are still seen here. When none is left, oncomplete
    // runs while cur_task is set, so a request it adds is queued rather than started inside the
    // handler.
    Guarded([&] { next = cur_task->M_hasNext(); });
    if (next)
        game_brusk->StartCoroutine(M_doWWW());
    else
        M_doLoadNext();
}

}  // namespace Ostrel::Framework
