#pragma once
// The player's head image: picked from the device's photo album or taken from a
// sprite on screen, uploaded to an address the scripts give, and downloaded
// again. The component lives on the manager object "root" and makes itself the
// instance when it wakes; each request is its own routine on it and calls back
// at most once with (success, text, sprite). PlatformsUtils is the scripts'
// front to it.
//
// Upload body: a multipart form with the field "uid" and the file "file" (PNG
// bytes named by the local time "yyyyMMddHHmmss" + ".png", "image/png"). A
// picked image whose texture is not readable is copied through a temporary
// render target first, so that it can be encoded.

#include <functional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace DravikGame {

class HeadImagePro : public engine::Behaviour {
public:
    // (success, response text, sprite)
    using CallBack = std::function<void(bool, std::string, engine::SpritePtr)>;

    HeadImagePro() = default;
    // The component that woke last, or null.
    static HeadImagePro* Instance() { return _instance.Get(); }

    // Opens the album for one image ("image/*", empty title); the picked file, at most maxSize on
    // its longer side, is uploaded. No path: logs "路径为空" and never calls back; an unreadable
    // file does nothing more.
    void SelectImgFromAlbum(int maxSize, const std::string& Url, const std::string& uid, CallBack callBack);
    // Uploads a copy of the sprite's region of its texture (which must be readable); nothing
    // without a sprite.
    void SelectImgFrom(const engine::SpritePtr& sprite, const std::string& PostUrl, const std::string& uid,
                       CallBack callBack);
    // GETs the image and calls back with a centred sprite of it; an empty address or a maxSize
    // of 0 or less logs "参数错误" and never calls back.
    void DownloadImgFromServer(int maxSize, const std::string& Url, CallBack callBack);

    engine::Routine UpLoadImage(engine::Texture2DPtr texture, std::string PostUrl, std::string uid,
                                CallBack callBack);
    engine::Routine DownLoadImage(int maxSize, std::string Url, CallBack callBack);

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Ref<HeadImagePro> _instance;
};

}  // namespace DravikGame
