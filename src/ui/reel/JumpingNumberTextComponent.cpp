/*
 * Shows a text one character per cell and rolls the cells whose character changes. The SetNumber
 * variants meet in Fill, which writes the characters, into the hidden cells when rolling and into
 * the shown ones otherwise, and starts Layout. Layout places the cells outward from one end, each
 * from its neighbour; a rolling update finishes in Roll, which starts two tweens per changed slot
 * and swaps that slot's cells. Layout needs both cell lists equally long and without nulls. The
 * tween maps are keyed by slot, so a later update can finish a roll still under way.
 */
#include "ui/reel/JumpingNumberTextComponent.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"

namespace SenmorGame {

namespace {

using engine::Text;
using engine::Vector2;

// The characters of v, last first (a malformed byte counts as one character).
std::vector<std::string> ReversedCharacters(std::string_view v) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < v.size();) {
        std::size_t n = engine::WellFormedUtf8Length(v, i);
        // Steps over a malformed byte; with n left at 0 the loop would never advance.
        if (n == 0) n = 1;
        out.emplace_back(v.substr(i, n));
        i += n;
    }
    return {out.rbegin(), out.rend()};
}

engine::RectTransform* RectOf(Text* t) {
    return t->rectTransform();
}

float Width(Text* t) {
    return t->preferredWidth();
}

bool Blank(Text* t) {
    return t->text().empty();
}

// Puts k beside m so the two touch: on m's right (side +1) or left (-1).
void PlaceBeside(Text* k, Text* m, float side) {
    auto* rk = RectOf(k);
    // m has to be in place already, as k's position is derived from it: widths 10 and 20 put the
    // centres 15 apart.
    const float x = RectOf(m)->anchoredPosition().x + side * (Width(k) + Width(m)) / 2.0f;
    rk->set_anchoredPosition(Vector2(x, rk->anchoredPosition().y));
}

// The leading cell of a centred run: its centre half its width right of the
// run's start, the run centred on the parent's x = 0.
void PlaceLeading(Text* t, float total) {
    auto* tr = t->transform();
    auto p = tr->localPosition();
    // Widths 10, 20 and 10 total 40, so a leading cell 10 wide is centred at 5 - 20 = -15.
    p.x = Width(t) / 2.0f - total / 2.0f;
    tr->set_localPosition(p);
}

// The summed widths of the filled cells from the leading slot down to the first blank one.
float LeadingRunWidth(const std::vector<engine::Ref<Text>>& cells) {
    float total = 0.0f;
    for (int k = static_cast<int>(cells.size()) - 1; k >= 0; --k) {
        Text* t = cells[k].Get();
        if (t == nullptr || Blank(t)) break;
        total += Width(t);
    }
    return total;
}

void CompleteAndDrop(std::map<int, engine::TweenPtr>& tweens, int k) {
    auto it = tweens.find(k);
    if (it == tweens.end()) return;
    // Taken out of the map before it completes, so the map no longer holds it while Complete runs.
    engine::TweenPtr t = std::move(it->second);
    tweens.erase(it);
    if (t) t->Complete();
}

}  // namespace

void JumpingNumberTextComponent::Awake() {
    if (_numbers.empty() || _unactiveNumbers.empty()) return;
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) _numberSize = rect->rect().size();
    // Texts without a UIEffect are skipped, so an index in the effect lists need not match a slot.
    for (auto& t : _numbers)
        if (t != nullptr)
            if (auto* e = t->gameObject()->GetComponent<engine::UIEffect>())
                _numbersUIEffects.emplace_back(e);
    for (auto& t : _unactiveNumbers)
        if (t != nullptr)
            if (auto* e = t->gameObject()->GetComponent<engine::UIEffect>())
                _unactiveNumbersUIEffects.emplace_back(e);
}

void JumpingNumberTextComponent::OnDestroy() {
    for (auto& [k, t] : _tweenerfadeout)
        if (t) t->Complete();
    for (auto& [k, t] : _tweenerfadein)
        if (t) t->Complete();
    _tweenerfadeout.clear();
    _tweenerfadein.clear();
}

void JumpingNumberTextComponent::SetNumber(std::string_view v, bool isTween) {
    switch (alignMode) {
        case AlignMode::Right:
            SetNumberRightAlign(v, isTween);
            break;
        case AlignMode::Center:
            SetNumberCenterAlign(v, isTween);
            break;
        // Also takes values outside the enumeration, which a template can supply.
        default:
            SetNumberLeftAlign(v, isTween);
            break;
    }
}

void JumpingNumberTextComponent::SetNumberCenterAlign(std::string_view v, bool isTween) {
    Fill(v, isTween, AlignMode::Center);
}

void JumpingNumberTextComponent::SetNumberLeftAlign(std::string_view v, bool isTween) {
    Fill(v, isTween, AlignMode::Left);
}

void JumpingNumberTextComponent::SetNumberRightAlign(std::string_view v, bool isTween) {
    Fill(v, isTween, AlignMode::Right);
}

void JumpingNumberTextComponent::Fill(std::string_view v, bool isTween, AlignMode mode) {
    const std::vector<std::string> s = ReversedCharacters(v);
    auto& cells = isTween ? _unactiveNumbers : _numbers;
    const int n = static_cast<int>(cells.size());
    const int length = static_cast<int>(s.size());
    for (int i = 0; i < n; ++i) {
        Text* cell = cells[i].Get();
        if (cell == nullptr) continue;
        if (mode == AlignMode::Right) {
            cell->set_text(i < length ? s[i] : std::string());
        } else {
            // The leading characters fill the highest slots; past n the rest drop.
            const int from = i - (n - length);
            // With n = 5 and length = 3, from is i - 2: slots 4, 3, 2 take the 1, 2, 3 of "123"
            // and slots 1, 0 go blank. With length = 7 it is i + 2, so the last two characters
            // drop.
            cell->set_text(from >= 0 ? s[from] : std::string());
        }
    }
    if (currentCoroutine) StopCoroutine(currentCoroutine);
    currentCoroutine = {};
    // While the component is inactive or disabled the texts are written but nothing is laid out or
    // rolled.
    if (isActiveAndEnabled()) currentCoroutine = StartCoroutine(Layout(mode, isTween));
}

engine::Routine JumpingNumberTextComponent::Layout(AlignMode mode, bool isTween) {
    // The measured widths reflect the new texts only at the end of the frame.
    co_yield engine::WaitForEndOfFrame{};
    // The layout methods index both lists with one k and dereference without checks, so unequal
    // lengths or a null cell end the update here, with the texts written but not placed.
    if (_numbers.size() != _unactiveNumbers.size()) co_return;
    for (std::size_t i = 0; i < _numbers.size(); ++i)
        if (_numbers[i] == nullptr || _unactiveNumbers[i] == nullptr) co_return;
    if (mode == AlignMode::Right)
        LayoutRight(isTween);
    else
        LayoutCenterOrLeft(mode == AlignMode::Center, isTween);
}

float JumpingNumberTextComponent::RollOffset() const {
    return _speed > 0 ? _numberSize.y : -_numberSize.y;
}

void JumpingNumberTextComponent::PrepareSlot(int k, float offset) {
    Text* hidden = _unactiveNumbers[k].Get();
    Text* shown = _numbers[k].Get();
    auto* rh = RectOf(hidden);
    // For a height of 40 and a positive _speed the hidden cell waits at -40; Roll then takes it to
    // 0 and the shown one from 0 to 40.
    rh->set_anchoredPosition(Vector2(rh->anchoredPosition().x, -offset));
    // The shown cell takes over the new x too, so an unchanged character follows its neighbours'
    // new widths and a changed one rolls within a single column.
    RectOf(shown)->set_anchoredPosition(Vector2(rh->anchoredPosition().x, 0.0f));
}

void JumpingNumberTextComponent::LayoutCenterOrLeft(bool center, bool isTween) {
    const int n = static_cast<int>(_numbers.size());
    if (!isTween) {
        const float total = center ? LeadingRunWidth(_numbers) : 0.0f;
        for (int k = n - 1; k >= 0; --k) {
            Text* t = _numbers[k].Get();
            if (Blank(t)) break;
            // In Left mode the leading cell keeps its x and the others are chained to its right.
            if (k < n - 1)
                PlaceBeside(t, _numbers[k + 1].Get(), 1.0f);
            else if (center)
                PlaceLeading(t, total);
        }
        return;
    }
    const float total = center ? LeadingRunWidth(_unactiveNumbers) : 0.0f;
    const float offset = RollOffset();
    for (int k = n - 1; k >= 0; --k) {
        Text* hidden = _unactiveNumbers[k].Get();
        if (hidden->text() != _numbers[k]->text()) {
            // Finish first, position after: Complete moves a cell to its tween's end, whose x
            // dates from the earlier layout and would overwrite the new one.
            CompleteAndDrop(_tweenerfadeout, k);
            CompleteAndDrop(_tweenerfadein, k);
        }
        // No break on a blank here, unlike above: the slot's old character may still have to roll
        // out, as the 1 does from "100" to "99".
        if (!Blank(hidden)) {
            if (k < n - 1)
                PlaceBeside(hidden, _unactiveNumbers[k + 1].Get(), 1.0f);
            else if (center)
                PlaceLeading(hidden, total);
        }
        PrepareSlot(k, offset);
    }
    Roll(center);
}

void JumpingNumberTextComponent::LayoutRight(bool isTween) {
    const int n = static_cast<int>(_numbers.size());
    if (!isTween) {
        for (int k = 0; k < n; ++k) {
            Text* t = _numbers[k].Get();
            if (Blank(t)) break;
            if (k > 0) PlaceBeside(t, _numbers[k - 1].Get(), -1.0f);
        }
        return;
    }
    const float offset = RollOffset();
    for (int k = 0; k < n; ++k) {
        Text* hidden = _unactiveNumbers[k].Get();
        if (hidden->text() != _numbers[k]->text()) {
            CompleteAndDrop(_tweenerfadeout, k);
            CompleteAndDrop(_tweenerfadein, k);
        }
        if (k > 0 && !Blank(hidden)) PlaceBeside(hidden, _unactiveNumbers[k - 1].Get(), -1.0f);
        PrepareSlot(k, offset);
    }
    Roll(false);
}

void JumpingNumberTextComponent::Roll(bool leadingFirst) {
    const int n = static_cast<int>(_numbers.size());
    const float offset = RollOffset();
    // Counts changed slots only. From "128" to "135" in Right mode slot 0 rolls at once over
    // _rollingDuration, slot 1 after one _delay over _rollingDurationSecondText, and slot 2 is
    // skipped.
    int j = 0;
    for (int step = 0; step < n; ++step) {
        const int k = leadingFirst ? n - 1 - step : step;
        Text* shown = _numbers[k].Get();
        Text* hidden = _unactiveNumbers[k].Get();
        if (hidden->text() == shown->text()) continue;
        const float duration = j == 0 ? _rollingDuration : _rollingDurationSecondText;
        const float delay = _delay * static_cast<float>(j);
        TavrelFadeout(k, shown, offset, duration, delay);
        TavrelFadein(k, hidden, 0.0f, duration, delay);
        // The tweens above already hold their elements, so the swap only changes which one counts
        // as shown for the next update.
        std::swap(_numbers[k], _unactiveNumbers[k]);
        ++j;
    }
}

engine::TweenPtr JumpingNumberTextComponent::RollTween(Text* text, float endValue, float duration,
                                                       float delay) {
    engine::Ref<engine::RectTransform> rect(RectOf(text));
    // The end keeps the x of this moment, so the motion is vertical and the cell must be placed
    // before the call.
    const Vector2 end(rect->anchoredPosition().x, endValue);
    auto tween =
        engine::Tweens::To<Vector2>([rect] { return rect->anchoredPosition(); },
                                    [rect](Vector2 p) { rect->set_anchoredPosition(p); }, end, duration);
    tween->SetDelay(delay).SetEase(engine::Ease::Linear).SetTarget(rect.Get());
    return tween;
}

void JumpingNumberTextComponent::TavrelFadeout(int index, Text* text, float endValue, float duration,
                                               float delay) {
    // Replaces the slot's recorded tween without ending it; the layout methods call
    // CompleteAndDrop for a changed slot beforehand.
    _tweenerfadeout[index] = RollTween(text, endValue, duration, delay);
}

void JumpingNumberTextComponent::TavrelFadein(int index, Text* text, float endValue, float duration,
                                              float delay) {
    _tweenerfadein[index] = RollTween(text, endValue, duration, delay);
}

void JumpingNumberTextComponent::SetGrey(bool flag) {
    const float factor = flag ? 0.0f : 1.0f;
    // Both lists get the same factors, because a roll swaps the texts between shown and hidden but
    // leaves these lists as they are.
    for (auto* list : {&_numbersUIEffects, &_unactiveNumbersUIEffects})
        for (auto& e : *list)
            if (e != nullptr) {
                e->set_effectFactor(factor);
                e->set_colorFactor(factor);
            }
}

}  // namespace SenmorGame
