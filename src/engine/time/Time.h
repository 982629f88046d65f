#pragma once
// Frame time, as scripts read it. Set by the player loop at the start of each
// frame (and of each fixed step); read anywhere on the main thread.
//   deltaTime          seconds of game time since the last frame: the real frame
//                      time, capped at maximumDeltaTime, times timeScale; inside
//                      FixedUpdate it is fixedDeltaTime
//   unscaledDeltaTime  the real frame time
//   time / unscaledTime  sums of the above since start (inside FixedUpdate,
//                      time is fixedTime, the time of the current fixed step)
//   realtimeSinceStartup  the clock, read when asked
//   frameCount         frames begun so far (1 in the first frame)

namespace engine {

class Clock;
class PlayerLoop;

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // At least 0.0001; smaller values are raised to that.
    static void set_fixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void set_maximumDeltaTime(float seconds);
    static float timeScale();
    // 0..100; other values are reported and ignored.
    static void set_timeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float fixedTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static bool inFixedTimeStep();
    // Whether a time `due` (set as a time plus a delay) has come at `now`.
    // Compared at the single precision scripts see, so 0.05 s of 0.01 s frames
    // is reached on the fifth frame, not lost to rounding.
    static bool Reached(double now, double due) { return static_cast<float>(now) >= static_cast<float>(due); }

private:
    friend class PlayerLoop;
    // Everything above, as one value: a loop made while another one runs keeps
    // the other's and puts it back when it goes.
    struct State {
        const Clock* clock = nullptr;
        double startReal = 0.0;
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double deltaTime = 0.0;
        double unscaledDeltaTime = 0.0;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        float timeScale = 1.0f;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    static State state_;
    static State Saved();
    static void Restore(const State& state);
    // Fresh state for a new loop: time 0, frame 0, default settings.
    static void Reset(const Clock* clock);
    static void BeginFrame(double unscaledDelta);
    // Whether another fixed step is due; if so, enters it.
    static bool BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
