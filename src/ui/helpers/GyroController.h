#pragma once
// Turns its object (a camera) with the device's gyroscope: while enabled, and
// only when the unbiased rotation rate exceeds 0.001 on x or y, the object
// turns toward camera base x converted reference attitude x rotation fix by
// spherical interpolation with `lowPassFilterFactor`. The attitude's Euler
// angles are cut to one decimal toward zero first. Without a gyroscope (the
// default device) it never turns. OnGUI draws its calibration panel through
// the immediate-mode GUI; nothing in the app uses the controller.

#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"

class GyroController : public engine::Behaviour {
public:
    bool gyroEnabled = true;
    engine::Quaternion baseIdentity = engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
    engine::Quaternion landscapeRight = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    engine::Quaternion landscapeLeft = engine::Quaternion::Euler(0.0f, 0.0f, -90.0f);
    engine::Quaternion upsideDown = engine::Quaternion::Euler(0.0f, 0.0f, 180.0f);
    engine::Quaternion cameraBase;
    engine::Quaternion calibration;
    engine::Quaternion baseOrientation = engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
    engine::Quaternion baseOrientationRotationFix;
    engine::Quaternion referanceRotation;
    engine::Quaternion target_qt;
    bool debug = true;
    float sensitivity = 1.0f;
    static inline float lowPassFilterFactor = 0.2f;

    void AttachGyro();
    void DetachGyro() { gyroEnabled = false; }
    void UpdateCalibration(bool onlyHorizontal);
    void UpdateCameraBaseRotation(bool onlyHorizontal);
    void ResetBaseOrientation();
    void OnGUI();

protected:
    void Awake() override;
    void Start() override { AttachGyro(); }
    void Update() override;

private:
    static engine::Quaternion ConvertRotation(engine::Quaternion q);
    engine::Quaternion GetRotFix() const;
    void RecalculateReferenceRotation();
};
