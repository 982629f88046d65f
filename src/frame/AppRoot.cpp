#include "frame/AppRoot.h"

#include "framework/Timer.h"
#include "resources/LoaderFactory.h"
#include "resources/ProgressFactory.h"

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
