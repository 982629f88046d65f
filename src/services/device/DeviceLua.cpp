#include "services/device/DeviceLua.h"

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaFunction.h"
#include "services/device/LongTimeNoOperation.h"

void RegisterDeviceLua(brevin::State& state) {
    using plugins_3th::LongTimeNoOperation;
    brevin::Class<LongTimeNoOperation, engine::Behaviour>(state, "plugins_3th", "LongTimeNoOperation")
        .Method("OpenCheck", &LongTimeNoOperation::OpenCheck)
        .Method("CloseCheck", &LongTimeNoOperation::CloseCheck)
        .Property("maxTimeOffset", &LongTimeNoOperation::maxTimeOffset)
        .Property("IsEditorOpen", &LongTimeNoOperation::IsEditorOpen)
        .Property(
            "callback_NoOperation", [](LongTimeNoOperation& c) { return c.noOperationScript; },
            [](LongTimeNoOperation& c, brevin::LuaFunction f) {
                c.callback_NoOperation = brevin::MakeDelegate<void()>(f);
                c.noOperationScript = std::move(f);
            });
}
