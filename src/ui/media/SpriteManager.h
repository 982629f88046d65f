#pragma once
// Turns a path or an address into a texture or a sprite and puts sprites on UI
// images for the scripts. Four sources: the built-in resources, a file path, a
// file URI and the web. Web images go through a memory cache that never keeps a
// texture alive, a table of requests in flight that joins later callers to the
// running request, and a disk cache of PNG files in the temporary cache folder
// named by the SHA-256 of the address. Results come through callbacks (null when
// a load failed), never as return values; everything runs on the main thread as
// routines of this component, except the disk-cache write, which goes to the
// engine's file writer.
//
// A cache file is written atomically, so a stopped app leaves none half written;
// a cache file that cannot be read all the same is deleted and the address is
// fetched from the web in the same request. The in-flight entry of a request is
// removed before its callbacks run, so a caller that asks again from a callback
// starts a fresh request.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "frame/mvc/managers/Manager.h"

namespace DravikGame {

class SpriteManager : public DravikGame::Manager {
public:
    // Attempts per web download.
    static constexpr int RequestCountLimit = 3;
    // Seconds a web attempt may take.
    static constexpr int kWebTimeoutSeconds = 30;

    using TextureCallback = std::function<void(engine::Texture2DPtr)>;
    using SpriteCallback = std::function<void(engine::SpritePtr)>;

    // Sits on an image's object while a Set/SetAvatar load is pending there. LoadOperation marks
    // the newest pending load: disposing it makes that load's result be ignored, and destroying the
    // loader disposes it.
    class SpriteLoader : public engine::Behaviour {
    public:
        engine::Disposable LoadOperation;

    protected:
        void OnDestroy() override { LoadOperation.Dispose(); }
    };

    SpriteManager() = default;

    // True when the cache file of `uri` does not exist.
    bool IsNeedDownload(const std::string& uri) const;
    // Sets `path` to the cache path (always); true when the file exists.
    bool TryGetDownloadedFilePath(const std::string& uri, std::string& path) const;
    // Fills the caches ahead of use.
    void Download(const std::string& uri);

    // By the form of pathOrUri: blank does nothing, "file:" reads the file URI, an absolute
    // address goes to the web (through the caches), anything else is a built-in resource path.
    void GetTexture(const std::string& pathOrUri, TextureCallback callback);
    void GetTextureFromResource(const std::string& path, TextureCallback callback);
    void GetTextureFromFile(const std::string& path, TextureCallback callback);
    void GetTextureFromFileUri(const std::string& uri, TextureCallback callback);
    // The one operation that takes no callback (a prefetch).
    void GetTextureFromWebOrCache(const std::string& uri, TextureCallback callback);

    // The texture operation, then CreateSprite; a null texture gives a null sprite. The callback
    // is required (std::invalid_argument without one).
    void GetSprite(const std::string& pathOrUri, SpriteCallback callback);
    void GetSpriteFromFile(const std::string& path, SpriteCallback callback);
    void GetSpriteFromFileUri(const std::string& uri, SpriteCallback callback);
    void GetSpriteFromWebOrCache(const std::string& uri, SpriteCallback callback);
    // A sprite asset of the built-in resources (not a texture made into one).
    void GetSpriteFromResource(const std::string& path, SpriteCallback callback);

    // Shows the sprite of pathOrUri on the image: meanwhile the placeholder (the default one when
    // none is given) and a loading indicator (the default template when none is given) under the
    // image; the newest request on an image wins.
    void Set(engine::Image* image, const std::string& pathOrUri,
             engine::SpritePtr spritePlaceholder = nullptr, engine::GameObjectTemplatePtr loading = nullptr);
    // As Set without the loading indicator.
    void SetAvatar(engine::Image* image, const std::string& pathOrUri,
                   engine::SpritePtr spritePlaceholder = nullptr);
    // The matching sprite operation, then the sprite on the image; no placeholder, no cancellation.
    void SetFromResource(engine::Image* image, const std::string& path);
    void SetFromFile(engine::Image* image, const std::string& path);
    void SetFromFileUri(engine::Image* image, const std::string& uri);
    void SetFromWebOrCache(engine::Image* image, const std::string& uri);

    // A sprite over the whole texture with its pivot at the centre; null for no texture.
    static engine::SpritePtr CreateSprite(engine::Texture2DPtr texture);

    // 64 upper-case hexadecimal digits of the SHA-256 of the text's UTF-8 bytes.
    static std::string ComputeHash(std::string_view text);

    const engine::SpritePtr& spritePlaceholder() const { return _spritePlaceholder; }
    const engine::GameObjectTemplatePtr& placeholderLoading() const { return _placeholderLoading; }

protected:
    void Awake() override;

private:
    std::string GetCacheFilePath(const std::string& uri) const;
    static void SetImage(const engine::Ref<engine::Image>& image, const engine::SpritePtr& sprite);
    void SetWithPlaceholder(engine::Image* image, const std::string& pathOrUri,
                            engine::SpritePtr spritePlaceholder,
                            const engine::GameObjectTemplatePtr* loading);
    void SaveToFileAsync(const std::string& path, const engine::Texture2DPtr& texture);
    // Ends the in-flight entry of cachePath: removes it, then serves every joined caller.
    void FinishRequest(const std::string& cachePath, const engine::Texture2DPtr& texture);
    void FetchFromWeb(const std::string& uri, const std::string& cachePath);

    engine::Routine ResourceRoutine(std::string path, bool sprite,
                                    std::function<void(std::shared_ptr<void>)> done);
    engine::Routine FileUriRoutine(std::string uri, TextureCallback callback);
    engine::Routine WebRoutine(std::string uri, TextureCallback callback);

    // Requests in flight by cache path: every joined caller (none for a prefetch).
    std::unordered_map<std::string, std::vector<TextureCallback>> _gettingTextureCallbacks;
    // The memory cache by cache path; it never keeps a texture alive.
    std::unordered_map<std::string, std::weak_ptr<engine::Texture2D>> _cacheTextures;
    engine::SpritePtr _spritePlaceholder;
    engine::GameObjectTemplatePtr _placeholderLoading;
};

}  // namespace DravikGame
