#include "engine/random/Random.h"

#include <utility>

namespace engine {

int SeededRandom::Range(int min, int max) {
    std::uniform_int_distribution<long long> pick(min, static_cast<long long>(max) - 1);
    return static_cast<int>(pick(generator_));
}

float SeededRandom::Range(float min, float max) {
    // Both ends included: draw on a grid of 2^24 steps from min to max.
    std::uniform_int_distribution<std::uint32_t> pick(0, 1u << 24);
    const float t = static_cast<float>(pick(generator_)) / static_cast<float>(1u << 24);
    const float result = min + (max - min) * t;
    return result > max ? max : (result < min ? min : result);
}

namespace {

SeededRandom& DefaultGenerator() {
    static SeededRandom generator{std::random_device{}()};
    return generator;
}

}  // namespace

RandomGenerator*& Random::Current() {
    static RandomGenerator* current = &DefaultGenerator();
    return current;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return Current()->Range(min, max);
}

float Random::Range(float min, float max) {
    if (min != min || max != max) return min;
    if (min > max) std::swap(min, max);
    if (min == max) return min;
    return Current()->Range(min, max);
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

void Random::InitState(std::uint64_t seed) {
    DefaultGenerator() = SeededRandom(seed);
}

Random::Scope::Scope(RandomGenerator& generator) : previous_(Current()) {
    Current() = &generator;
}

Random::Scope::~Scope() {
    Current() = previous_;
}

}  // namespace engine
