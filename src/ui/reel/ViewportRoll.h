#pragma once
// The reel widget: a list of viewports (reel columns), each holding a fixed
// set of child cells stacked one page apart, rolled page by page and stopped
// after a number of pages, with an optional overshoot past the rest position
// and a return to it. A cell that leaves a column on one side moves to the
// other side with a new content index, and the callbacks fill it; the widget
// only moves cells and reports. It steps once per physics step and allocates
// nothing while rolling.
//
// Every position it writes is rounded to four decimals (GetPrecision), in
// float, so long runs neither drift nor overflow.
//
// Callback pairs: init calls the native one first, then Lua; stop-update,
// content-change, stopped and all-stopped call Lua first. A Lua function is
// called while its reference is valid, a native one when set.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brevin/core/state/LuaFunction.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

// UP: cells move upward, the next come from below; DOWN: the reverse.
enum class ViewportRollDirection { UP = 0, DOWN = 1 };

class ViewportRoll : public engine::Behaviour {
public:
    enum class ViewportRollState {
        NONE = 0,
        RUNNING = 1,
        STOPPING = 2,
        STOPPING_BACK = 3,
        STOPPED = 4,
        INIT = 5
    };

    // One cell of a column.
    struct ViewportRollChildVo {
        int realIndex = -1;
        engine::Ref<engine::RectTransform> child;
        int xIndex = 0;
        int yIndex = 0;
        std::string ToString() const;
    };

    // One column.
    struct ViewportRollVo {
        int index = 0;
        ViewportRollState state = ViewportRollState::NONE;
        ViewportRollDirection direction = ViewportRollDirection::DOWN;
        float runningRate = 0.0f;
        float runningSpeed = 0.0f;
        float speed = 0.0f;
        float stopIndex = 0.0f;
        float stopFromDistance = 0.0f;
        float stopToDistance = 0.0f;
        float stopExtraDistance = 0.0f;
        float stopSpeedRate = 0.0f;
        float stopRunningSpeedRate = 0.0f;
        float stopViewportY = 0.0f;
        float stopRunCount = 0.0f;
        float rate = 1.0f;
        float runDistance = 0.0f;
        float runDuration = 0.0f;
        float stopRunningSpeed = 0.0f;  // never used
        engine::Ref<engine::RectTransform> viewport;
        std::vector<ViewportRollChildVo> childList;
        // The same cells in the order the stopped report walks them (child order),
        // as indices into childList.
        std::vector<int> sortList;
    };

    using CellCallback =
        std::function<void(int xIndex, int yIndex, int realIndex, engine::RectTransform* cell)>;
    using ColumnCallback = std::function<void(int xIndex)>;

    brevin::LuaFunction onInit, onStopUpdate, onPageContentChange, onStopped, onAllStopped;
    CellCallback cOnInit, cOnStopUpdate, cOnPageContentChange, cOnStopped;
    ColumnCallback cOnAllStopped;
    // The Lua functions scripts set on the native callbacks, for reading them back.
    brevin::LuaFunction cOnInitLua, cOnStopUpdateLua, cOnPageContentChangeLua, cOnStoppedLua,
        cOnAllStoppedLua;
    std::vector<engine::Ref<engine::RectTransform>> viewportList;
    std::shared_ptr<engine::AnimationCurve> speedCurve;      // over running seconds; null: none
    std::shared_ptr<engine::AnimationCurve> stopSpeedCurve;  // over stopping progress 0..1
    float pageHeight = 0.0f;
    std::vector<ViewportRollVo> voList;
    float averageHeight = 0.0f;
    float averageWidth = 0.0f;

    float GetAverageHeight() const { return averageHeight; }
    float GetAverageWidth() const { return averageWidth; }
    void SetPageHeight(float value) { pageHeight = value; }
    void MeasureSize();
    // 2 lays out upward, any other value downward.
    void LuaInit(int direction);
    void Init(ViewportRollDirection direction);
    void Run(int index, float onePageDuration);
    void LuaRun(int index, float onePageDuration) { Run(index, onePageDuration); }
    void StepRun(int index, float onePageDuration, int stopRunCount);
    void Stop(int index, int stopRunCount) { Stop(index, stopRunCount, 0.0f, 1.0f); }
    void Stop(int index, int stopRunCount, float extraDistanceRate, float stopSpeedRate);
    void StopImmediately();
    void ContinueRun(int index);
    void SetSpeedRate(int index, float rate) { SetSpeedRate(index, rate, true); }
    void SetSpeedRate(int index, float rate, bool record);
    bool GetIsRunning() const;

    // value x 10000 to the nearest integer (halves to even), times 0.0001.
    static float GetPrecision(float value);

protected:
    void FixedUpdate() override;

private:
    ViewportRollVo* Column(int index);
    // False (with one error line per run) while the page height cannot drive a layout.
    bool PageUsable();
    // False when a callback rebuilt the columns (Init) on the way: vo is gone.
    bool UpdateChildrenPosition(ViewportRollVo& vo, bool includeFirst);
    void CallUpdateChild(const ViewportRollVo& vo, const ViewportRollChildVo& cell);
    void SetStopped(ViewportRollVo& vo, int xIndex);
    void StepColumn(ViewportRollVo& vo, float dt);

    bool pageErrorLogged_ = false;
    // Counts Init calls, so a walk learns that a callback rebuilt the columns.
    unsigned generation_ = 0;
};
