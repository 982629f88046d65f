#pragma once
// The device's gyroscope as settings. The default device has none: `supported`
// is false, and then enabling does nothing and the readings stay at rest.
// Tests (and a device port) install one with SetSupported and set readings.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Gyroscope {
public:
    static Gyroscope& Instance();  // Input.gyro

    bool enabled() const { return enabled_; }
    void set_enabled(bool on) { enabled_ = on && supported_; }
    Quaternion attitude() const { return enabled_ ? attitude_ : Quaternion::identity(); }
    Vector3 rotationRateUnbiased() const { return enabled_ ? rateUnbiased_ : Vector3::zero(); }

    bool supported() const { return supported_; }
    void SetSupported(bool yes) {
        supported_ = yes;
        if (!yes) enabled_ = false;
    }
    void SetReadings(Quaternion attitude, Vector3 rotationRateUnbiased) {
        attitude_ = attitude;
        rateUnbiased_ = rotationRateUnbiased;
    }
    void ResetToDefaults() { *this = Gyroscope(); }

private:
    bool supported_ = false;
    bool enabled_ = false;
    Quaternion attitude_ = Quaternion::identity();
    Vector3 rateUnbiased_;
};

}  // namespace engine
