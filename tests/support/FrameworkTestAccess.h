#pragma once
// Test-only access to the framework's process-wide state (the frame driver,
// frame ids, singletons, ...), so that every test starts from a clean slate
// whatever ran before it. Not part of the framework's interface.

#include "framework/core/SingleT.h"
#include "framework/frame/Frame.h"
#include "framework/frame/FrameUtil.h"
#include "framework/frame/InputUtil.h"
#include "framework/log/Log.h"
#include "framework/routine/CoroutineUtil.h"

namespace DravikGame {
// The app's singleton base (frame/mvc/SingleT.h), named here only by the
// tests that reset its instances.
template <class T>
class SingleT;
}  // namespace DravikGame

namespace Ostrel::Framework {

struct FrameTestAccess {
    // The driver emptied, frame ids from 1000 again, no key poller.
    static void Reset() {
        ClearDriver();
        Frame::FrameStartID = 1000;
        InputUtil::input.reset();
        InputUtil::id = 0;
    }
    static bool PollerActive() { return InputUtil::input && InputUtil::input->UpdateActive(); }

    // Empties the driver's three collections.
    static void ClearDriver() {
        FrameUtil& d = FrameUtil::frame_util();
        {
            std::lock_guard lock(d.frame_update_lock_);
            d.frame_update_list.clear();
        }
        {
            std::lock_guard lock(d.frame_callback_lock_);
            d.frame_callback_queue.clear();
        }
        {
            std::lock_guard lock(d.frame_rcallback_lock_);
            d.frame_rcallback_queue.clear();
        }
    }

    static size_t FrameCount() {
        FrameUtil& d = FrameUtil::frame_util();
        std::lock_guard lock(d.frame_update_lock_);
        return d.frame_update_list.size();
    }
    static size_t ActionCount() {
        FrameUtil& d = FrameUtil::frame_util();
        std::lock_guard lock(d.frame_callback_lock_);
        return d.frame_callback_queue.size();
    }
    static size_t RepeatCount() {
        FrameUtil& d = FrameUtil::frame_util();
        std::lock_guard lock(d.frame_rcallback_lock_);
        return d.frame_rcallback_queue.size();
    }
};

struct SingleTestAccess {
    // Drops the instance of T kept by the base of the given tag, so the next
    // read creates a fresh one.
    template <class T, class Tag>
    static void Reset() {
        delete detail::LazyInstance<T, Tag>::instance_;
        detail::LazyInstance<T, Tag>::instance_ = nullptr;
    }
    template <class T>
    static void ResetFramework() {
        Reset<T, detail::FrameworkTag>();
    }
    template <class T>
    static void ResetDravikGame() {
        Reset<T, DravikGame::SingleT<T>>();
    }
};

struct LogTestAccess {
    // No sink, empty buffer.
    static void Reset() {
        Log::log.reset();
        Log::sb.clear();
    }
    static const std::string& Buffer() { return Log::sb; }
};

struct CoroutineTestAccess {
    // No host object and no hosts.
    static void Reset() {
        CoroutineUtil::gameObject = nullptr;
        CoroutineUtil::dict_brusk.clear();
    }
};

}  // namespace Ostrel::Framework
