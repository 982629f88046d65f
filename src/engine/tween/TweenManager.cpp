/*
 * Holds the running tweens in one list per PlayerLoop and steps them by update type. Add, the kill
 * functions and the queries work on the current loop's list, while Update is told which loop to
 * step. Callbacks may add or kill tweens in the middle of a pass, so entries are erased only when
 * no pass is running.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <map>

#include "engine/loop/PlayerLoop.h"

namespace engine {

namespace {
std::map<PlayerLoop*, std::vector<TweenPtr>>& Lists() {
    static std::map<PlayerLoop*, std::vector<TweenPtr>> lists;
    return lists;
}
// A depth shared by all loops rather than a flag, so an Update called inside another does not
// allow erasing too early.
int& Updating() {
    static int depth = 0;
    return depth;
}
void Compact(std::vector<TweenPtr>& list) {
    // Erasing now would shift the indices Update is walking.
    if (Updating() > 0) return;  // the running pass compacts when it ends
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const TweenPtr& t) { return !t->IsActive() || t->isNested(); }),
               list.end());
}
}  // namespace

void TweenManager::Add(TweenPtr tween) {
    if (tween != nullptr) Lists()[PlayerLoop::Current()].push_back(std::move(tween));
}

void TweenManager::Update(PlayerLoop* loop, UpdateType type, float deltaTime, float unscaledDeltaTime) {
    auto it = Lists().find(loop);
    if (it == Lists().end()) return;
    // Tweens added meanwhile land at the end of the same list: walk by index up to the old size.
    const std::size_t count = it->second.size();
    bool removed = false;
    ++Updating();
    // The list is looked up again at each step because a callback may grow it or forget the loop;
    // a forgotten loop yields an empty list and ends the walk.
    for (std::size_t i = 0; i < count && i < Lists()[loop].size(); ++i) {
        // This copy keeps the tween alive even if its list entry goes away.
        TweenPtr t = Lists()[loop][i];
        if (!t->IsActive()) {
            // Quiet, so a tween whose target is gone gets no kill callback.
            t->FinishKill(true);
            removed = true;
            continue;
        }
        if (t->updateType() != type) continue;
        // Also false for a tween a sequence has taken over, which then leaves the list.
        if (!t->Advance(t->ignoreTimeScale() ? unscaledDeltaTime : deltaTime)) removed = true;
        if (!t->IsActive()) removed = true;
    }
    --Updating();
    if (removed) Compact(Lists()[loop]);
}

void TweenManager::ForgetLoop(PlayerLoop* loop) {
    // Drops the list's references without running kill callbacks.
    Lists().erase(loop);
}

int TweenManager::Kill(const Object* target, bool complete) {
    auto it = Lists().find(PlayerLoop::Current());
    if (it == Lists().end() || target == nullptr) return 0;
    // Kill may run callbacks that add tweens, which could invalidate iterators into the live list.
    // Tweens added that way are not killed here.
    const auto copy = it->second;
    int n = 0;
    for (const auto& t : copy)
        if (t->IsActive() && t->target() == target) {
            t->Kill(complete);
            ++n;
        }
    Compact(Lists()[PlayerLoop::Current()]);
    return n;
}

int TweenManager::KillAll(bool complete) {
    auto it = Lists().find(PlayerLoop::Current());
    if (it == Lists().end()) return 0;
    const auto copy = it->second;
    int n = 0;
    for (const auto& t : copy)
        if (t->IsActive()) {
            t->Kill(complete);
            ++n;
        }
    Compact(Lists()[PlayerLoop::Current()]);
    return n;
}

std::size_t TweenManager::ActiveCount() {
    auto it = Lists().find(PlayerLoop::Current());
    if (it == Lists().end()) return 0;
    // Paused tweens count too, as IsActive looks only at the kill flag and the target.
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const TweenPtr& t) { return t->IsActive(); }));
}

std::vector<TweenPtr> TweenManager::Active() {
    std::vector<TweenPtr> out;
    auto it = Lists().find(PlayerLoop::Current());
    if (it == Lists().end()) return out;
    for (const TweenPtr& t : it->second)
        if (t->IsActive()) out.push_back(t);
    return out;
}

}  // namespace engine
