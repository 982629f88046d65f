/*
 * Gives static access to work that needs a live object in the scene. The image functions look up
 * the current HeadImagePro on each call and pass their arguments on, while the screenshot function
 * drives the UI camera itself and puts back the render state it changed. Missing objects are
 * reported by exceptions.
 */
#include "ui/media/PlatformsUtils.h"

#include <stdexcept>

#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "frame/util/Util.h"

namespace DravikGame {

namespace {
// The instance is looked up anew for each call, so a replaced component is picked up; do not keep
// the reference.
HeadImagePro& RequireInstance() {
    HeadImagePro* instance = HeadImagePro::Instance();
    if (instance == nullptr) throw std::runtime_error("PlatformsUtils: there is no HeadImagePro");
    return *instance;
}
}  // namespace

void PlatformsUtils::SelectImgFromAlbum(int maxSize, const std::string& Url, const std::string& uid,
                                        HeadImagePro::CallBack callback) {
    RequireInstance().SelectImgFromAlbum(maxSize, Url, uid, std::move(callback));
}

void PlatformsUtils::SelectImgFrom(const engine::SpritePtr& sprite, const std::string& Url,
                                   const std::string& uid, HeadImagePro::CallBack callback) {
    RequireInstance().SelectImgFrom(sprite, Url, uid, std::move(callback));
}

void PlatformsUtils::DowloadImgFromServer(int maxSize, const std::string& Url,
                                          HeadImagePro::CallBack callback) {
    RequireInstance().DownloadImgFromServer(maxSize, Url, std::move(callback));
}

std::string PlatformsUtils::JieTuPath() {
    engine::GameObject* cameraObject = engine::GameObject::Find("Global_UI/UICamera");
    engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (camera == nullptr)
        throw std::runtime_error("PlatformsUtils.JieTuPath: there is no UI camera (Global_UI/UICamera)");
    const int width = engine::Screen::width(), height = engine::Screen::height();
    auto target = std::make_shared<engine::RenderTexture>(width, height, 0);
    // Remembered so that the camera can go back to drawing where it drew before.
    const auto previousTarget = camera->targetTexture();
    camera->set_targetTexture(target);
    camera->Render();
    const auto previousActive = engine::RenderTexture::active();
    // ReadPixels takes its pixels from the active render texture, so the target must be active,
    // and already rendered into, before the read.
    engine::RenderTexture::set_active(target);
    engine::Texture2D shot(width, height);
    shot.ReadPixels(0, 0, width, height, 0, 0);
    shot.Apply();
    // Both settings are restored before the file is written, so a failed write leaves the
    // rendering as it was.
    camera->set_targetTexture(previousTarget);
    engine::RenderTexture::set_active(previousActive);
    const std::string path = Util::DataPath() + "Screenshot.png";
    std::string error;
    if (!engine::File::WriteAllBytes(path, shot.EncodeToPNG(), &error))
        throw std::runtime_error("PlatformsUtils.JieTuPath: " + error);
    return path;
}

}  // namespace DravikGame
