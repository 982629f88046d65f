/*
 * Exposes the sprite manager to Lua as a class with instance methods and the head-image helpers as
 * static functions. Small converters turn a Lua function into the typed C++ callback that an
 * operation expects. Lambdas stand between script and C++ where the two signatures differ, because
 * of a Lua function or an optional argument; members whose signature already fits are bound by
 * pointer. Data goes in through these wrappers, and results come back to the script through the
 * wrapped function, not as return values, for all the loads.
 */
#include "ui/media/MediaLua.h"

#include <optional>
#include <string>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaFunction.h"
#include "brevin/engine/EngineValues.h"
#include "ui/media/PlatformsUtils.h"
#include "ui/media/SpriteManager.h"

namespace {

using DravikGame::SpriteManager;
using engine::GameObjectTemplate;
using engine::Image;
using engine::Sprite;
using engine::Texture2D;
using TexturePtr = std::shared_ptr<Texture2D>;
using SpriteP = std::shared_ptr<Sprite>;

// The delegate can be called long after the bound method has returned, when a load ends, but also
// before it returns, when the texture is still in the memory cache. Scripts have to cope with
// both.
SpriteManager::TextureCallback TextureFn(const brevin::LuaFunction& f) {
    return brevin::MakeDelegate<void(TexturePtr)>(f);
}
SpriteManager::SpriteCallback SpriteFn(const brevin::LuaFunction& f) {
    return brevin::MakeDelegate<void(SpriteP)>(f);
}

// A new overload or optional parameter in the manager does not reach the scripts by itself:
// default arguments are lost through a member pointer, so such members need a lambda here.
void RegisterSpriteManager(brevin::State& s) {
    brevin::Class<SpriteManager, DravikGame::Manager>(s, "DravikGame", "SpriteManager")
        .StaticProperty("RequestCountLimit", [] { return SpriteManager::RequestCountLimit; })
        .Method("IsNeedDownload", &SpriteManager::IsNeedDownload)
        .Method("TryGetDownloadedFilePath", &SpriteManager::TryGetDownloadedFilePath)
        .Method("Download", &SpriteManager::Download)
        .Method("GetTexture", [](SpriteManager& m, const std::string& p,
                                 brevin::LuaFunction f) { m.GetTexture(p, TextureFn(f)); })
        .Method("GetTextureFromResource",
                [](SpriteManager& m, const std::string& p, brevin::LuaFunction f) {
                    m.GetTextureFromResource(p, TextureFn(f));
                })
        .Method("GetTextureFromFile", [](SpriteManager& m, const std::string& p,
                                         brevin::LuaFunction f) { m.GetTextureFromFile(p, TextureFn(f)); })
        .Method("GetTextureFromFileUri",
                [](SpriteManager& m, const std::string& p, brevin::LuaFunction f) {
                    m.GetTextureFromFileUri(p, TextureFn(f));
                })
        .Method("GetTextureFromWebOrCache",
                [](SpriteManager& m, const std::string& p, std::optional<brevin::LuaFunction> f) {
                    // The function is optional only in this binding. Without one the manager gets
                    // an empty callback, which it accepts as a prefetch: the caches are filled and
                    // nobody is told.
                    m.GetTextureFromWebOrCache(p, f ? TextureFn(*f) : nullptr);
                })
        .Method("GetSprite", [](SpriteManager& m, const std::string& p,
                                brevin::LuaFunction f) { m.GetSprite(p, SpriteFn(f)); })
        .Method("GetSpriteFromResource",
                [](SpriteManager& m, const std::string& p, brevin::LuaFunction f) {
                    // Asks for an asset stored as a sprite, whereas GetTextureFromResource asks
                    // for a texture under the same kind of path.
                    m.GetSpriteFromResource(p, SpriteFn(f));
                })
        .Method("GetSpriteFromFile", [](SpriteManager& m, const std::string& p,
                                        brevin::LuaFunction f) { m.GetSpriteFromFile(p, SpriteFn(f)); })
        .Method("GetSpriteFromFileUri", [](SpriteManager& m, const std::string& p,
                                           brevin::LuaFunction f) { m.GetSpriteFromFileUri(p, SpriteFn(f)); })
        .Method("GetSpriteFromWebOrCache",
                [](SpriteManager& m, const std::string& p, brevin::LuaFunction f) {
                    // The function is required here, unlike in the texture variant, because the
                    // manager throws when a sprite operation has no callback.
                    m.GetSpriteFromWebOrCache(p, SpriteFn(f));
                })
        .Method("Set",
                [](SpriteManager& m, Image* image, const std::string& p, std::optional<SpriteP> placeholder,
                   std::optional<std::shared_ptr<GameObjectTemplate>> loading) {
                    // An omitted argument becomes null, which Set reads as a wish for its default.
                    // A script that passes just the image and the path thus gets the default
                    // placeholder and the default indicator.
                    m.Set(image, p, placeholder.value_or(nullptr), loading.value_or(nullptr));
                })
        .Method("SetAvatar",
                [](SpriteManager& m, Image* image, const std::string& p, std::optional<SpriteP> placeholder) {
                    // Null again selects the default placeholder; there is no indicator argument
                    // since avatars load without one.
                    m.SetAvatar(image, p, placeholder.value_or(nullptr));
                })
        .Method("SetFromResource", &SpriteManager::SetFromResource)
        .Method("SetFromFile", &SpriteManager::SetFromFile)
        .Method("SetFromFileUri", &SpriteManager::SetFromFileUri)
        .Method("SetFromWebOrCache", &SpriteManager::SetFromWebOrCache)
        .Method("CreateSprite",
                [](SpriteManager&, TexturePtr t) { return SpriteManager::CreateSprite(std::move(t)); });
}

// Hands three values to the script in this order: a bool, a string and a sprite. The three image
// functions of PlatformsUtils share it, so their script callbacks have one form.
DravikGame::HeadImagePro::CallBack HeadImageFn(const brevin::LuaFunction& f) {
    return brevin::MakeDelegate<void(bool, std::string, SpriteP)>(f);
}

void RegisterPlatformsUtils(brevin::State& s) {
    using DravikGame::PlatformsUtils;
    brevin::Class<PlatformsUtils>(s, "", "PlatformsUtils")
        .StaticMethod("SelectImgFromAlbum",
                      [](int maxSize, const std::string& url, const std::string& uid, brevin::LuaFunction f) {
                          // Raises an error in the calling script when no HeadImagePro instance
                          // exists; the callback is not called in that case.
                          PlatformsUtils::SelectImgFromAlbum(maxSize, url, uid, HeadImageFn(f));
                      })
        .StaticMethod(
            "SelectImgFrom",
            [](SpriteP sprite, const std::string& url, const std::string& uid, brevin::LuaFunction f) {
                PlatformsUtils::SelectImgFrom(sprite, url, uid, HeadImageFn(f));
            })
        .StaticMethod("DowloadImgFromServer",
                      [](int maxSize, const std::string& url, brevin::LuaFunction f) {
                          // Takes no uid, unlike the two selecting functions, so the Lua function
                          // is the third argument here and not the fourth.
                          PlatformsUtils::DowloadImgFromServer(maxSize, url, HeadImageFn(f));
                      })
        .StaticMethod("JieTuPath", &PlatformsUtils::JieTuPath);
}

}  // namespace

// Neither registration uses the class bound by the other, so their order is free.
void RegisterMediaLua(brevin::State& s) {
    RegisterSpriteManager(s);
    RegisterPlatformsUtils(s);
}
