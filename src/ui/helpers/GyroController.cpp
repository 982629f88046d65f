/*
 * Turns the object by the gyroscope's attitude, measured against a stored calibration and camera
 * base. Awake switches the sensor on before Start attaches the controller, which captures those
 * references. Update then combines them with the current attitude and eases the object toward the
 * result, while OnGUI lets a user redo each step by hand.
 */
#include "ui/helpers/GyroController.h"

#include <cmath>
#include <string>

#include "engine/app/GUI.h"
#include "engine/app/Screen.h"
#include "engine/input/Gyroscope.h"
#include "engine/math/Convert.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/values/ValueText.h"

namespace {

// An angle cut toward zero to one decimal.
float OneDecimal(float degrees) {
    // For example, 12.37 becomes 123.7, then 123, then 12.3.
    return static_cast<float>(engine::convert::ToInt(degrees * 10.0f)) * 0.1f;
}

std::string Text(engine::Quaternion q) {
    std::string s = "(";
    for (float v : {q.x, q.y, q.z, q.w}) {
        if (s.size() > 1) s += ", ";
        Ostrel::Framework::ValueText::Append(s, v);
    }
    return s + ")";
}

// Keeps the turn about the vertical axis and drops pitch and roll.
engine::Quaternion YawOnly(engine::Quaternion q) {
    return engine::Quaternion::Euler(0.0f, q.eulerAngles().y, 0.0f);
}

}  // namespace

void GyroController::Awake() {
    engine::Gyroscope::Instance().set_enabled(true);
}

// The base orientation and the calibration both feed the reference rotation, so it is final only
// after both are set. The camera base is taken from the object's present yaw, so attaching again
// continues from where it faces.
void GyroController::AttachGyro() {
    gyroEnabled = true;
    ResetBaseOrientation();
    UpdateCalibration(true);
    UpdateCameraBaseRotation(true);
    RecalculateReferenceRotation();
}

// Mirrors the rotation along z, to change between right-handed and left-handed axes. Negating z
// and w is the same rotation as negating x and y, since a quaternion and its negative are equal as
// rotations.
engine::Quaternion GyroController::ConvertRotation(engine::Quaternion q) {
    return engine::Quaternion(q.x, q.y, -q.z, -q.w);
}

engine::Quaternion GyroController::GetRotFix() const {
    switch (engine::Screen::orientation()) {
        case engine::ScreenOrientation::LandscapeLeft:
            return landscapeLeft;
        case engine::ScreenOrientation::LandscapeRight:
            return landscapeRight;
        case engine::ScreenOrientation::PortraitUpsideDown:
            return upsideDown;
        default:
            return engine::Quaternion::identity();
    }
}

// Storing the inverse makes the present attitude the neutral one. With onlyHorizontal just its yaw
// is cancelled, so the device's tilt still counts.
void GyroController::UpdateCalibration(bool onlyHorizontal) {
    const engine::Quaternion attitude = ConvertRotation(engine::Gyroscope::Instance().attitude());
    calibration = onlyHorizontal ? engine::Quaternion::Inverse(YawOnly(attitude))
                                 : engine::Quaternion::Inverse(attitude);
    RecalculateReferenceRotation();
}

void GyroController::UpdateCameraBaseRotation(bool onlyHorizontal) {
    const engine::Quaternion rotation = transform()->rotation();
    cameraBase = onlyHorizontal ? YawOnly(rotation) : rotation;
}

void GyroController::ResetBaseOrientation() {
    baseOrientationRotationFix = GetRotFix();
    baseOrientation = baseOrientationRotationFix * baseIdentity;
    RecalculateReferenceRotation();
}

// Must run again whenever baseOrientation or calibration changes, since Update reads only this
// product.
void GyroController::RecalculateReferenceRotation() {
    referanceRotation =
        engine::Quaternion::Inverse(baseOrientation) * engine::Quaternion::Inverse(calibration);
}

void GyroController::Update() {
    if (!gyroEnabled) return;
    engine::Gyroscope& gyro = engine::Gyroscope::Instance();
    const engine::Vector3 rate = gyro.rotationRateUnbiased();
    // Rotation about z alone does not pass. Written as a negated test, it also returns when the
    // rates are NaN.
    if (!(std::fabs(rate.x) > 0.001f || std::fabs(rate.y) > 0.001f)) return;
    const engine::Vector3 e = gyro.attitude().eulerAngles();
    const engine::Quaternion attitude =
        engine::Quaternion::Euler(OneDecimal(e.x), OneDecimal(e.y), OneDecimal(e.z));
    // Quaternion products depend on their order. The screen fix is read afresh here, so a change
    // of screen orientation counts at once, while the one inside baseOrientation stays until
    // ResetBaseOrientation.
    target_qt = cameraBase * (ConvertRotation(referanceRotation * attitude) * GetRotFix());
    // Each update covers a share of the angle left: at 0.2, 10 degrees become 8, then 6.4.
    transform()->set_rotation(
        engine::Quaternion::Slerp(transform()->rotation(), target_qt, lowPassFilterFactor));
}

void GyroController::OnGUI() {
    if (!debug) return;
    engine::GUIStyle style;
    // Both lambdas share y and move it down, so the order of the calls is the layout: five labels
    // of 30 from 10 put the first button at 160.
    float y = 10.0f;
    auto label = [&](const std::string& text) {
        engine::GUI::Label(engine::Rect(10.0f, y, 500.0f, 30.0f), text, style);
        y += 30.0f;
    };
    auto button = [&](const std::string& text) {
        const bool pressed = engine::GUI::Button(engine::Rect(10.0f, y, 500.0f, 40.0f), text, style);
        y += 45.0f;
        return pressed;
    };
    label("Orientation: " + std::to_string(static_cast<int>(engine::Screen::orientation())));
    label("Calibration: " + Text(calibration));
    label("Camera base: " + Text(cameraBase));
    label("Input.gyro.attitude: " + Text(engine::Gyroscope::Instance().attitude()));
    label("transform.rotation: " + Text(transform()->rotation()));
    engine::Gyroscope& gyro = engine::Gyroscope::Instance();
    if (button(std::string("On/off gyro: ") + (gyro.enabled() ? "True" : "False")))
        gyro.set_enabled(!gyro.enabled());
    // Switching on goes through AttachGyro, not just the flag, so the references are captured
    // anew.
    if (button(std::string("On/off gyro controller: ") + (gyroEnabled ? "True" : "False"))) {
        if (gyroEnabled)
            DetachGyro();
        else
            AttachGyro();
    }
    if (button("Update gyro calibration (Horizontal only)")) UpdateCalibration(true);
    if (button("Update camera base rotation (Horizontal only)")) UpdateCameraBaseRotation(true);
    if (button("Reset base orientation")) ResetBaseOrientation();
    if (button("Reset camera rotation")) transform()->set_rotation(engine::Quaternion::identity());
}
