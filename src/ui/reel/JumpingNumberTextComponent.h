#pragma once
// A number (or any short text) shown one character per text element, which
// changes by rolling each changed character vertically: the old character
// slides out of its cell while the new one slides in from the other side, the
// changes staggered one after another. Slot 0 is the trailing (rightmost)
// cell, slot n - 1 the leading one; every shown cell has a hidden partner in
// `_unactiveNumbers` that waits as the incoming side of a roll, and a roll
// swaps the two, so the element that rolled in is the shown one afterwards.
//
// Each update writes the characters at once and lays the cells out by their
// measured widths at the end of the frame (one layout routine at a time: an
// update stops the previous one). Configured on a template; not bound to Lua.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/routine/Coroutine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UIEffect.h"

namespace SenmorGame {

class JumpingNumberTextComponent : public engine::Behaviour {
public:
    enum class AlignMode { Center = 0, Left = 1, Right = 2 };

    std::vector<engine::Ref<engine::Text>> _numbers;
    std::vector<engine::Ref<engine::Text>> _unactiveNumbers;
    std::vector<engine::Ref<engine::UIEffect>> _numbersUIEffects;
    std::vector<engine::Ref<engine::UIEffect>> _unactiveNumbersUIEffects;
    float _rollingDuration = 0.05f;
    float _rollingDurationSecondText = 0.1f;
    // Only the sign counts: above 0 characters roll upward, else downward.
    int _speed = 1;
    float _delay = 0.008f;
    // Its height is the roll distance.
    engine::Vector2 _numberSize;
    int _curNumber = 0;
    int _fromNumber = 0;
    int _toNumber = 0;
    std::map<int, engine::TweenPtr> _tweenerfadeout;
    std::map<int, engine::TweenPtr> _tweenerfadein;
    bool _isJumping = false;
    std::function<void()> OnComplete;
    AlignMode alignMode = AlignMode::Left;
    float containerWidth = 0.0f;
    engine::Coroutine currentCoroutine;

    void SetNumber(std::string_view v, bool isTween);
    void SetNumberCenterAlign(std::string_view v, bool isTween);
    void SetNumberLeftAlign(std::string_view v, bool isTween);
    void SetNumberRightAlign(std::string_view v, bool isTween);
    // Grey (both factors 0) or normal (both 1) on every collected effect.
    void SetGrey(bool flag);

    float rollingDuration() const { return _rollingDuration; }
    void set_rollingDuration(float v) { _rollingDuration = v; }

    void TavrelFadeout(int index, engine::Text* text, float endValue, float duration, float delay);
    void TavrelFadein(int index, engine::Text* text, float endValue, float duration, float delay);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Writes v's characters into the target cells: the leading ones (Center,
    // Left) or the trailing ones (Right), then starts the layout routine.
    void Fill(std::string_view v, bool isTween, AlignMode mode);
    engine::Routine Layout(AlignMode mode, bool isTween);
    void LayoutCenterOrLeft(bool center, bool isTween);
    void LayoutRight(bool isTween);
    void Roll(bool leadingFirst);
    // Hidden cell k gets ready for a roll: old tweens of a changed slot end,
    // the hidden cell waits one cell off its place, the shown one sits on it.
    void PrepareSlot(int k, float offset);
    float RollOffset() const;
    engine::TweenPtr RollTween(engine::Text* text, float endValue, float duration, float delay);
};

}  // namespace SenmorGame
