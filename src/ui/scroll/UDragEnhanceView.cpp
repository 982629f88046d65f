/*
 * Passes drag movement and the drag's end on to a carousel held by reference; each override runs
 * the base trigger first, and without a carousel nothing more happens.
 */
#include "ui/scroll/UDragEnhanceView.h"

#include "ui/scroll/EnhanceScrollView.h"

namespace DravikGame {

void UDragEnhanceView::SetScrollView(EnhanceScrollView* view) {
    enhanceScrollView = view;
}

void UDragEnhanceView::OnDrag(engine::PointerEventData& eventData) {
    EventTrigger::OnDrag(eventData);
    if (EnhanceScrollView* view = enhanceScrollView.Get()) view->OnDragEnhanceViewMove(eventData.delta);
}

void UDragEnhanceView::OnEndDrag(engine::PointerEventData& eventData) {
    EventTrigger::OnEndDrag(eventData);
    if (EnhanceScrollView* view = enhanceScrollView.Get()) view->OnDragEnhanceViewEnd();
}

}  // namespace DravikGame
