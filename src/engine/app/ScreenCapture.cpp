/*
 * Writes a blank picture of the screen's size as a PNG under the persistent data path. Bad names,
 * failed writes and standard exceptions all end as a logged error and false.
 */
#include "engine/app/ScreenCapture.h"

#include <algorithm>
#include <exception>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/io/SafePath.h"

namespace engine {

bool ScreenCapture::CaptureScreenshot(const std::string& fileName) {
    // Both separators are refused on every platform; the join must succeed as well.
    const bool plain = !fileName.empty() && fileName.find_first_of("/\\") == std::string::npos;
    const auto joined = SafePath::Join(Application::persistentDataPath(), fileName);
    if (!plain || !joined) {
        Debug::LogError("CaptureScreenshot: not a plain file name: " + fileName);
        return false;
    }
    try {
        // Screen accepts any size, so each side is raised to at least 1: 0 by 1920 becomes 1 by
        // 1920.
        Texture2D picture(std::max(1, Screen::width()), std::max(1, Screen::height()));
        const auto png = picture.EncodeToPNG();
        std::string error;
        if (!File::WriteAllBytes(joined.path(), png, &error)) {
            Debug::LogError("CaptureScreenshot: " + error);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("CaptureScreenshot: ") + e.what());
        return false;
    }
}

}  // namespace engine
