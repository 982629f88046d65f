/*
 * Static entry points forward to one shared driver, which keeps frame objects, one-time actions
 * and repeat functions in separate collections. A pass walks them in that order, each under its
 * own recursive lock, so a callback may register more work from the same thread while another
 * thread waits for that walk to end. The two backward walks tolerate entries being added or
 * removed beneath them.
 */
#include "framework/frame/FrameUtil.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Ostrel::Framework {

FrameUtil& FrameUtil::frame_util() {
    // Never destroyed: registrations may hold script references that must not
    // outlive the process's orderly shutdown.
    static FrameUtil* instance = new FrameUtil();
    return *instance;
}

void FrameUtil::M_update() {
    frame_util().M_doLogic();
}

void FrameUtil::M_register(std::shared_ptr<IFrame> _frame) {
    frame_util().M_registerFU(std::move(_frame));
}

void FrameUtil::M_nextFrameDo(Action _callback) {
    frame_util().M_registerFC(std::move(_callback));
}

void FrameUtil::M_register(RepeatFunc _callback) {
    frame_util().M_registerFRC(std::move(_callback));
}

void FrameUtil::M_registerFU(std::shared_ptr<IFrame> _frame) {
    if (!_frame) throw std::invalid_argument("FrameUtil.M_register: the frame object is null");
    std::lock_guard lock(frame_update_lock_);
    frame_update_list.push_back(std::move(_frame));
}

void FrameUtil::M_registerFC(Action _callback) {
    if (!_callback) return;
    std::lock_guard lock(frame_callback_lock_);
    frame_callback_queue.push_back(std::move(_callback));
}

void FrameUtil::M_registerFRC(RepeatFunc _callback) {
    if (!_callback) throw std::invalid_argument("FrameUtil.M_register: the repeat function is null");
    auto entry = std::make_shared<RepeatFunc>(std::move(_callback));
    std::lock_guard lock(frame_rcallback_lock_);
    frame_rcallback_queue.push_back(std::move(entry));
}

void FrameUtil::M_doLogic() {
    StepFrames();
    DrainActions();
    CallRepeats();
}

namespace {

// Removes `item` from `list`, preferring index `at` (where it normally still
// is); a nested pass may have moved it.
template <class T>
void RemoveAt(std::vector<std::shared_ptr<T>>& list, size_t at, const std::shared_ptr<T>& item) {
    if (at < list.size() && list[at] == item) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        return;
    }
    // When the search finds nothing, a nested pass has already removed the item and the list stays
    // as it is.
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void FrameUtil::StepFrames() {
    std::lock_guard lock(frame_update_lock_);
    // Three entries are visited as 2, 1, 0. New entries are appended behind the cursor, and
    // erasing entry i shifts only those already visited.
    for (size_t i = frame_update_list.size(); i-- > 0;) {
        if (i >= frame_update_list.size()) continue;  // shrunk by a nested pass
        // This copy of the pointer keeps the object alive through its own step, even if a nested
        // pass drops it from the list.
        std::shared_ptr<IFrame> frame = frame_update_list[i];
        if (!frame->UpdateAlive()) {
            RemoveAt(frame_update_list, i, frame);
        } else if (frame->UpdateActive()) {
            frame->M_update();
        }
    }
}

void FrameUtil::DrainActions() {
    std::lock_guard lock(frame_callback_lock_);
    while (!frame_callback_queue.empty()) {
        // Taken off the queue before it runs, so an action that throws is not run again by the
        // next pass, nor by a nested one.
        Action action = std::move(frame_callback_queue.front());
        frame_callback_queue.pop_front();
        if (action) action();
    }
}

void FrameUtil::CallRepeats() {
    std::lock_guard lock(frame_rcallback_lock_);
    for (size_t i = frame_rcallback_queue.size(); i-- > 0;) {
        if (i >= frame_rcallback_queue.size()) continue;  // shrunk by a nested pass
        std::shared_ptr<RepeatFunc> fn = frame_rcallback_queue[i];
        // The function may have changed the list while it ran, so i is only a hint for the
        // removal.
        if (!(*fn)()) RemoveAt(frame_rcallback_queue, i, fn);
    }
}

}  // namespace Ostrel::Framework
