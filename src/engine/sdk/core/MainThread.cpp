#include "engine/sdk/core/MainThread.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"

namespace engine::sdk {
namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
// Main thread only: the batch being run, kept to reuse its storage.
std::vector<std::function<void()>>& Running() {
    static std::vector<std::function<void()>> r;
    return r;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard<std::mutex> lock(Lock());
    Queue().push_back(std::move(work));
}

void MainThread::Drain() {
    auto& now = Running();
    if (!now.empty()) return;  // a drain from inside a drained item: the outer one goes on
    {
        std::lock_guard<std::mutex> lock(Lock());
        if (Queue().empty()) return;
        now.swap(Queue());
    }
    for (auto& work : now) RunGuarded(work, "Service callback failed");
    now.clear();
}

std::size_t MainThread::Pending() {
    std::lock_guard<std::mutex> lock(Lock());
    return Queue().size();
}

void MainThread::Clear() {
    std::lock_guard<std::mutex> lock(Lock());
    Queue().clear();
}

}  // namespace engine::sdk
