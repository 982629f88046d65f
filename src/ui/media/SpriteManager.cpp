/*
 * Loads textures through engine routines and hands them to callbacks, with the sprite operations
 * built as thin wrappers over the texture ones. For web images the cache file path, derived from
 * the address, is the common key of the memory cache, the table of running requests and the disk
 * cache. A request opens an entry in that table, a routine reads the file or the web, and
 * FinishRequest closes the entry and serves those waiting. Set and SetAvatar add a marker
 * component to the image's object, through which a newer request cancels an older one.
 */
#include "ui/media/SpriteManager.h"

#include <openssl/evp.h>

#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/resources/Resources.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/web/Uri.h"
#include "engine/web/WebRequest.h"

namespace DravikGame {

using engine::SpritePtr;
using engine::Texture2DPtr;

namespace {

// True for an empty string as well. The cast is needed because isspace is undefined for negative
// char values, which bytes of non-ASCII text can be.
bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// Runs before a load is started, so the error reaches the code that forgot the callback and does
// not surface later inside a routine.
void RequireCallback(const SpriteManager::SpriteCallback& callback, const char* member) {
    if (!callback)
        throw std::invalid_argument(std::string("SpriteManager.") + member + ": the callback is missing");
}

// The texture callback of a sprite operation.
SpriteManager::TextureCallback ToSprite(SpriteManager::SpriteCallback callback) {
    // Callers that joined one request share the texture, but each gets a sprite of its own,
    // because each has its own wrapper.
    return [callback = std::move(callback)](Texture2DPtr texture) {
        callback(texture ? SpriteManager::CreateSprite(std::move(texture)) : nullptr);
    };
}

}  // namespace

void SpriteManager::Awake() {
    Manager::Awake();
    _spritePlaceholder = engine::Resources::Load<engine::Sprite>("sprite_placeholder");
    _placeholderLoading = engine::Resources::Load<engine::GameObjectTemplate>("placeholder_loading");
}

std::string SpriteManager::ComputeHash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // Besides a failed digest this rejects any length other than 32 bytes, so the result has
    // exactly 64 digits and file names keep one length.
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1 || size != 32)
        throw std::runtime_error("SpriteManager.ComputeHash: SHA-256 failed");
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(64);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: the byte 0xA7 becomes "A" and then "7". Changing the order or the
        // letter case would rename every cache file and orphan those already on disk.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    return out;
}

// The address is hashed as it is written, so two spellings of one address are two entries. Hashing
// also keeps characters that a file name cannot hold out of the path.
std::string SpriteManager::GetCacheFilePath(const std::string& uri) const {
    const std::string& folder = engine::Application::temporaryCachePath();
    const std::string name = ComputeHash(uri) + ".png";
    return folder.empty() ? name : folder + "/" + name;
}

// Looks at the disk alone. A texture that is in memory while its file is still being written
// counts as needing a download.
bool SpriteManager::IsNeedDownload(const std::string& uri) const {
    return !engine::File::Exists(GetCacheFilePath(uri));
}

bool SpriteManager::TryGetDownloadedFilePath(const std::string& uri, std::string& path) const {
    path = GetCacheFilePath(uri);
    return engine::File::Exists(path);
}

// An empty callback still opens a request, and later callers for the same address can join it.
void SpriteManager::Download(const std::string& uri) {
    GetTextureFromWebOrCache(uri, nullptr);
}

void SpriteManager::GetTexture(const std::string& pathOrUri, TextureCallback callback) {
    // The callback is not called for blank input, so a caller must not count on a null result
    // here.
    if (IsBlank(pathOrUri)) return;
    // Tested before the general check, because a file URI is an absolute address too and would
    // otherwise take the web path with its caches and retries.
    if (pathOrUri.starts_with("file:"))
        GetTextureFromFileUri(pathOrUri, std::move(callback));
    else if (engine::Uri::IsWellFormedAbsolute(pathOrUri))
        GetTextureFromWebOrCache(pathOrUri, std::move(callback));
    else
        GetTextureFromResource(pathOrUri, std::move(callback));
}

void SpriteManager::GetTextureFromResource(const std::string& path, TextureCallback callback) {
    if (!callback) return;
    StartCoroutine(
        ResourceRoutine(path, false, [callback = std::move(callback)](std::shared_ptr<void> asset) {
            // The cast is right because the routine was started with sprite = false and so
            // delivers a texture; flag and cast must change together.
            callback(std::static_pointer_cast<engine::Texture2D>(asset));
        }));
}

void SpriteManager::GetTextureFromFile(const std::string& path, TextureCallback callback) {
    if (!callback) return;
    // The prefix has two slashes, so an absolute path that begins with a slash ends up with the
    // three that a local file URI needs.
    GetTextureFromFileUri("file://" + path, std::move(callback));
}

void SpriteManager::GetTextureFromFileUri(const std::string& uri, TextureCallback callback) {
    if (!callback) return;
    StartCoroutine(FileUriRoutine(uri, std::move(callback)));
}

// Tries the memory cache, then a running request, then the disk, then the web. A memory hit calls
// the callback before this method returns; the other ways answer later.
void SpriteManager::GetTextureFromWebOrCache(const std::string& uri, TextureCallback callback) {
    const std::string cachePath = GetCacheFilePath(uri);
    if (auto it = _cacheTextures.find(cachePath); it != _cacheTextures.end()) {
        // Locking holds the texture for the length of the call. An entry whose texture has died is
        // dropped, and the search goes on.
        if (Texture2DPtr texture = it->second.lock()) {
            if (callback) callback(std::move(texture));
            return;
        }
        _cacheTextures.erase(it);
    }
    if (auto it = _gettingTextureCallbacks.find(cachePath); it != _gettingTextureCallbacks.end()) {
        if (callback) it->second.push_back(std::move(callback));
        return;
    }
    const bool cached = engine::File::Exists(cachePath);
    // Creates the entry even when there is no callback: its presence, not its content, marks the
    // request as running. It must exist before the load starts, because FinishRequest serves
    // nobody without it.
    auto& joined = _gettingTextureCallbacks[cachePath];
    if (callback) joined.push_back(std::move(callback));
    if (!cached) {
        FetchFromWeb(uri, cachePath);
        return;
    }
    // The inner callback is passed even for a prefetch; with an empty one the file read would
    // return at once and the entry would stay open.
    GetTextureFromFile(cachePath, [this, uri, cachePath](Texture2DPtr texture) {
        if (!texture) {
            // A cache file that does not read (cut short, damaged) would never load again: it goes,
            // and this same request fetches the address from the web.
            engine::Debug::LogWarning("cache file unreadable, fetching again. " + cachePath);
            engine::File::Delete(cachePath);
            // The entry in the request table stays open across this switch, so callers who joined
            // during the file read are served by the web result.
            FetchFromWeb(uri, cachePath);
            return;
        }
        // Stored before the callbacks run, so one that asks for the same address again finds the
        // texture in memory.
        _cacheTextures[cachePath] = texture;
        FinishRequest(cachePath, texture);
    });
}

// Needs an open entry for cachePath. On failure nothing is cached, the joined callers get null,
// and a later request starts over.
void SpriteManager::FetchFromWeb(const std::string& uri, const std::string& cachePath) {
    StartCoroutine(WebRoutine(uri, [this, cachePath](Texture2DPtr texture) {
        if (texture) {
            _cacheTextures[cachePath] = texture;
            SaveToFileAsync(cachePath, texture);
        }
        FinishRequest(cachePath, texture);
    }));
}

void SpriteManager::FinishRequest(const std::string& cachePath, const Texture2DPtr& texture) {
    auto it = _gettingTextureCallbacks.find(cachePath);
    if (it == _gettingTextureCallbacks.end()) return;
    // The list is moved out first, since a callback may start new requests, and inserting into the
    // map can invalidate the iterator.
    std::vector<TextureCallback> joined = std::move(it->second);
    _gettingTextureCallbacks.erase(it);
    // One failing caller does not keep the texture from the others.
    for (auto& callback : joined)
        engine::RunGuarded([&] { callback(texture); }, "SpriteManager: a texture callback failed");
}

void SpriteManager::GetSprite(const std::string& pathOrUri, SpriteCallback callback) {
    RequireCallback(callback, "GetSprite");
    GetTexture(pathOrUri, ToSprite(std::move(callback)));
}
void SpriteManager::GetSpriteFromFile(const std::string& path, SpriteCallback callback) {
    RequireCallback(callback, "GetSpriteFromFile");
    GetTextureFromFile(path, ToSprite(std::move(callback)));
}
void SpriteManager::GetSpriteFromFileUri(const std::string& uri, SpriteCallback callback) {
    RequireCallback(callback, "GetSpriteFromFileUri");
    GetTextureFromFileUri(uri, ToSprite(std::move(callback)));
}
void SpriteManager::GetSpriteFromWebOrCache(const std::string& uri, SpriteCallback callback) {
    RequireCallback(callback, "GetSpriteFromWebOrCache");
    GetTextureFromWebOrCache(uri, ToSprite(std::move(callback)));
}
void SpriteManager::GetSpriteFromResource(const std::string& path, SpriteCallback callback) {
    RequireCallback(callback, "GetSpriteFromResource");
    StartCoroutine(ResourceRoutine(path, true, [callback = std::move(callback)](std::shared_ptr<void> asset) {
        // Matches the true passed above: the routine loads a sprite asset, so no texture is
        // converted here.
        callback(std::static_pointer_cast<engine::Sprite>(asset));
    }));
}

void SpriteManager::Set(engine::Image* image, const std::string& pathOrUri, SpritePtr spritePlaceholder,
                        engine::GameObjectTemplatePtr loading) {
    // The address of the parameter is never null, which tells the shared method that an indicator
    // is wanted even when no template was given.
    SetWithPlaceholder(image, pathOrUri, std::move(spritePlaceholder), &loading);
}

void SpriteManager::SetAvatar(engine::Image* image, const std::string& pathOrUri,
                              SpritePtr spritePlaceholder) {
    SetWithPlaceholder(image, pathOrUri, std::move(spritePlaceholder), nullptr);
}

// The loading pointer has three cases: null means no indicator, a pointer to an empty template
// means the default one, and a pointer to a template means that one.
void SpriteManager::SetWithPlaceholder(engine::Image* image, const std::string& pathOrUri,
                                       SpritePtr spritePlaceholder,
                                       const engine::GameObjectTemplatePtr* loading) {
    if (image == nullptr) throw std::invalid_argument("SpriteManager.Set: the image is missing");
    engine::GameObject* go = image->gameObject();
    auto* loader = go->GetComponent<SpriteLoader>();
    // An existing loader means that a load is pending and its placeholder is already showing. If
    // Set is called for A and then for B before A ends, B adds no second indicator, and its own
    // placeholder is not used.
    if (loader == nullptr) {
        image->set_sprite(spritePlaceholder ? std::move(spritePlaceholder) : _spritePlaceholder);
        loader = go->AddComponent<SpriteLoader>();
        if (loading != nullptr) {
            const engine::GameObjectTemplatePtr& indicator = *loading ? *loading : _placeholderLoading;
            if (indicator) indicator->Instantiate(image->transform());
        }
    }
    if (loader == nullptr) return;
    loader->LoadOperation.Dispose();  // the older request's result will be ignored
    // Each request has its own flag, shared by the Disposable and the callback. When B replaces A,
    // A's flag turns true and A's late result is dropped, while B's flag is still false.
    auto disposed = std::make_shared<bool>(false);
    loader->LoadOperation = engine::Disposable([disposed] { *disposed = true; });
    const bool withIndicator = loading != nullptr;
    // The image or the loader may be destroyed while the load runs, so the callback holds
    // references it can test and not raw pointers.
    engine::Ref<engine::Image> target(image);
    engine::Ref<SpriteLoader> loaderRef(loader);
    // Must stay the last step: on a memory hit the callback runs inside this call and destroys the
    // loader, so LoadOperation has to be in place before it and loader must not be used after it.
    GetSprite(pathOrUri, [disposed, target, loaderRef, withIndicator](SpritePtr sprite) {
        if (*disposed) return;
        // Destroyed at once so that a Set right after this sees no loader and starts with a fresh
        // placeholder. The flag it sets on the way out no longer matters, as it was checked above.
        if (SpriteLoader* l = loaderRef.Get()) engine::Object::DestroyImmediate(l);
        if (withIndicator) {
            if (engine::Image* i = target.Get()) {
                engine::Transform* t = i->transform();
                // Counting upwards relies on Destroy leaving the child in the list until the loop
                // is done.
                for (int c = 0; c < t->childCount(); ++c) {
                    engine::GameObject* child = t->GetChild(c)->gameObject();
                    if (child->name().find("placeholder_loading") != std::string::npos)
                        engine::Object::Destroy(child);
                }
            }
        }
        // After a failed load the sprite is null and the placeholder stays on the image, though
        // loader and indicator are gone.
        SetImage(target, sprite);
    });
}

// Two overlapping calls on one image are not ordered: the one that finishes last decides what is
// shown. The three methods below behave the same.
void SpriteManager::SetFromResource(engine::Image* image, const std::string& path) {
    engine::Ref<engine::Image> target(image);
    GetSpriteFromResource(path, [target](SpritePtr sprite) { SetImage(target, sprite); });
}
void SpriteManager::SetFromFile(engine::Image* image, const std::string& path) {
    engine::Ref<engine::Image> target(image);
    GetSpriteFromFile(path, [target](SpritePtr sprite) { SetImage(target, sprite); });
}
void SpriteManager::SetFromFileUri(engine::Image* image, const std::string& uri) {
    engine::Ref<engine::Image> target(image);
    GetSpriteFromFileUri(uri, [target](SpritePtr sprite) { SetImage(target, sprite); });
}
void SpriteManager::SetFromWebOrCache(engine::Image* image, const std::string& uri) {
    engine::Ref<engine::Image> target(image);
    GetSpriteFromWebOrCache(uri, [target](SpritePtr sprite) { SetImage(target, sprite); });
}

SpritePtr SpriteManager::CreateSprite(Texture2DPtr texture) {
    if (!texture) return nullptr;
    // Computed in its own statement because the texture is moved away in the next one. A texture
    // of 200 by 100 gives the rectangle 0, 0, 200, 100.
    const engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                            static_cast<float>(texture->height()));
    return engine::Sprite::Create(std::move(texture), rect, {0.5f, 0.5f});
}

void SpriteManager::SetImage(const engine::Ref<engine::Image>& image, const SpritePtr& sprite) {
    if (!sprite) return;
    if (engine::Image* i = image.Get()) i->set_sprite(sprite);
}

// Encoding happens here on the calling thread, and the bytes are then moved to the writer, which
// does not need the texture. Failures are only logged, since the caller already has its texture
// and just the disk copy is lost.
void SpriteManager::SaveToFileAsync(const std::string& path, const Texture2DPtr& texture) {
    try {
        std::vector<std::uint8_t> png = texture->EncodeToPNG();
        const std::size_t slash = path.find_last_of('/');
        // With an empty cache folder the path has no slash, and there is no directory to create.
        if (slash != std::string::npos) engine::Directory::CreateDirectory(path.substr(0, slash));
        engine::AsyncFileWriter::Write(path, std::move(png), [](const std::string& error) {
            engine::Debug::LogWarning("create file failed. " + error);
        });
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("create file failed. ") + e.what());
    }
}

// The routines take their strings and callbacks by value because the coroutine outlives the call
// that starts it; a reference parameter could dangle after the first suspension.
engine::Routine SpriteManager::ResourceRoutine(std::string path, bool sprite,
                                               std::function<void(std::shared_ptr<void>)> done) {
    engine::ResourceRequestPtr request = sprite ? engine::Resources::LoadAsync<engine::Sprite>(path)
                                                : engine::Resources::LoadAsync<engine::Texture2D>(path);
    co_yield request;
    if (sprite)
        done(request->asset<engine::Sprite>());
    else
        done(request->asset<engine::Texture2D>());
}

engine::Routine SpriteManager::FileUriRoutine(std::string uri, TextureCallback callback) {
    auto request = engine::WebRequest::GetTexture(uri, true)->SendWebRequest();
    co_yield request;
    if (request->isNetworkError() || request->isHttpError() || !request->texture()) {
        engine::Debug::LogError("get texture from file uri error. " + request->error());
        engine::Debug::LogError(uri);
        request->Dispose();
        callback(nullptr);
    } else {
        Texture2DPtr texture = request->texture();
        // The texture pointer is taken first and the request released before the callback, so a
        // callback that throws or starts another load does not hold it open.
        request->Dispose();
        callback(std::move(texture));
    }
}

// Makes up to RequestCountLimit attempts and calls the callback exactly once at the end. With 3
// attempts of at most 30 seconds, each followed by a 1 second pause, a dead address gives null
// after about 93 seconds.
engine::Routine SpriteManager::WebRoutine(std::string uri, TextureCallback callback) {
    int counter = 0;
    for (;;) {
        auto request = engine::WebRequest::GetTexture(uri, false);
        request->timeout = kWebTimeoutSeconds;
        request->SendWebRequest();
        co_yield request;
        if (!request->isNetworkError() && !request->isHttpError() && request->texture()) {
            Texture2DPtr texture = request->texture();
            request->Dispose();
            callback(std::move(texture));
            co_return;
        }
        engine::Debug::LogWarning("get texture from web error. " + request->error() + "  retry..." +
                                  std::to_string(counter + 1) + "\n" + uri);
        request->Dispose();
        // The pause also follows the last failed attempt, so the null result comes a second after
        // that failure.
        co_yield engine::WaitForSeconds(1.0f);
        ++counter;
        if (counter >= RequestCountLimit) {
            engine::Debug::LogWarning("get texture from web retry limit reached, stop retry.\n" + uri);
            callback(nullptr);
            co_return;
        }
    }
}

}  // namespace DravikGame
