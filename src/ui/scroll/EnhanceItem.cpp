/*
 * Carries out one item's part in the carousel: it puts the values read from the curves on the
 * transform, and it turns a click into a request to become the centre.
 */
#include "ui/scroll/EnhanceItem.h"

#include "engine/math/Quaternion.h"
#include "ui/scroll/EnhanceScrollView.h"

namespace DravikGame {

void EnhanceItem::Awake() {
    mTrs = transform();
    OnAwake();
}

void EnhanceItem::SetScrollView(EnhanceScrollView* view) {
    scrollView = view;
}

void EnhanceItem::UpdateScrollViewItems(float xValue, float depthCurveValue, int depthFactor, int itemCount,
                                        float yValue, float scaleValue, float zValue) {
    engine::Transform* t = transform();
    t->set_localPosition(engine::Vector3(xValue, yValue, 1.0f));
    t->set_localRotation(engine::Quaternion::Euler(0.0f, 0.0f, zValue));
    // A virtual hook: the base class ignores depth, and a derived item decides what to do with it.
    SetItemDepth(depthCurveValue, depthFactor, itemCount);
    t->set_localScale(engine::Vector3(scaleValue, scaleValue, 1.0f));
}

void EnhanceItem::OnClickEnhanceItem() {
    EnhanceScrollView* view = scrollView.Get();
    if (view != nullptr && !view->GetIsDragging()) view->SetHorizontalTargetItemIndex(this, true);
}

}  // namespace DravikGame
