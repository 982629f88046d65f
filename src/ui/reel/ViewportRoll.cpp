/*
 * Rolls columns of cells endlessly and brings them to rest on a whole page. Init builds one column
 * per viewport and must come first, since the other calls ignore an unknown index. Run, StepRun,
 * Stop and ContinueRun set a column's state, and FixedUpdate moves it on: RUNNING and STOPPING
 * advance runDistance, from which UpdateChildrenPosition derives each cell's place and page
 * number; STOPPING_BACK then moves the viewport itself out and back before STOPPED. A callback may
 * call Init, which destroys the columns, so loops compare generation_ after a callback and drop
 * their references when it has changed.
 */
#include "ui/reel/ViewportRoll.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Convert.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "frame/util/Util.h"
#include "framework/values/ValueText.h"
#include "ui/FourDecimals.h"

namespace {

using State = ViewportRoll::ViewportRollState;

float AnchoredY(const engine::RectTransform* r) {
    return r->anchoredPosition().y;
}

void SetAnchoredY(engine::RectTransform* r, float y) {
    r->set_anchoredPosition(engine::Vector2(r->anchoredPosition().x, y));
}

// The value limited to [low, high]; the lower bound wins when the range is empty.
float ClampLowFirst(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

template <class... A>
void CallLua(const brevin::LuaFunction& f, const A&... args) {
    if (f.IsValid()) f.Call(args...);
}

template <class F, class... A>
void CallNative(const F& f, const A&... args) {
    if (f) f(args...);
}

}  // namespace

std::string ViewportRoll::ViewportRollChildVo::ToString() const {
    return "xIndex:" + std::to_string(xIndex) + " ,yIndex:" + std::to_string(yIndex) +
           " ,realIndex:" + std::to_string(realIndex);
}

float ViewportRoll::GetPrecision(float value) {
    return DravikGame::FourDecimals(value);
}

void ViewportRoll::MeasureSize() {
    if (viewportList.empty()) return;
    averageHeight = 0.0f;
    for (const auto& viewport : viewportList) {
        if (viewport == nullptr) continue;
        const engine::Rect r = viewport->rect();
        if (averageHeight <= 0.0f) averageHeight = r.height;
        averageHeight = ClampLowFirst(0.5f, averageHeight, r.height);
        if (averageWidth <= 0.0f) averageWidth = r.width;
        averageWidth = ClampLowFirst(0.5f, averageWidth, r.width);
    }
    averageHeight = GetPrecision(averageHeight);
    averageWidth = GetPrecision(averageWidth);
    // Replaces a page height set by the template; cells already laid out keep their places until
    // the next Init or position update.
    pageHeight = averageHeight;
}

void ViewportRoll::LuaInit(int direction) {
    Init(direction == 2 ? ViewportRollDirection::UP : ViewportRollDirection::DOWN);
}

void ViewportRoll::Init(ViewportRollDirection direction) {
    // Raised before the columns go, also when the list is empty, so a loop up the call stack stops
    // using its references.
    ++generation_;
    voList.clear();
    if (viewportList.empty()) return;
    voList.reserve(viewportList.size());
    for (std::size_t i = 0; i < viewportList.size(); ++i) {
        ViewportRollVo& vo = voList.emplace_back();
        vo.rate = 1.0f;
        vo.viewport = viewportList[i];
        vo.index = static_cast<int>(i);
        engine::RectTransform* viewport = vo.viewport.Get();
        // A null viewport still gets its column, without cells, so column numbers match
        // viewportList.
        if (viewport == nullptr) continue;
        // The resting height to which STOPPING_BACK returns the viewport.
        vo.stopViewportY = AnchoredY(viewport);
        const int count = viewport->transform()->childCount();
        vo.childList.reserve(static_cast<std::size_t>(count));
        for (int j = 0; j < count; ++j) {
            // A child that is no RectTransform is stored as null and keeps its place in the
            // numbering.
            auto* cell = dynamic_cast<engine::RectTransform*>(viewport->transform()->GetChild(j));
            vo.childList.push_back({j, cell, vo.index, j});
            vo.sortList.push_back(j);
        }
    }
    // The cells queue up on the side they come from: with a page of 200, DOWN gives 0, 200, 400
    // and UP gives 0, -200, -400.
    const float sign = direction == ViewportRollDirection::DOWN ? 1.0f : -1.0f;
    const unsigned generation = generation_;
    // A second loop, so that all columns exist by the time the first callback runs.
    for (std::size_t i = 0; i < voList.size(); ++i) {
        ViewportRollVo& vo = voList[i];
        vo.direction = direction;
        for (std::size_t j = 0; j < vo.childList.size(); ++j) {
            const ViewportRollChildVo& cell = vo.childList[j];
            engine::RectTransform* child = cell.child.Get();
            if (child == nullptr) continue;
            const int x = vo.index, y = cell.yIndex;
            SetAnchoredY(child, GetPrecision(sign * pageHeight * static_cast<float>(y)));
            CallNative(cOnInit, x, y, y, child);
            if (generation != generation_) return;
            CallLua(onInit, x, y, y, child);
            if (generation != generation_) return;
        }
    }
}

ViewportRoll::ViewportRollVo* ViewportRoll::Column(int index) {
    // The pointer holds only until the next Init, which rebuilds the vector.
    if (index < 0 || index >= static_cast<int>(voList.size())) return nullptr;
    return &voList[static_cast<std::size_t>(index)];
}

bool ViewportRoll::PageUsable() {
    // NaN fails the first test. A rolling column asks on each step, hence the flag: one message
    // until Run or StepRun clears it.
    if (pageHeight > 0.0f && std::isfinite(pageHeight)) return true;
    if (!pageErrorLogged_) {
        pageErrorLogged_ = true;
        Util::LogError("ViewportRoll: the page height must be above 0 to roll, it is " +
                       Ostrel::Framework::ValueText::Of(pageHeight));
    }
    return false;
}

namespace {
bool DurationUsable(float onePageDuration) {
    if (onePageDuration > 0.0f && std::isfinite(onePageDuration)) return true;
    Util::LogError("ViewportRoll: the page duration must be above 0 to roll, it is " +
                   Ostrel::Framework::ValueText::Of(onePageDuration));
    return false;
}
}  // namespace

void ViewportRoll::Run(int index, float onePageDuration) {
    ViewportRollVo* vo = Column(index);
    if (vo == nullptr) return;
    pageErrorLogged_ = false;
    if (!PageUsable() || !DurationUsable(onePageDuration)) return;
    vo->state = State::RUNNING;
    vo->rate = 1.0f;
    vo->runningRate = 1.0f;
    vo->runDistance = 0.0f;
    vo->runDuration = 0.0f;
    // Distance per second: a page of 200 in 0.5 seconds gives 400.
    vo->speed = vo->runningSpeed = pageHeight / onePageDuration;
    // -1 matches no page number ahead, so each cell but the leading one reports its content anew.
    for (ViewportRollChildVo& cell : vo->childList) cell.realIndex = -1;
    UpdateChildrenPosition(*vo, false);
}

void ViewportRoll::StepRun(int index, float onePageDuration, int stopRunCount) {
    ViewportRollVo* vo = Column(index);
    if (vo == nullptr) return;
    pageErrorLogged_ = false;
    if (!PageUsable() || !DurationUsable(onePageDuration)) return;
    if (vo->state == State::NONE) vo->rate = 1.0f;
    vo->runningRate = vo->rate;
    vo->runDistance = 0.0f;
    vo->runDuration = 0.0f;
    vo->speed = vo->runningSpeed = pageHeight / onePageDuration;
    // INIT sends the first update to the init callbacks, the leading cell included; STOPPING
    // follows only once they have run.
    vo->state = State::INIT;
    for (ViewportRollChildVo& cell : vo->childList) cell.realIndex = -1;
    if (!UpdateChildrenPosition(*vo, true)) return;
    vo->state = State::STOPPING;
    vo->stopRunCount = static_cast<float>(stopRunCount);
    vo->stopFromDistance = vo->runDistance;
    // From runDistance 0, a stopRunCount of 3 gives page 4, which is distance 800 with a page of
    // 200.
    vo->stopIndex = static_cast<float>(stopRunCount) +
                    static_cast<float>(engine::convert::RoundToInt(vo->runDistance / pageHeight)) + 1.0f;
    vo->stopToDistance = pageHeight * vo->stopIndex;
}

void ViewportRoll::Stop(int index, int stopRunCount, float extraDistanceRate, float stopSpeedRate) {
    ViewportRollVo* vo = Column(index);
    if (vo == nullptr || !PageUsable()) return;
    // Rounded up so that the stop falls on a whole page: at 450 with a page of 200, 2.25 becomes
    // 3, and a count of 2 stops a running column at page 5, distance 1000.
    const float pagesRolled = std::ceil(vo->runDistance / pageHeight);
    const float count = static_cast<float>(stopRunCount);
    vo->stopRunCount = count;
    if (vo->state == State::STOPPING) {
        vo->stopIndex = vo->stopIndex - pagesRolled + count;
    } else {
        vo->state = State::STOPPING;
        vo->stopIndex = count + pagesRolled;
        vo->stopFromDistance = vo->runDistance;
    }
    vo->stopToDistance = pageHeight * vo->stopIndex;
    // stopSpeedRate keeps the given value; stopRunningSpeedRate is the working copy that changes
    // sign for the way back.
    vo->stopRunningSpeedRate = vo->stopSpeedRate = stopSpeedRate;
    vo->stopExtraDistance = pageHeight * extraDistanceRate;
}

void ViewportRoll::StopImmediately() {
    if (!PageUsable()) return;
    const unsigned generation = generation_;
    for (std::size_t i = 0; i < voList.size() && generation == generation_; ++i) {
        ViewportRollVo& vo = voList[i];
        if (vo.state != State::STOPPING) continue;
        // Jumps straight to the target: the cells take their final page numbers without callbacks
        // for the pages between, and the viewport makes no overshoot.
        vo.runDistance = vo.stopToDistance;
        if (UpdateChildrenPosition(vo, false)) SetStopped(vo, vo.index);
    }
}

void ViewportRoll::ContinueRun(int index) {
    ViewportRollVo* vo = Column(index);
    if (vo == nullptr || !PageUsable()) return;
    vo->state = State::RUNNING;
    // runDistance stays, so the column goes on from where it is, while the speed curve starts
    // over.
    vo->runDuration = 0.0f;
    // Goes back from a rate set without record to the recorded one.
    SetSpeedRate(index, vo->rate, true);
    UpdateChildrenPosition(*vo, false);
}

void ViewportRoll::SetSpeedRate(int index, float rate, bool record) {
    ViewportRollVo* vo = Column(index);
    if (vo == nullptr) return;
    if (!(rate >= 0.0001f)) rate = 0.0001f;  // NaN too
    if (rate == vo->runningRate) return;
    if (record) vo->rate = rate;
    vo->runningRate = rate;
    vo->runningSpeed = rate * vo->speed;
}

bool ViewportRoll::GetIsRunning() const {
    // all_of is true for an empty list, which must not count as running.
    if (voList.empty()) return false;
    return std::all_of(voList.begin(), voList.end(),
                       [](const ViewportRollVo& vo) { return vo.state == State::RUNNING; });
}

bool ViewportRoll::UpdateChildrenPosition(ViewportRollVo& vo, bool includeFirst) {
    const int n = static_cast<int>(vo.childList.size());
    if (n == 0 || !(pageHeight > 0.0f)) return true;
    const unsigned generation = generation_;
    // With a page of 200, three cells and runDistance 500: p = 2.5, first = 2, r = 0.5, page = 2.
    // Rolling DOWN, cell 2 sits at -100, cell 0 at 100 as page 3 and cell 1 at 300 as page 4.
    const float p = vo.runDistance / pageHeight;
    float f = std::fmod(p, static_cast<float>(n));
    if (f < 0.0f) f += static_cast<float>(n);
    // A tiny negative f plus n can round to n itself; the clamp keeps the index in range.
    const int first = std::clamp(engine::convert::ToInt(f), 0, n - 1);
    const float r = f - static_cast<float>(first);
    const int page = engine::convert::ToInt(p);
    const bool down = vo.direction == ViewportRollDirection::DOWN;

    ViewportRollChildVo& lead = vo.childList[static_cast<std::size_t>(first)];
    lead.realIndex = page;
    const float b = GetPrecision(down ? -(pageHeight * r) : pageHeight * r);
    if (lead.child != nullptr) {
        SetAnchoredY(lead.child.Get(), b);
        lead.child->transform()->SetAsFirstSibling();
    }
    // While rolling, the leading cell got its content when it was still ahead, so it is reported
    // only on request.
    if (includeFirst) {
        CallUpdateChild(vo, lead);
        if (generation != generation_) return false;
    }
    for (int i = 1; i < n; ++i) {
        ViewportRollChildVo& cell = vo.childList[static_cast<std::size_t>((first + i) % n)];
        const float step = pageHeight * static_cast<float>(i);
        if (cell.child != nullptr) SetAnchoredY(cell.child.Get(), GetPrecision(down ? b + step : b - step));
        const int wanted = page + i;
        if (cell.realIndex == wanted) continue;
        if (cell.child != nullptr) cell.child->transform()->SetAsFirstSibling();
        cell.realIndex = wanted;
        CallUpdateChild(vo, cell);
        if (generation != generation_) return false;
    }
    return true;
}

void ViewportRoll::CallUpdateChild(const ViewportRollVo& vo, const ViewportRollChildVo& c) {
    // A copy: a callback may rebuild the columns.
    const ViewportRollChildVo cell = c;
    // Read before the first callback, after which vo may no longer exist. INIT calls the native
    // callback first, the other cases the Lua one.
    const State state = vo.state;
    const unsigned generation = generation_;
    engine::RectTransform* child = cell.child.Get();
    switch (state) {
        case State::INIT:
            CallNative(cOnInit, cell.xIndex, cell.yIndex, cell.realIndex, child);
            if (generation == generation_) CallLua(onInit, cell.xIndex, cell.yIndex, cell.realIndex, child);
            break;
        case State::STOPPING:
            CallLua(onStopUpdate, cell.xIndex, cell.yIndex, cell.realIndex, child);
            if (generation == generation_)
                CallNative(cOnStopUpdate, cell.xIndex, cell.yIndex, cell.realIndex, child);
            break;
        default:
            CallLua(onPageContentChange, cell.xIndex, cell.yIndex, cell.realIndex, child);
            if (generation == generation_)
                CallNative(cOnPageContentChange, cell.xIndex, cell.yIndex, cell.realIndex, child);
            break;
    }
}

void ViewportRoll::SetStopped(ViewportRollVo& vo, int xIndex) {
    // Set before the callbacks, so one that restarts the column is not overruled afterwards.
    vo.state = State::STOPPED;
    const bool down = vo.direction == ViewportRollDirection::DOWN;
    const unsigned generation = generation_;
    for (std::size_t i = 0; i < vo.sortList.size(); ++i) {
        const ViewportRollChildVo cell = vo.childList[static_cast<std::size_t>(vo.sortList[i])];
        engine::RectTransform* child = cell.child.Get();
        if (child == nullptr) continue;
        // Rounding lets a remainder such as -0.3 count as 0, so the cell at rest is reported;
        // cells already past it are left out.
        const int y = engine::convert::RoundToInt(AnchoredY(child));
        if (down ? y < 0 : y > 0) continue;
        CallLua(onStopped, cell.xIndex, cell.yIndex, cell.realIndex, child);
        if (generation != generation_) return;
        CallNative(cOnStopped, cell.xIndex, cell.yIndex, cell.realIndex, child);
        if (generation != generation_) return;
    }
    // Sent for this one column after its cells, so five columns coming to rest send it five times.
    CallLua(onAllStopped, xIndex);
    CallNative(cOnAllStopped, xIndex);
}

void ViewportRoll::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    const unsigned generation = generation_;
    // By index: a callback may rebuild the columns (Init), which ends this step.
    for (std::size_t i = 0; i < voList.size() && generation == generation_; ++i) StepColumn(voList[i], dt);
}

void ViewportRoll::StepColumn(ViewportRollVo& vo, float dt) {
    switch (vo.state) {
        case State::RUNNING: {
            if (!PageUsable()) break;
            vo.runDuration += dt;
            float step = vo.runningSpeed * dt;
            // The curve is read at the seconds since Run or ContinueRun and scales this step only,
            // not runningSpeed.
            if (speedCurve) step *= speedCurve->Evaluate(vo.runDuration);
            vo.runDistance += GetPrecision(step);
            UpdateChildrenPosition(vo, false);
            break;
        }
        case State::STOPPING: {
            if (!PageUsable()) break;
            // Share of the stopping distance covered. If runDistance and both ends are equal, 0 /
            // 0 gives NaN, the test below fails and the column goes on to STOPPING_BACK.
            const float t =
                (vo.runDistance - vo.stopFromDistance) / (vo.stopToDistance - vo.stopFromDistance);
            if (t < 1.0f) {
                float step = vo.runningSpeed * dt;
                if (stopSpeedCurve) {
                    float factor = stopSpeedCurve->Evaluate(t);
                    // A factor of 0 or below (or undefined) cannot stall the column.
                    factor = factor > 1.0f ? 1.0f : (factor > 0.0001f ? factor : 0.0001f);
                    step *= factor;
                }
                // Capped at the target, so the column cannot roll past the whole page; the next
                // step then finds t at 1.
                vo.runDistance = std::min(vo.runDistance + GetPrecision(step), vo.stopToDistance);
            } else {
                vo.state = State::STOPPING_BACK;
                vo.stopRunningSpeedRate = vo.stopSpeedRate;
                vo.runDistance = vo.stopToDistance;
            }
            UpdateChildrenPosition(vo, false);
            break;
        }
        case State::STOPPING_BACK: {
            engine::RectTransform* viewport = vo.viewport.Get();
            if (viewport == nullptr) break;
            // Outward at the running speed, back at a share of it: with 400 and a stopSpeedRate of
            // 0.5, 400 out and -200 back. A rate of 0 gives no motion, so a viewport at rest is
            // stopped at once.
            const float speed =
                vo.stopRunningSpeedRate > 0.0f ? vo.runningSpeed : vo.stopRunningSpeedRate * vo.runningSpeed;
            const float v = GetPrecision(speed * dt);
            const float y = AnchoredY(viewport);
            if (vo.direction == ViewportRollDirection::UP) {
                const float a = y + v;
                // The direction turns once the extra distance is reached, but this step still ends
                // at a; the way back starts with the next one.
                if (a >= vo.stopViewportY + vo.stopExtraDistance) vo.stopRunningSpeedRate = -vo.stopSpeedRate;
                const float to = std::max(vo.stopViewportY, a);
                SetAnchoredY(viewport, to);
                if (to <= vo.stopViewportY) SetStopped(vo, vo.index);
            } else {
                // Mirror of the case above: outward is a lower y, and min holds the return at the
                // resting place.
                const float a = y - v;
                if (a <= vo.stopViewportY - vo.stopExtraDistance) vo.stopRunningSpeedRate = -vo.stopSpeedRate;
                const float to = std::min(vo.stopViewportY, a);
                SetAnchoredY(viewport, to);
                if (to >= vo.stopViewportY) SetStopped(vo, vo.index);
            }
            break;
        }
        default:
            break;
    }
}
