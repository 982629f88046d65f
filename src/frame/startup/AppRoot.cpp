#include "frame/startup/AppRoot.h"

#include "framework/routine/Timer.h"
#include "resources/loaders/LoaderFactory.h"
#include "resources/progress/ProgressFactory.h"

void AppRoot::Awake() {
    instance = this;
    timer = std::make_shared<Timer>();
    progressFactory = std::make_shared<App::ProgressFactory>();
    loader = &App::LoaderFactory::Instance();
}

void AppRoot::Update() {
    if (loader != nullptr) loader->FixedUpdate();
    if (timer) timer->FixedUpdate();
    if (progressFactory) progressFactory->FixedUpdate();
}
