#pragma once
// A value for a progress bar, 0..1, stepped once per frame by the progress
// factory while it is registered there.

namespace App {

class IProgress {
public:
    virtual ~IProgress() = default;
    virtual float GetProgress() = 0;
    virtual void SetProgress(float value) = 0;
    // One step.
    virtual void FixedUpdate() = 0;
    virtual void Dispose() = 0;
};

}  // namespace App
