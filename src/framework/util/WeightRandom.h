#pragma once
// A weighted random pick: each value is put as many times as its weight, and a
// draw takes one entry uniformly.

#include <vector>

namespace Ostrel::Framework {

class WeightRandom {
public:
    // Appends `value` `weight` times; nothing when `weight` is 0 or less.
    void Put(int value, int weight);
    void Reset();
    // One entry drawn uniformly; with nothing put, throws std::logic_error.
    int Random() const;

    const std::vector<int>& values() const { return values_; }

private:
    std::vector<int> values_;
};

}  // namespace Ostrel::Framework
