#pragma once
// An opened bundle (".lo" file, see BundleFormat.h). Opened from a file, from
// bytes in memory or from a seekable stream, at once or through an operation
// that the async pump finishes in a later frame. Assets are found by name
// (case-insensitively, by the asset's name or its file name with extension),
// optionally of one type; each asset is made once per open bundle and shared.
// A damaged or truncated file gives no bundle and an error line, never a
// crash. What the assets of one open bundle decode to (a texture's pixels,
// the bytes of the other assets) is bounded by DecodedByteLimit(): a small
// file cannot claim gigabytes of memory. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/bundles/Asset.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

class Stream;
class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Null (reason in error, and an error line) when the bytes are not a sound bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                       std::string* error = nullptr);
    // Reads the stream from its start; the stream may be closed once this returns.
    static std::shared_ptr<AssetBundle> LoadFromStream(Stream& stream, std::string* error = nullptr);

    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::string path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);
    // The request keeps the stream until it has finished.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromStreamAsync(std::shared_ptr<Stream> stream);

    // The file name the bundle was opened from ("" for memory and streams).
    const std::string& name() const { return name_; }
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    bool isStreamedSceneAssetBundle() const { return !layout_.scenes.empty(); }
    bool Contains(std::string_view assetName) const;

    // The first asset of that name (of any type, or of `type`); an empty Asset when there is none.
    Asset LoadAsset(std::string_view assetName) const;
    Asset LoadAsset(std::string_view assetName, AssetType type) const;
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
        return LoadAsset(assetName, AssetTypeOf<T>::value).template As<T>();
    }
    std::vector<Asset> LoadAllAssets() const;
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string assetName) const;
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string assetName, AssetType type) const;

    // The template text of a scene this bundle carries, or nothing.
    std::optional<std::string> SceneTemplate(std::string_view sceneName) const;

    // Closes the bundle: no further loads. With true, the assets it made are
    // released by the bundle too (holders that still keep one keep a working copy).
    void Unload(bool unloadAllLoadedObjects);
    bool unloaded() const { return unloaded_; }

    // Every bundle that is open now, in the order they were opened.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    // Closes every open bundle.
    static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);
    // Releases every asset that nothing but its bundle references; the number released.
    static int UnloadUnusedAssets();

    ~AssetBundle();

    // The most bytes the assets of one open bundle may decode to together
    // (256 MiB unless set; the "Limits" settings set it). Set before opening.
    static std::uint64_t DecodedByteLimit();
    static void SetDecodedByteLimit(std::uint64_t bytes);
    static constexpr std::uint64_t kDefaultDecodedByteLimit = std::uint64_t{256} << 20;
    // What the live assets of this bundle decoded to.
    std::uint64_t decodedBytes() const { return decoded_; }

private:
    AssetBundle(std::string name, BundleLayout layout, std::vector<std::uint8_t> payload);
    static std::shared_ptr<AssetBundle> Open(std::string name, std::span<const std::uint8_t> bytes,
                                             std::string* error);
    static std::shared_ptr<AssetBundle> Refuse(const std::string& what, const std::string& why,
                                               std::string* error);
    const BundleEntry* Find(std::string_view assetName, std::optional<AssetType> type) const;
    Asset Make(const BundleEntry& entry) const;
    std::span<const std::uint8_t> Payload(std::uint64_t offset, std::uint64_t size) const;

    std::string name_;
    BundleLayout layout_;
    std::vector<std::uint8_t> payload_;
    mutable std::vector<std::shared_ptr<void>> made_;  // per entry, the asset made from it
    mutable std::vector<std::uint64_t> cost_;          // per entry, what its made asset holds
    mutable std::uint64_t decoded_ = 0;
    // Lower-cased asset names and file names to the entries that carry them, in entry order.
    std::unordered_map<std::string, std::vector<std::size_t>> byName_;
    bool unloaded_ = false;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

// An open in progress: polled once per frame; assetBundle() once isDone (null when it failed).
class AssetBundleCreateRequest : public AsyncOperation {
public:
    const AssetBundlePtr& assetBundle() const { return bundle_; }
    const std::string& error() const { return error_; }

private:
    friend class AssetBundle;
    void Complete(AssetBundlePtr bundle, std::string error) {
        bundle_ = std::move(bundle);
        error_ = std::move(error);
        Finish();
    }
    AssetBundlePtr bundle_;
    std::string error_;
};

// An asset load in progress: asset() once isDone (empty when not found).
class AssetBundleRequest : public AsyncOperation {
public:
    const Asset& asset() const { return asset_; }

private:
    friend class AssetBundle;
    void Complete(Asset asset) {
        asset_ = std::move(asset);
        Finish();
    }
    Asset asset_;
};

}  // namespace engine
