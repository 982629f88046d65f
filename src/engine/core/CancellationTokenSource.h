#pragma once
// A cancellation flag shared between the code that may cancel and the work
// that checks it. Copies share the same flag; cancelling is thread-safe.

#include <atomic>
#include <memory>

namespace engine {

class CancellationTokenSource {
public:
    CancellationTokenSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}

    void Cancel() { flag_->store(true); }
    bool IsCancellationRequested() const { return flag_->load(); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace engine
