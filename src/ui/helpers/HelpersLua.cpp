#include "ui/helpers/HelpersLua.h"

#include "brevin/core/binder/Class.h"
#include "brevin/engine/EngineValues.h"
#include "engine/ui/events/EventData.h"
#include "ui/helpers/DragPanel.h"

namespace {

template <void (DragPanel::*Handler)(engine::PointerEventData&)>
void At(DragPanel& panel, engine::Vector2 position) {
    engine::PointerEventData data;
    data.position = position;
    (panel.*Handler)(data);
}

}  // namespace

void RegisterHelpersLua(brevin::State& s) {
    brevin::Class<DragPanel, engine::Behaviour>(s, "", "DragPanel")
        .Method("OnPointerDown", &At<&DragPanel::OnPointerDown>)
        .Method("OnDrag", &At<&DragPanel::OnDrag>)
        .Method("OnEndDrag", &At<&DragPanel::OnEndDrag>);
}
