#pragma once
// The drag forwarder of the carousel, on an item or a background area: each
// drag event's movement goes to the carousel as a move, the end of a drag as
// its end, after the trigger's own entries ran. The beginning of a drag only
// runs the entries.

#include "engine/scene/Ref.h"
#include "engine/ui/events/EventTrigger.h"

namespace DravikGame {

class EnhanceScrollView;

class UDragEnhanceView : public engine::EventTrigger {
public:
    engine::Ref<EnhanceScrollView> enhanceScrollView;

    void SetScrollView(EnhanceScrollView* view);

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace DravikGame
