#include "engine/loop/PlayerLoop.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/core/MainThread.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/mesh/CanvasUpdateRegistry.h"

namespace engine {
namespace {

PlayerLoop* g_current = nullptr;

}  // namespace

PlayerLoop::PlayerLoop(Scene& scene, const Clock& clock)
    : scene_(scene), clock_(clock), lastFrameReal_(clock.Now()), previous_(g_current) {
    if (previous_ != nullptr) previousTime_ = Time::Saved();
    Time::Reset(&clock);
    g_current = this;
    // Input's frame boundary comes first, so every phase sees this frame's keys.
    AddFrameHook(FramePhase::FrameStart, [] { Input::NewFrame(); });
    // Contacts, bodies and fixed-step tweens after each step's FixedUpdates;
    // tweens after Update and after LateUpdate.
    AddFrameHook(FramePhase::FixedStep, [this] {
        Physics2D::DeliverContacts();
        Physics::DeliverContacts();
        Physics2D::StepBodies(Time::fixedDeltaTime());
        TweenManager::Update(this, UpdateType::Fixed, Time::fixedDeltaTime(), Time::fixedDeltaTime());
    });
    AddFrameHook(FramePhase::Poll, [this] {
        TweenManager::Update(this, UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
    });
    AddFrameHook(FramePhase::Late, [this] {
        TweenManager::Update(this, UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
    });
    // The UI rebuilds the meshes of graphics marked dirty, after late tweens and layout.
    AddFrameHook(FramePhase::Late, [] { CanvasUpdateRegistry::PerformUpdate(); });
    // Results and events of the service stand-ins reach the main thread here.
    AddFrameHook(FramePhase::Poll, [] { sdk::MainThread::Drain(); });
}

PlayerLoop::~PlayerLoop() {
    TweenManager::ForgetLoop(this);
    if (g_current != this) return;
    g_current = previous_;
    // Time must not keep reading this loop's clock: the previous loop gets its
    // own time back, just as it was.
    if (previousTime_) {
        Time::Restore(*previousTime_);
    } else {
        Time::Reset(nullptr);
    }
}

bool PlayerLoop::quitRequested() const {
    return quitRequested_ || Application::IsQuitRequested();
}

PlayerLoop* PlayerLoop::Current() {
    return g_current;
}

FrameHookId PlayerLoop::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    FrameHookId id = nextHookId_++;
    hooks_[static_cast<int>(phase)].push_back({id, std::move(hook), false});
    return id;
}

void PlayerLoop::RemoveFrameHook(FrameHookId id) {
    // Only emptied here; the list is compacted when no phase is walking it.
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h.id == id) {
                h.removed = true;
                hooksRemoved_ = true;
            }
}

void PlayerLoop::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Hook& h = list[i];
        if (h.removed || !h.fn) continue;
        RunGuarded(h.fn, [phase] { return std::string("Frame hook (") + FramePhaseName(phase) + ")"; });
    }
}

void PlayerLoop::RunFrame() {
    double now = clock_.Now();
    Time::BeginFrame(now - lastFrameReal_);
    lastFrameReal_ = now;
    RoutineScheduler& routines = scene_.routines();

    RunHooks(FramePhase::FrameStart);
    scene_.RunPendingStarts();
    while (Time::BeginFixedStep()) {
        scene_.CallFixedUpdate();
        RunHooks(FramePhase::FixedStep);
        routines.ResumeFixedStep();
        Time::EndFixedStep();
    }
    scene_.CallUpdate();
    RunHooks(FramePhase::Poll);
    routines.ResumeFrame();
    scene_.CallLateUpdate();
    RunHooks(FramePhase::Late);
    routines.ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    scene_.FlushDestroys();
    RunHooks(FramePhase::FrameEnd);

    if (hooksRemoved_) {
        for (auto& list : hooks_) std::erase_if(list, [](const Hook& h) { return h.removed; });
        hooksRemoved_ = false;
    }
}

void PlayerLoop::SendApplicationPause(bool paused) {
    scene_.BroadcastApplicationPause(paused);
}
void PlayerLoop::SendApplicationFocus(bool focused) {
    scene_.BroadcastApplicationFocus(focused);
}

void PlayerLoop::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    scene_.BroadcastApplicationQuit();
    scene_.DestroyAll();
}

}  // namespace engine
