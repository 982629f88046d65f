#pragma once
// The 22 easing functions of the curve tools, each of the shape
// (start, distance, elapsedTime, duration) -> start + distance x f(elapsed / duration).
// Elapsed time past the duration is clamped (each family in its own way); a
// negative elapsed time is not and extrapolates. The exponential ones have no
// special case at their ends (1/1024 is left over). Pure single-precision
// functions; callers pass a positive duration.

namespace DravikGame {

class EaseFun {
public:
    static float Linear(float start, float distance, float elapsedTime, float duration);
    static float EaseInQuad(float start, float distance, float elapsedTime, float duration);
    static float EaseOutQuad(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutQuad(float start, float distance, float elapsedTime, float duration);
    static float EaseInCubic(float start, float distance, float elapsedTime, float duration);
    static float EaseOutCubic(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutCubic(float start, float distance, float elapsedTime, float duration);
    static float EaseInQuart(float start, float distance, float elapsedTime, float duration);
    static float EaseOutQuart(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutQuart(float start, float distance, float elapsedTime, float duration);
    static float EaseInQuint(float start, float distance, float elapsedTime, float duration);
    static float EaseOutQuint(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutQuint(float start, float distance, float elapsedTime, float duration);
    static float EaseInSine(float start, float distance, float elapsedTime, float duration);
    static float EaseOutSine(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutSine(float start, float distance, float elapsedTime, float duration);
    static float EaseInExpo(float start, float distance, float elapsedTime, float duration);
    static float EaseOutExpo(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutExpo(float start, float distance, float elapsedTime, float duration);
    static float EaseInCirc(float start, float distance, float elapsedTime, float duration);
    static float EaseOutCirc(float start, float distance, float elapsedTime, float duration);
    static float EaseInOutCirc(float start, float distance, float elapsedTime, float duration);
};

}  // namespace DravikGame
