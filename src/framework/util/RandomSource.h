#pragma once
// Where the framework's random draws come from. By default one generator
// seeded once from the system's random device; tests install a generator with
// a fixed seed for repeatable draws. Main thread only.

#include <cstddef>
#include <cstdint>
#include <random>

namespace Ostrel::Framework {

class RandomSource {
public:
    // A uniform int from `low` to `high`, both included; `low` must not be
    // above `high` (the callers check and report).
    static int Between(int low, int high);
    // A uniform index below `count`, which must not be 0.
    static std::size_t Index(std::size_t count);

    // Draws come from a generator seeded with `seed` while this lives; the
    // previous source is restored afterwards.
    class Seeded {
    public:
        explicit Seeded(std::uint64_t seed);
        ~Seeded();
        Seeded(const Seeded&) = delete;
        Seeded& operator=(const Seeded&) = delete;

    private:
        std::mt19937_64 generator_;
        std::mt19937_64* previous_;
    };

private:
    static std::mt19937_64*& Current();
};

}  // namespace Ostrel::Framework
