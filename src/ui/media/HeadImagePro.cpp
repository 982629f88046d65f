#include "ui/media/HeadImagePro.h"

#include <utility>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/math/Convert.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/sdk/device/PhotoAlbum.h"
#include "engine/time/DateTime.h"
#include "engine/web/WWWForm.h"
#include "engine/web/WebRequest.h"
#include "frame/util/Util.h"

namespace DravikGame {

namespace {

// Releases a request when the routine ends, however it ends (also when it is stopped while waiting).
struct ReleaseOnExit {
    engine::WebRequest::Ptr request;
    ~ReleaseOnExit() {
        if (request) request->Dispose();
    }
};

// A readable copy of a texture made on the graphics side, so that a non-readable one can be encoded.
engine::Texture2DPtr ReadableCopy(const engine::Texture2D& texture) {
    const int w = texture.width(), h = texture.height();
    auto temporary = engine::RenderTexture::GetTemporary(w, h, 0);
    engine::Graphics::Blit(&texture, temporary.get());
    const auto previous = engine::RenderTexture::active();
    engine::RenderTexture::set_active(temporary);
    auto converted = std::make_shared<engine::Texture2D>(w, h);
    converted->ReadPixels(0, 0, w, h, 0, 0);
    converted->Apply();
    engine::RenderTexture::set_active(previous);
    engine::RenderTexture::ReleaseTemporary(temporary);
    return converted;
}

}  // namespace

void HeadImagePro::SelectImgFromAlbum(int maxSize, const std::string& Url, const std::string& uid,
                                      CallBack callBack) {
    engine::Ref<HeadImagePro> self(this);
    engine::sdk::PhotoAlbum::Current()->PickImage(
        "image/*", "", [self, maxSize, Url, uid, callBack](std::optional<std::string> path) {
            if (!path) {
                Util::Log("路径为空");
                return;
            }
            HeadImagePro* me = self.Get();
            if (me == nullptr) return;
            auto texture = engine::sdk::PhotoAlbum::LoadImageAtPath(*path, maxSize);
            if (!texture) return;
            me->StartCoroutine(me->UpLoadImage(std::move(texture), Url, uid, callBack));
        });
}

void HeadImagePro::SelectImgFrom(const engine::SpritePtr& sprite, const std::string& PostUrl,
                                 const std::string& uid, CallBack callBack) {
    if (!sprite) return;
    const engine::Rect r = sprite->rect();
    const int x = engine::convert::ToInt(r.x), y = engine::convert::ToInt(r.y);
    const int w = engine::convert::ToInt(r.width), h = engine::convert::ToInt(r.height);
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    texture->SetPixels(0, 0, w, h, sprite->texture()->GetPixels(x, y, w, h));
    texture->Apply();
    StartCoroutine(UpLoadImage(std::move(texture), PostUrl, uid, std::move(callBack)));
}

void HeadImagePro::DownloadImgFromServer(int maxSize, const std::string& Url, CallBack callBack) {
    if (Url.empty() || maxSize <= 0) {
        Util::Log("参数错误");
        return;
    }
    StartCoroutine(DownLoadImage(maxSize, Url, std::move(callBack)));
}

engine::Routine HeadImagePro::UpLoadImage(engine::Texture2DPtr texture, std::string PostUrl, std::string uid,
                                          CallBack callBack) {
    co_yield engine::WaitForEndOfFrame{};
    engine::Texture2DPtr converted = ReadableCopy(*texture);
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height()));
    engine::SpritePtr sprite = engine::Sprite::Create(texture, whole, {0.0f, 0.0f});
    Util::Log("URL:" + PostUrl + "UID:" + uid);
    engine::WWWForm form;
    form.AddField("uid", uid);
    form.AddBinaryData("file", converted->EncodeToPNG(),
                       engine::DateTime::Now().ToString("yyyyMMddHHmmss") + ".png", "image/png");
    ReleaseOnExit release{engine::WebRequest::Post(PostUrl, form)};
    release.request->SendWebRequest();
    co_yield release.request;
    if (release.request->isNetworkError() || release.request->isHttpError()) {
        if (callBack) {
            Util::Log("上传有问题");
            callBack(false, "", sprite);
        }
    } else if (callBack) {
        Util::Log("上传没有问题");
        callBack(true, release.request->downloadHandler()->text(), sprite);
    }
}

engine::Routine HeadImagePro::DownLoadImage(int, std::string Url, CallBack callBack) {
    co_yield engine::WaitForEndOfFrame{};
    ReleaseOnExit release{engine::WebRequest::GetTexture(Url, false)};
    release.request->SendWebRequest();
    co_yield release.request;
    if (release.request->isNetworkError() || release.request->isHttpError() || !release.request->texture()) {
        if (callBack) callBack(false, "", nullptr);
        co_return;
    }
    if (!callBack) co_return;
    engine::Texture2DPtr texture = release.request->texture();
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height()));
    callBack(true, release.request->downloadHandler()->text(),
             engine::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}));
}

}  // namespace DravikGame
