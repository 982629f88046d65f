#pragma once
// The one random source of the games and widgets, with the engine's ranges:
// - `Range(int min, int max)` excludes `max`, and gives `min` when the range is
//   empty (max <= min);
// - `Range(float min, float max)` includes both ends (min > max gives a value
//   between them, as the engine does);
// - `value` is a float from 0 to 1, both included.
// Draws come from the installed `RandomGenerator`; by default one seeded once
// from the system's random device. `Random::Scope` installs another one (a
// seeded generator, or a scripted one in tests) while it lives. Main thread
// only.

#include <cstdint>
#include <memory>
#include <random>

namespace engine {

class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;
    // Only called with min < max.
    virtual int Range(int min, int max) = 0;
    // Only called with min <= max.
    virtual float Range(float min, float max) = 0;
};

// A generator with a fixed seed: the same draws for the same seed.
class SeededRandom final : public RandomGenerator {
public:
    explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::mt19937_64 generator_;
};

class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();

    // Seeds the default generator (`Random.InitState`).
    static void InitState(std::uint64_t seed);

    // Installs `generator` while this lives; the previous one is restored.
    class Scope {
    public:
        explicit Scope(RandomGenerator& generator);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RandomGenerator* previous_;
    };

private:
    static RandomGenerator*& Current();
};

}  // namespace engine
