#pragma once
// The app root on the start-up object: it owns the repeating-timer table and
// the progress factory and pumps, once per frame and in this order, the loader
// factory, the timers and the progress objects (the pumps are named
// FixedUpdate but run once per frame).

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class Timer;

namespace App {
class LoaderFactory;
class ProgressFactory;
}  // namespace App

class AppRoot : public engine::Behaviour {
public:
    AppRoot() = default;

    // The app root created last (null before one is created or once it is gone).
    static AppRoot* GetInstance() { return instance.Get(); }

    std::shared_ptr<App::ProgressFactory> progressFactory;
    std::shared_ptr<Timer> timer;
    App::LoaderFactory* loader = nullptr;  // the factory's single instance

protected:
    // Creation step: instance, a new timer table, a new progress factory, the
    // loader factory's instance.
    void Awake() override;
    void Update() override;

private:
    static inline engine::Ref<AppRoot> instance;
};
