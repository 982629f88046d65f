#pragma once
// Test helpers of the effect components' tests.

#include <stdexcept>

namespace testsupport {

// The object a lookup found; a missing one fails the test with an exception.
template <class T>
T& Need(T* found) {
    if (found == nullptr) throw std::runtime_error("the looked-up object is missing");
    return *found;
}

}  // namespace testsupport
