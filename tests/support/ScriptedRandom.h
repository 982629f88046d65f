#pragma once
// A random source for tests: hands out the scripted values in order, and fails
// the running test when a value falls outside the range asked for (or when the
// script runs out). Install it with `engine::Random::Scope`.

#include <deque>
#include <variant>

#include <gtest/gtest.h>

#include "engine/random/Random.h"

namespace testsupport {

class ScriptedRandom final : public engine::RandomGenerator {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> ints) { Ints(ints); }

    ScriptedRandom& Ints(std::initializer_list<int> values) {
        for (int v : values) values_.emplace_back(v);
        return *this;
    }
    ScriptedRandom& Floats(std::initializer_list<float> values) {
        for (float v : values) values_.emplace_back(v);
        return *this;
    }
    std::size_t Left() const { return values_.size(); }
    int Draws() const { return draws_; }

    int Range(int min, int max) override {
        ++draws_;
        if (values_.empty() || !std::holds_alternative<int>(values_.front())) {
            ADD_FAILURE() << "scripted random: no int left for Range(" << min << ", " << max << ")";
            return min;
        }
        const int v = std::get<int>(values_.front());
        values_.pop_front();
        if (v < min || v >= max)
            ADD_FAILURE() << "scripted random: " << v << " is outside Range(" << min << ", " << max << ")";
        return v;
    }

    float Range(float min, float max) override {
        ++draws_;
        if (values_.empty() || !std::holds_alternative<float>(values_.front())) {
            ADD_FAILURE() << "scripted random: no float left for Range(" << min << ", " << max << ")";
            return min;
        }
        const float v = std::get<float>(values_.front());
        values_.pop_front();
        if (v < min || v > max)
            ADD_FAILURE() << "scripted random: " << v << " is outside Range(" << min << ", " << max << ")";
        return v;
    }

private:
    std::deque<std::variant<int, float>> values_;
    int draws_ = 0;
};

}  // namespace testsupport
