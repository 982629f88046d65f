#include "services/device/LongTimeNoOperation.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "services/ServiceCallbacks.h"

namespace plugins_3th {

void LongTimeNoOperation::OpenCheck() {
    lasterTime = engine::Time::time();
    isOpenCheck = engine::Application::isMobilePlatform() || IsEditorOpen;
}

void LongTimeNoOperation::CloseCheck() {
    isOpenCheck = false;
}

void LongTimeNoOperation::Update() {
    if (!isOpenCheck) return;
    const float now = engine::Time::time();
    const bool touched = engine::Application::isEditor()
                             ? engine::Input::GetMouseButtonDown(0)
                             : engine::Application::isMobilePlatform() && engine::Input::touchCount() > 0;
    if (touched) lasterTime = now;
    const float idle = std::fabs(now - lasterTime);
    if (idle > maxTimeOffset) {
        std::ostringstream text;
        text << "长时间无操作 offsetTime：" << idle;
        engine::Debug::Log(text.str());
        isOpenCheck = false;
        services::CallAction(callback_NoOperation, "Idle callback");
    }
}

}  // namespace plugins_3th
