#pragma once
// An item of the carousel (EnhanceScrollView): its index in the carousel's
// list, its rank by x among the items, its offset on the carousel's curves and
// whether the carousel should start centred on it. The carousel places it;
// derived items react to their depth and to becoming the centre.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace DravikGame {

class EnhanceScrollView;

class EnhanceItem : public engine::Behaviour {
public:
    EnhanceItem() = default;

    int curveOffSetIndex = 0;
    int curRealIndex = 0;
    float dCurveCenterOffset = 0.0f;
    engine::Ref<engine::Transform> mTrs;
    engine::Ref<EnhanceScrollView> scrollView;

    int CurveOffSetIndex() const { return curveOffSetIndex; }
    void set_CurveOffSetIndex(int v) { curveOffSetIndex = v; }
    int RealIndex() const { return curRealIndex; }
    void set_RealIndex(int v) { curRealIndex = v; }
    float CenterOffSet() const { return dCurveCenterOffset; }
    void set_CenterOffSet(float v) { dCurveCenterOffset = v; }
    bool lastSelected() const { return lastSelected_; }
    void set_lastSelected(bool v) { lastSelected_ = v; }

    void SetScrollView(EnhanceScrollView* view);
    // Places the item: local position (x, y, 1), z angle, depth, scale (s, s, 1).
    void UpdateScrollViewItems(float xValue, float depthCurveValue, int depthFactor, int itemCount,
                               float yValue, float scaleValue, float zValue);
    void OnClick() { OnClickEnhanceItem(); }

    // A click centres the item, unless the carousel is being dragged.
    virtual void OnClickEnhanceItem();
    virtual void OnStart() {}
    virtual void OnAwake() {}
    virtual void SetItemDepth(float /*depthCurveValue*/, int /*depthFactor*/, int /*itemCount*/) {}
    virtual void SetSelectState(bool /*isCenter*/) {}

protected:
    void Awake() override;
    void Start() override { OnStart(); }

private:
    bool lastSelected_ = false;
};

}  // namespace DravikGame
