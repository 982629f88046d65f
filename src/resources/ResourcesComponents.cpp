/*
 * Registers UpdatePanel in the component registry and files one setter for each of its two
 * serialised fields.
 */
#include "resources/ResourcesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "resources/hotupdate/UpdatePanel.h"

void RegisterResourcesComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    auto& fields = engine::SerializedFields::Instance();
    r.Register<::UpdatePanel>("UpdatePanel");
    // The strings are looked up separately from the C++ members, so renaming one does not rename
    // the other.
    fields.Field<::UpdatePanel>("UpdatePanel", "LoadText", [](::UpdatePanel& p, auto& v, auto& ctx) {
        p.LoadText = ctx.template ResolveComponent<engine::Text>(v);
    });
    fields.Field<::UpdatePanel>("UpdatePanel", "mSlider", [](::UpdatePanel& p, auto& v, auto& ctx) {
        p.mSlider = ctx.template ResolveComponent<engine::Slider>(v);
    });
}
