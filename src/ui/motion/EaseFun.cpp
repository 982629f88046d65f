#include "ui/motion/EaseFun.h"

#include <cmath>

namespace DravikGame {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;

// The clamped fractions of the polynomial and circular families.
float In(float t, float d) {
    return t > d ? 1.0f : t / d;
}
float Out(float t, float d) {
    return t > d ? 0.0f : t / d - 1.0f;
}
float InOut(float t, float d) {
    return t > d ? 2.0f : t / (d / 2.0f);
}
// Linear, sine and exponential: the elapsed time capped at the duration.
float Capped(float t, float d) {
    return t < d ? t : d;
}

}  // namespace

float EaseFun::Linear(float b, float c, float t, float d) {
    return c * Capped(t, d) / d + b;
}

float EaseFun::EaseInQuad(float b, float c, float t, float d) {
    const float u = In(t, d);
    return c * u * u + b;
}
float EaseFun::EaseOutQuad(float b, float c, float t, float d) {
    const float u = In(t, d);
    return b - c * u * (u - 2.0f);
}
float EaseFun::EaseInOutQuad(float b, float c, float t, float d) {
    const float w = InOut(t, d);
    if (w < 1.0f) return c / 2.0f * w * w + b;
    const float x = w - 1.0f;
    return -c / 2.0f * (x * (x - 2.0f) - 1.0f) + b;
}

float EaseFun::EaseInCubic(float b, float c, float t, float d) {
    const float u = In(t, d);
    return c * u * u * u + b;
}
float EaseFun::EaseOutCubic(float b, float c, float t, float d) {
    const float v = Out(t, d);
    return c * (v * v * v + 1.0f) + b;
}
float EaseFun::EaseInOutCubic(float b, float c, float t, float d) {
    const float w = InOut(t, d);
    if (w < 1.0f) return c / 2.0f * w * w * w + b;
    const float x = w - 2.0f;
    return c / 2.0f * (x * x * x + 2.0f) + b;
}

float EaseFun::EaseInQuart(float b, float c, float t, float d) {
    const float u = In(t, d);
    return c * u * u * u * u + b;
}
float EaseFun::EaseOutQuart(float b, float c, float t, float d) {
    const float v = Out(t, d);
    return b - c * (v * v * v * v - 1.0f);
}
float EaseFun::EaseInOutQuart(float b, float c, float t, float d) {
    const float w = InOut(t, d);
    if (w < 1.0f) return c / 2.0f * w * w * w * w + b;
    const float x = w - 2.0f;
    return -c / 2.0f * (x * x * x * x - 2.0f) + b;
}

float EaseFun::EaseInQuint(float b, float c, float t, float d) {
    const float u = In(t, d);
    return c * u * u * u * u * u + b;
}
float EaseFun::EaseOutQuint(float b, float c, float t, float d) {
    const float v = Out(t, d);
    return c * (v * v * v * v * v + 1.0f) + b;
}
float EaseFun::EaseInOutQuint(float b, float c, float t, float d) {
    const float w = InOut(t, d);
    if (w < 1.0f) return c / 2.0f * w * w * w * w * w + b;
    const float x = w - 2.0f;
    return c / 2.0f * (x * x * x * x * x + 2.0f) + b;
}

float EaseFun::EaseInSine(float b, float c, float t, float d) {
    return c - c * std::cos(Capped(t, d) / d * kHalfPi) + b;
}
float EaseFun::EaseOutSine(float b, float c, float t, float d) {
    return c * std::sin(Capped(t, d) / d * kHalfPi) + b;
}
float EaseFun::EaseInOutSine(float b, float c, float t, float d) {
    return -c / 2.0f * (std::cos(Capped(t, d) * kPi / d) - 1.0f) + b;
}

float EaseFun::EaseInExpo(float b, float c, float t, float d) {
    return c * std::pow(2.0f, 10.0f * (Capped(t, d) / d - 1.0f)) + b;
}
float EaseFun::EaseOutExpo(float b, float c, float t, float d) {
    return c * (1.0f - std::pow(2.0f, -10.0f * Capped(t, d) / d)) + b;
}
float EaseFun::EaseInOutExpo(float b, float c, float t, float d) {
    const float w = InOut(t, d);
    if (w < 1.0f) return c / 2.0f * std::pow(2.0f, 10.0f * (w - 1.0f)) + b;
    return c / 2.0f * (2.0f - std::pow(2.0f, -10.0f * (w - 1.0f))) + b;
}

float EaseFun::EaseInCirc(float b, float c, float t, float d) {
    const float u = In(t, d);
    return -c * (std::sqrt(1.0f - u * u) - 1.0f) + b;
}
float EaseFun::EaseOutCirc(float b, float c, float t, float d) {
    const float v = Out(t, d);
    return c * std::sqrt(1.0f - v * v) + b;
}
float EaseFun::EaseInOutCirc(float b, float c, float t, float d) {
    const float w = InOut(t, d);
    if (w < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - w * w) - 1.0f) + b;
    const float x = w - 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - x * x) + 1.0f) + b;
}

}  // namespace DravikGame
