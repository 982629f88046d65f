/*
 * Holds the one gyroscope object, built on the first Instance() call.
 */
#include "engine/input/Gyroscope.h"

namespace engine {

Gyroscope& Gyroscope::Instance() {
    static Gyroscope gyro;
    return gyro;
}

}  // namespace engine
