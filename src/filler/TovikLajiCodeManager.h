#pragma once
// Creates one instance of every filler class and calls its combining method
// with fixed arguments; the results are dropped. Nothing in the app calls it.

namespace KxFramework {

class TovikLajiCodeManager {
public:
    TovikLajiCodeManager() = default;
    static void CallAllGarbageCode();
};

}  // namespace KxFramework
