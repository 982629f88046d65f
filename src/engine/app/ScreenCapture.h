#pragma once
// Captures the screen to a PNG file in the persistent data folder. A headless
// player draws nothing, so the picture is the screen's size in black. The file
// name must be a plain name (no folders); anything else is refused with an
// error in the log. Main thread.

#include <string>

namespace engine {

class ScreenCapture {
public:
    // True when the file was written.
    static bool CaptureScreenshot(const std::string& fileName);
};

}  // namespace engine
