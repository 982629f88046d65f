#pragma once
// Makes progress objects by kind and steps every registered one once per frame
// (the app root pumps FixedUpdate) until it reaches 1 or outlives its lifetime.
// A removed object stays usable by its holder; it is only no longer stepped.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "resources/progress/IProgress.h"
#include "resources/progress/ProgressType.h"

namespace App {

class ProgressFactory {
public:
    struct ProgressVo {
        float startTime = 0.0f;  // real seconds since start-up at creation
        float maxTime = 0.0f;    // lifetime in seconds
        std::shared_ptr<IProgress> progress;
    };

    static constexpr float DefaultMaxTime = 3600.0f;

    // The clock gives real seconds since start-up, unaffected by pauses of the
    // game clock: the engine's realtimeSinceStartup unless a test gives another.
    using Clock = std::function<float()>;
    ProgressFactory();
    explicit ProgressFactory(Clock clock);

    // A new object of the kind, registered; nothing for a value outside the kind
    // enumeration.
    std::shared_ptr<IProgress> Create(ProgressType type, float maxTime = DefaultMaxTime);
    // The same with the scripts' numbers (LuaProgressType).
    std::shared_ptr<IProgress> LuaCreate(std::int32_t type, float maxTime = DefaultMaxTime);
    // Removes the first entry holding the object; nothing for none or an unknown one.
    void Remove(const IProgress* progress);
    // One step of every entry, last to first.
    void FixedUpdate();

    const std::vector<ProgressVo>& progressList() const { return progressList_; }

private:
    std::shared_ptr<IProgress> Register(std::shared_ptr<IProgress> progress, float maxTime);

    Clock clock_;
    std::vector<ProgressVo> progressList_;
};

}  // namespace App
