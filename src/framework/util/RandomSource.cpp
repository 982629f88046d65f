/*
 * Routes every draw through one static pointer to the generator in use, which Seeded swaps and
 * restores.
 */
#include "framework/util/RandomSource.h"

namespace Ostrel::Framework {

// Returns a reference to the pointer, so Seeded can redirect it.
std::mt19937_64*& RandomSource::Current() {
    static std::mt19937_64 system{std::random_device{}()};
    static std::mt19937_64* current = &system;
    return current;
}

int RandomSource::Between(int low, int high) {
    std::uniform_int_distribution<long long> pick(low, high);
    return static_cast<int>(pick(*Current()));
}

std::size_t RandomSource::Index(std::size_t count) {
    // The bounds are inclusive, hence count - 1.
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    return pick(*Current());
}

RandomSource::Seeded::Seeded(std::uint64_t seed) : generator_(seed), previous_(Current()) {
    Current() = &generator_;
}

// Nested Seeded objects must end in reverse order of creation, or Current() would point to a
// destroyed generator.
RandomSource::Seeded::~Seeded() {
    Current() = previous_;
}

}  // namespace Ostrel::Framework
