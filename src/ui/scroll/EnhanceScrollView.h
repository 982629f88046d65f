#pragma once
// The horizontal carousel. Its items are placed along animation curves (x, y,
// scale, z rotation, drawing depth) by one shared horizontal value; the item
// whose curve position is 0.5 stands in the centre. A click on an item, a left
// or right button or a drag moves the value, and a short interpolation over
// the physics steps brings the chosen item to the centre.
//
// Three modes: idle; interpolating (further centre changes are refused until
// it ends); dragging (item clicks are ignored). Items added with AddItem are
// laid out on the next physics step, however many came in one frame;
// AddItemList lays out at once. With no items nothing is laid out and the
// buttons do nothing. A missing curve reads as 0.

#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/scroll/EnhanceItem.h"
#include "ui/scroll/UDragEnhanceView.h"

namespace DravikGame {

class EnhanceScrollView : public engine::Behaviour {
public:
    using CurvePtr = std::shared_ptr<engine::AnimationCurve>;

    EnhanceScrollView();

    CurvePtr scaleCurve, xPositionCurve, yPositionCurve, zRotateCurve, depthCurve;
    int startCenterIndex = 0;
    float cellWidth = 10.0f;
    float cellHeight = 10.0f;
    float yFixedPositionValue = 46.0f;
    float zFixedRotateValue = 50.0f;
    float lerpDuration = 0.2f;
    bool enableLerpTween = true;
    float curHorizontalValue = 0.5f;
    float maxDragEdge = 0.5f;
    std::vector<engine::Ref<UDragEnhanceView>> dragEnhanceItems;
    float lerpValue = 0.0f;
    float factor = 0.001f;

    float totalHorizontalWidth = 500.0f;
    float mCurrentDuration = 0.0f;
    int mCenterIndex = 0;
    engine::Ref<EnhanceItem> curCenterItem;
    engine::Ref<EnhanceItem> preCenterItem;
    bool canChangeItem = true;
    float dFactor = 0.2f;
    float originHorizontalValue = 0.1f;
    bool limited = true;
    int depthFactor = 5;
    std::vector<engine::Ref<EnhanceItem>> listEnhanceItems;
    std::vector<engine::Ref<EnhanceItem>> listSortedItems;
    float minOffset = 0.0f;
    float maxOffset = 0.0f;
    bool addItem = false;
    bool isDragging = false;

    // A null item is ignored.
    void AddItem(EnhanceItem* item);
    // Appends the non-null items and lays out at once.
    void AddItemList(std::vector<EnhanceItem*> itemList);
    // Empties the list and destroys every child object of the carousel at once.
    void Clear();
    void DisableLerpTween() { enableLerpTween = false; }
    void UpdateEnhanceScrollView(float fValue);
    // -1, 0 or 1 as a's local x is below, equal to or above b's.
    static int SortPosition(const EnhanceItem* a, const EnhanceItem* b);
    void SetHorizontalTargetItemIndex(EnhanceItem* selectItem, bool needTween);
    void OnBtnRightClick() { OnButton(1); }
    void OnBtnLeftClick() { OnButton(-1); }
    bool GetIsDragging() const { return isDragging; }
    void OnDragEnhanceViewMove(engine::Vector2 delta);
    void OnDragEnhanceViewEnd();

    // value x 10000 to the nearest integer, times 0.0001.
    static float GetPrecision(float value);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void InitParams();
    void LerpTweenToTarget(float originValue, float targetValue, bool needTween);
    void SortEnhanceItem();
    void OnTweenOver();
    void OnButton(int step);
    float Curve(const CurvePtr& curve, float t) const { return curve ? curve->Evaluate(t) : 0.0f; }
    int Count() const { return static_cast<int>(listEnhanceItems.size()); }
};

}  // namespace DravikGame
