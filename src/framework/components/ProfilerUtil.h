#pragma once
// The profiling facade. Samples are accepted and ignored.

namespace Ostrel::Framework {

class ProfilerUtil {
public:
    ProfilerUtil() = delete;

    static inline bool canSample = true;

    template <class... Args>
    static void M_startSample(const Args&... /*_args*/) {}
    static void M_endSample();
};

}  // namespace Ostrel::Framework
