/*
 * Lays out a row of items and moves them by one number, curHorizontalValue. InitParams gives the
 * items their offsets, and UpdateEnhanceScrollView reads the curves at value plus offset, so
 * changing the number shifts the whole row. Clicks, buttons and the end of a drag set a start, a
 * target and a clock; FixedUpdate then does the moving and finally tells the old and the new
 * centre through OnTweenOver. While such a move runs, canChangeItem is false. Hooks may destroy
 * items on the way, so refs are purged or checked before use.
 */
#include "ui/scroll/EnhanceScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "frame/util/Util.h"
#include "ui/FourDecimals.h"

namespace DravikGame {

namespace {

float Lerp(float a, float b, float t) {
    // Holds t to 0..1; a NaN fails the first test and gives 0, the start value.
    t = t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f;
    return a + (b - a) * t;
}

float LocalX(const EnhanceItem* item) {
    return item->transform()->localPosition().x;
}

// Drops items that were destroyed since they were added.
void DropGone(std::vector<engine::Ref<EnhanceItem>>& items) {
    std::erase_if(items, [](const engine::Ref<EnhanceItem>& i) { return i == nullptr; });
}

}  // namespace

// Of the five curves only depth has a default: 0 at the edges and 1 at position 0.5, so the
// centred item gets depth 1.
EnhanceScrollView::EnhanceScrollView()
    : depthCurve(std::make_shared<engine::AnimationCurve>(
          std::initializer_list<engine::Keyframe>{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}})) {}

float EnhanceScrollView::GetPrecision(float value) {
    return FourDecimals(value);
}

void EnhanceScrollView::Start() {
    for (auto& drag : dragEnhanceItems)
        if (drag != nullptr) drag->enhanceScrollView = this;
}

void EnhanceScrollView::AddItem(EnhanceItem* item) {
    if (item == nullptr) return;
    listEnhanceItems.emplace_back(item);
    // The item is in Count() from now on, but gets its index, offset and place only in InitParams.
    addItem = true;
}

void EnhanceScrollView::AddItemList(std::vector<EnhanceItem*> itemList) {
    for (EnhanceItem* item : itemList)
        if (item != nullptr) listEnhanceItems.emplace_back(item);
    InitParams();
}

void EnhanceScrollView::InitParams() {
    DropGone(listEnhanceItems);
    canChangeItem = true;
    const int n = Count();
    if (n == 0) return;  // nothing to lay out
    // With 3 items the step is 0.3333 and mCenterIndex 1, so items 0, 1 and 2 get the offsets
    // -0.3333, 0 and 0.3333. With 4 items the step is 0.25 and the offsets run from -0.5 to 0.25.
    dFactor = GetPrecision(1.0f / static_cast<float>(n));
    mCenterIndex = n % 2 == 1 ? n / 2 : n / 2 - 1;
    minOffset = 0.0f;
    maxOffset = dFactor * static_cast<float>(n);

    int lastSelected = -1;
    for (int i = n - 1, k = 0; i >= 0; --i, ++k) {
        EnhanceItem* item = listEnhanceItems[static_cast<std::size_t>(i)].Get();
        if (item == nullptr) continue;  // destroyed by a hook on the way
        item->scrollView = this;
        item->curveOffSetIndex = i;
        item->dCurveCenterOffset = dFactor * static_cast<float>(mCenterIndex - k);
        item->SetSelectState(false);
        // The loop runs downwards, so of several flagged items the lowest index above 0 wins.
        if (i != 0 && item->lastSelected()) {
            lastSelected = i;
            item->set_lastSelected(false);
        }
        if (auto* drag = item->gameObject()->GetComponent<UDragEnhanceView>()) drag->enhanceScrollView = this;
    }
    DropGone(listEnhanceItems);  // a select hook may have destroyed an item
    // Step and offsets were worked out for n items, so another count needs the whole layout again.
    if (Count() != n) return InitParams();

    if (startCenterIndex < 0 || startCenterIndex >= n) {
        Util::LogError(
            "## startCenterIndex < 0 || startCenterIndex >= listEnhanceItems.Count  out of index ##");
        startCenterIndex = mCenterIndex;
    }
    listSortedItems = listEnhanceItems;
    totalHorizontalWidth = cellWidth * static_cast<float>(n);
    curCenterItem = listEnhanceItems[static_cast<std::size_t>(startCenterIndex)];
    // Makes value plus offset 0.5 for the centre item: for item 0 of 3 that is 0.5 + 0.3333 =
    // 0.8333.
    curHorizontalValue = 0.5f - curCenterItem->dCurveCenterOffset;

    if (lastSelected >= 0) {
        SetHorizontalTargetItemIndex(listEnhanceItems[static_cast<std::size_t>(lastSelected)].Get(), false);
        if (!canChangeItem) return;  // the move runs on the next physics step
        // The last selected item is the start centre already: place at once.
    }
    LerpTweenToTarget(0.0f, curHorizontalValue, false);
}

void EnhanceScrollView::UpdateEnhanceScrollView(float fValue) {
    const int n = Count();
    for (const auto& ref : listEnhanceItems) {
        EnhanceItem* item = ref.Get();
        if (item == nullptr) continue;
        const float t = fValue + item->dCurveCenterOffset;
        const float x = Curve(xPositionCurve, t) * totalHorizontalWidth;
        const float y = Curve(yPositionCurve, t) * cellHeight + yFixedPositionValue;
        // Without a scaleCurve this is 0 and the items shrink to nothing.
        const float scale = Curve(scaleCurve, t);
        const float depth = Curve(depthCurve, t);
        const float z = Curve(zRotateCurve, t) * zFixedRotateValue;
        item->UpdateScrollViewItems(x, depth, depthFactor, n, y, scale, z);
    }
}

int EnhanceScrollView::SortPosition(const EnhanceItem* a, const EnhanceItem* b) {
    const float ax = LocalX(a), bx = LocalX(b);
    return ax < bx ? -1 : (ax > bx ? 1 : 0);
}

void EnhanceScrollView::SortEnhanceItem() {
    DropGone(listSortedItems);
    // Stable, so items at the same x keep their former order and rank.
    std::stable_sort(listSortedItems.begin(), listSortedItems.end(),
                     [](const engine::Ref<EnhanceItem>& a, const engine::Ref<EnhanceItem>& b) {
                         return SortPosition(a.Get(), b.Get()) < 0;
                     });
    for (std::size_t i = 0; i < listSortedItems.size(); ++i)
        listSortedItems[i]->curRealIndex = static_cast<int>(i);
}

void EnhanceScrollView::LerpTweenToTarget(float originValue, float targetValue, bool needTween) {
    if (needTween) {
        originHorizontalValue = originValue;
        curHorizontalValue = targetValue;
        mCurrentDuration = 0.0f;
    } else {
        // Ranks the items by where they stood before this placement; SetHorizontalTargetItemIndex
        // sorts again before it reads ranks.
        SortEnhanceItem();
        originHorizontalValue = targetValue;
        UpdateEnhanceScrollView(targetValue);
        OnTweenOver();
    }
    enableLerpTween = needTween;
}

void EnhanceScrollView::FixedUpdate() {
    if (addItem) {
        // A layout pending from AddItem comes first, so a move it sets up already advances in this
        // step.
        addItem = false;
        InitParams();
    }
    if (!enableLerpTween) return;
    // The clock is capped so that t ends at 1: with a lerpDuration of 0.2 and steps of 0.15, t is
    // 0.75 and then 1. A lerpDuration of 0 ends the move in one step.
    mCurrentDuration = std::min(mCurrentDuration + engine::Time::fixedDeltaTime(), lerpDuration);
    const float t = lerpDuration > 0.0f ? mCurrentDuration / lerpDuration : 1.0f;
    lerpValue = Lerp(originHorizontalValue, curHorizontalValue, t);
    UpdateEnhanceScrollView(lerpValue);
    if (!(mCurrentDuration < lerpDuration)) {
        canChangeItem = true;
        enableLerpTween = false;
        OnTweenOver();
    }
}

void EnhanceScrollView::OnTweenOver() {
    // Old before new: a drag may end on the item that was the centre already, and then both refs
    // name it and it must end up selected.
    if (EnhanceItem* pre = preCenterItem.Get()) pre->SetSelectState(false);
    if (EnhanceItem* cur = curCenterItem.Get()) cur->SetSelectState(true);
}

void EnhanceScrollView::SetHorizontalTargetItemIndex(EnhanceItem* selectItem, bool needTween) {
    if (!canChangeItem || selectItem == nullptr || selectItem == curCenterItem.Get()) return;
    canChangeItem = false;
    preCenterItem = curCenterItem;
    curCenterItem = selectItem;
    totalHorizontalWidth = cellWidth * static_cast<float>(Count());
    const float centerX = Curve(xPositionCurve, 0.5f) * totalHorizontalWidth;
    const bool isRight = LocalX(selectItem) > centerX;
    SortEnhanceItem();
    const EnhanceItem* pre = preCenterItem.Get();
    // Ranks are fresh from the sort, and their difference is the number of steps to move. From
    // item 0 of 3 at 0.8333, a click on its right neighbour takes off 0.3333 and gives 0.5, which
    // centres item 1 with its offset 0. Without a former centre the value stays as it is.
    const int moves = pre != nullptr ? std::abs(selectItem->curRealIndex - pre->curRealIndex) : 0;
    const float shift = dFactor * static_cast<float>(moves);
    originHorizontalValue = curHorizontalValue;
    curHorizontalValue = isRight ? curHorizontalValue - shift : curHorizontalValue + shift;
    enableLerpTween = true;
    // Starting the clock at its end makes the next physics step jump to the target.
    mCurrentDuration = needTween ? 0.0f : lerpDuration;
}

void EnhanceScrollView::OnButton(int step) {
    if (!canChangeItem) return;
    DropGone(listEnhanceItems);
    const EnhanceItem* center = curCenterItem.Get();
    const int last = Count() - 1;
    if (last < 0 || center == nullptr) return;
    int target = center->curveOffSetIndex + step;
    // With 5 items, index 5 becomes 4 when limited, which is the centre already and so is refused;
    // otherwise it wraps to 0.
    if (target > last) target = limited ? last : 0;
    if (target < 0) target = limited ? 0 : last;
    SetHorizontalTargetItemIndex(listEnhanceItems[static_cast<std::size_t>(target)].Get(), true);
}

void EnhanceScrollView::OnDragEnhanceViewMove(engine::Vector2 delta) {
    isDragging = true;
    if (Count() == 0 || delta.x == 0.0f || std::isnan(delta.x)) return;
    curHorizontalValue += delta.x * factor;
    // With the default edge of 0.5 and 5 items the value stays between -0.5 and 1.7.
    if (limited)
        curHorizontalValue = std::clamp(curHorizontalValue, -maxDragEdge, 1.0f + maxDragEdge + dFactor);
    // Also switches off a running interpolation, so the two do not both move the items.
    LerpTweenToTarget(0.0f, curHorizontalValue, false);
}

void EnhanceScrollView::OnDragEnhanceViewEnd() {
    isDragging = false;
    DropGone(listEnhanceItems);
    if (Count() == 0) return;
    const float v = curHorizontalValue;
    const float w = std::trunc(v);
    float f = v - w;
    if (limited) f = std::clamp(f, minOffset, maxOffset);
    const float h = v < 0.0f ? -0.5f : 0.5f;
    // The first best item in list order.
    EnhanceItem* chosen = nullptr;
    float best = 0.0f;
    for (const auto& ref : listEnhanceItems) {
        EnhanceItem* item = ref.Get();
        const float o = item->dCurveCenterOffset;
        // The value that centres an item is 0.5 - o: 0.8333, 0.5 and 0.1667 for 3 items. A limited
        // drag ending at 0.7 scores 0.1333, 0.2 and 0.5333 and picks item 0. At 1 or beyond, the
        // negated score picks the item farthest from 0.5 in offset; at 0 or below, the nearest one
        // wins.
        float score;  // smaller is better
        if (limited && v >= 1.0f)
            score = -std::fabs(0.5f - o);
        else if (limited && v <= 0.0f)
            score = std::fabs(0.5f - o);
        else if (limited)
            score = std::fabs(std::fabs(f) - std::fabs(0.5f - o));
        else
            score = std::fabs(std::fabs(f) - std::fabs(h - o));
        if (chosen == nullptr || score < best) {
            chosen = item;
            best = score;
        }
    }
    originHorizontalValue = v;
    // The purge above left at least one live item, so chosen is set. When not limited, w adds back
    // the whole turns: with 3 items a drag ending at 2.7 settles at 2.8333 and not at 0.8333.
    const float target = limited ? 0.5f - chosen->dCurveCenterOffset : h - chosen->dCurveCenterOffset + w;
    preCenterItem = curCenterItem;
    curCenterItem = chosen;
    curHorizontalValue = target;
    mCurrentDuration = 0.0f;
    enableLerpTween = true;
    canChangeItem = false;
}

void EnhanceScrollView::Clear() {
    listEnhanceItems.clear();
    totalHorizontalWidth = 0.0f;
    dFactor = 0.2f;
    curHorizontalValue = 0.0f;
    // Destruction has to be immediate, since the loop below ends only when the child count falls
    // to 0.
    engine::Transform* own = transform();
    while (own->childCount() > 0) engine::Object::DestroyImmediate(own->GetChild(0)->gameObject());
}

}  // namespace DravikGame
