/*
 * Draws from a flat list: after Put(5, 3) and Put(9, 1) it holds 5, 5, 5, 9, so 5 comes up three
 * times in four.
 */
#include "framework/util/WeightRandom.h"

#include <stdexcept>

#include "framework/util/RandomSource.h"

namespace Ostrel::Framework {

void WeightRandom::Put(int value, int weight) {
    if (weight <= 0) return;
    values_.insert(values_.end(), static_cast<std::size_t>(weight), value);
}

void WeightRandom::Reset() {
    values_.clear();
}

int WeightRandom::Random() const {
    // Index requires a count above 0.
    if (values_.empty()) throw std::logic_error("WeightRandom.Random: no value has been put");
    return values_[RandomSource::Index(values_.size())];
}

}  // namespace Ostrel::Framework
