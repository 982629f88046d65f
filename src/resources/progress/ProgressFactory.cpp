#include "resources/progress/ProgressFactory.h"

#include <algorithm>
#include <utility>

#include "engine/time/Time.h"
#include "resources/progress/FakeProgress.h"
#include "resources/progress/NormalProgress.h"
#include "resources/progress/ValueFollowProgress.h"

namespace App {

ProgressFactory::ProgressFactory() : ProgressFactory(&engine::Time::realtimeSinceStartup) {}

ProgressFactory::ProgressFactory(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(&engine::Time::realtimeSinceStartup)) {}

std::shared_ptr<IProgress> ProgressFactory::Create(ProgressType type, float maxTime) {
    switch (type) {
        case ProgressType::Normal:
            return Register(std::make_shared<NormalProgress>(), maxTime);
        case ProgressType::ValueFollow:
            return Register(std::make_shared<ValueFollowProgress>(), maxTime);
        case ProgressType::FakeFollow:
            return Register(std::make_shared<FakeProgress>(), maxTime);
    }
    return nullptr;
}

std::shared_ptr<IProgress> ProgressFactory::LuaCreate(std::int32_t type, float maxTime) {
    switch (type) {
        case LuaProgressType::Normal:
            return Create(ProgressType::Normal, maxTime);
        case LuaProgressType::ValueFollow:
            return Create(ProgressType::ValueFollow, maxTime);
        case LuaProgressType::FakeFollow:
            return Create(ProgressType::FakeFollow, maxTime);
        default:
            return nullptr;
    }
}

void ProgressFactory::Remove(const IProgress* progress) {
    if (progress == nullptr) return;
    const auto it = std::find_if(progressList_.begin(), progressList_.end(),
                                 [progress](const ProgressVo& vo) { return vo.progress.get() == progress; });
    if (it != progressList_.end()) progressList_.erase(it);
}

void ProgressFactory::FixedUpdate() {
    if (progressList_.empty()) return;
    const float now = clock_();
    for (std::size_t i = progressList_.size(); i-- > 0;) {
        ProgressVo& vo = progressList_[i];
        vo.progress->FixedUpdate();
        if (vo.progress->GetProgress() >= 1.0f || vo.maxTime <= now - vo.startTime)
            progressList_.erase(progressList_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::shared_ptr<IProgress> ProgressFactory::Register(std::shared_ptr<IProgress> progress, float maxTime) {
    progressList_.push_back({clock_(), maxTime, progress});
    return progress;
}

}  // namespace App
