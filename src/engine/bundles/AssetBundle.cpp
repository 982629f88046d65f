
/*
 * Opens bundles and makes their assets on demand. The file, memory and stream loaders end in Open,
 * which parses the layout, copies the payload and enters the bundle in a process-wide list. A load
 * then goes through Find to an entry and through Make, which decodes it and keeps the result in
 * made_ for later loads. Sprites and atlases load the assets they refer to by the same path. The
 * async variants queue the synchronous calls on AsyncPump, and Unload ends loading by dropping the
 * payload.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/core/AsyncPump.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonReader.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/GameObjectTemplate.h"

namespace engine {

namespace {

// Holds weak pointers, so the list keeps no bundle alive. A bundle destroyed without Unload leaves
// an expired entry, which readers skip and the next Open or Unload erases.
std::vector<std::weak_ptr<AssetBundle>>& OpenBundles() {
    static std::vector<std::weak_ptr<AssetBundle>> open;
    return open;
}

bool SameName(std::string_view a, std::string_view b) {
    // The size test must come first, as std::equal reads as many characters from b as a has. The
    // casts matter because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One limit for the whole process, though each bundle compares it with its own decoded_ total.
// Make reads it on each new decode, so a change also affects bundles already open.
std::uint64_t& DecodedLimit() {
    static std::uint64_t limit = AssetBundle::kDefaultDecodedByteLimit;
    return limit;
}

// The pixel bytes a PNG says it decodes to, from its header alone; 0 when the
// bytes are no PNG (the decoder then refuses them on its own).
std::uint64_t PngDecodedBytes(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size fields read below end at byte 23, so 24 bytes are the least that will do.
    if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
        return 0;
    const auto be32 = [&](std::size_t at) {
        return (std::uint64_t{bytes[at]} << 24) | (std::uint64_t{bytes[at + 1]} << 16) |
               (std::uint64_t{bytes[at + 2]} << 8) | std::uint64_t{bytes[at + 3]};
    };
    // Width is at byte 16, height at byte 20, and a pixel is counted as 4 bytes: 1024 by 512 gives
    // 2097152.
    return be32(16) * be32(20) * 4;
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

float MetaFloat(const nlohmann::json& meta, const char* key, float fallback) {
    const auto it = meta.find(key);
    return it != meta.end() && it->is_number() ? it->get<float>() : fallback;
}

// Gives a rect only for an array of exactly four numbers. Anything else counts as no rect, and the
// sprite then covers its whole texture.
std::optional<Rect> MetaRect(const nlohmann::json& meta) {
    const auto it = meta.find("rect");
    if (it == meta.end() || !it->is_array() || it->size() != 4) return std::nullopt;
    for (const auto& v : *it)
        if (!v.is_number()) return std::nullopt;
    return Rect((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
}

}  // namespace

// The sizes come from the member layout_, not the parameter, which has been moved from by then.
// This relies on layout_ being declared before made_ and cost_ in the class.
AssetBundle::AssetBundle(std::string name, BundleLayout layout, std::vector<std::uint8_t> payload)
    : name_(std::move(name)),
      layout_(std::move(layout)),
      payload_(std::move(payload)),
      made_(layout_.assets.size()),
      cost_(layout_.assets.size(), 0) {
    for (std::size_t i = 0; i < layout_.assets.size(); ++i) {
        const BundleEntry& e = layout_.assets[i];
        const std::string lowered = Lower(e.name);
        byName_[lowered].push_back(i);
        const auto file = e.meta.find("file");
        if (file != e.meta.end() && file->is_string()) {
            const std::string fileName = Lower(file->get_ref<const std::string&>());
            // An entry "Hero" with the file "Hero.png" is found under "hero" and "hero.png". When
            // both keys are equal it is added once, so no index appears twice in a list.
            if (fileName != lowered) byName_[fileName].push_back(i);
        }
    }
}

std::uint64_t AssetBundle::DecodedByteLimit() {
    return DecodedLimit();
}

void AssetBundle::SetDecodedByteLimit(std::uint64_t bytes) {
    DecodedLimit() = bytes;
}

AssetBundle::~AssetBundle() = default;

// Gives the failing loaders one exit: the reason is logged even when the caller passes no error
// string, and the result is always null.
std::shared_ptr<AssetBundle> AssetBundle::Refuse(const std::string& what, const std::string& why,
                                                 std::string* error) {
    const std::string text = "Failed to open the bundle " + what + ": " + why;
    Debug::LogError(text);
    if (error) *error = text;
    return nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::span<const std::uint8_t> bytes,
                                               std::string* error) {
    std::string why;
    auto layout = BundleFormat::Parse(bytes, &why);
    if (!layout) return Refuse(name.empty() ? "from memory" : name, why, error);
    const auto start = static_cast<std::size_t>(layout->payloadStart);
    // Entry offsets count from the payload's start, so the header is left out. The copy also lets
    // the caller free its bytes after the call.
    std::vector<std::uint8_t> payload(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
    // The constructor is private, which rules out std::make_shared here. The shared_ptr must exist
    // before LoadAssetAsync can call shared_from_this.
    std::shared_ptr<AssetBundle> bundle(
        new AssetBundle(std::move(name), std::move(*layout), std::move(payload)));
    auto& open = OpenBundles();
    std::erase_if(open, [](const std::weak_ptr<AssetBundle>& w) { return w.expired(); });
    open.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
    std::string why;
    const auto bytes = File::ReadAllBytes(path, &why);
    if (!bytes) return Refuse(path, why.empty() ? "the file cannot be read" : why, error);
    return Open(FileNameOf(path), *bytes, error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                         std::string* error) {
    return Open("", bytes, error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromStream(Stream& stream, std::string* error) {
    if (!stream.CanSeek() || !stream.Seek(0)) return Refuse("from a stream", "the stream cannot seek", error);
    const std::int64_t length = stream.Length();
    // Exactly 2^31 bytes still pass. In the loop done stays below the size, so it is at most 2^31
    // - 1 and fits the int that Read takes.
    if (length < 0 || static_cast<std::uint64_t>(length) > (std::uint64_t{1} << 31))
        return Refuse("from a stream", "the stream is too long", error);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    // Read in blocks at positions that are multiples of 4096 from the start.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const int want = static_cast<int>(std::min<std::size_t>(4096, bytes.size() - done));
        const int got = stream.Read(bytes, static_cast<int>(done), want);
        // A short read is fine and the loop goes on from there. Zero or less before the end means
        // the stream gave less than its Length, and without this exit the loop would not end.
        if (got <= 0) return Refuse("from a stream", "the stream ended early", error);
        done += static_cast<std::size_t>(got);
    }
    return Open("", bytes, error);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::string path) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // The queued function holds the request, so the load completes even if the caller drops its
    // pointer. Failures reach the request as a null bundle with the error text.
    AsyncPump::Instance().Add([request, path = std::move(path)] {
        std::string error;
        auto bundle = LoadFromFile(path, &error);
        request->Complete(std::move(bundle), std::move(error));
        return true;
    });
    return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    AsyncPump::Instance().Add([request, bytes = std::move(bytes)] {
        std::string error;
        auto bundle = LoadFromMemory(bytes, &error);
        request->Complete(std::move(bundle), std::move(error));
        return true;
    });
    return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromStreamAsync(std::shared_ptr<Stream> stream) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    AsyncPump::Instance().Add([request, stream = std::move(stream)] {
        std::string error;
        AssetBundlePtr bundle;
        // A null stream goes through Refuse as well, so that it is logged and reported like other
        // failures. Its null result can be ignored because bundle is already null.
        if (stream)
            bundle = LoadFromStream(*stream, &error);
        else
            Refuse("from a stream", "no stream", &error);
        request->Complete(std::move(bundle), std::move(error));
        return true;
    });
    return request;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const auto& e : layout_.assets) out.push_back(e.name);
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const auto& s : layout_.scenes) out.push_back(s.name);
    return out;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return Find(assetName, std::nullopt) != nullptr;
}

// Several entries may share a name, such as a sprite and its texture. The first in entry order
// with the wanted type wins, or simply the first when no type is given. The pointer leads into
// layout_.assets, as Make requires.
const BundleEntry* AssetBundle::Find(std::string_view assetName, std::optional<AssetType> type) const {
    const auto it = byName_.find(Lower(assetName));
    if (it == byName_.end()) return nullptr;
    for (const std::size_t i : it->second)
        if (!type || layout_.assets[i].type == *type) return &layout_.assets[i];
    return nullptr;
}

// Makes no range check of its own: offset and size must lie within payload_. The span is a view
// that Unload invalidates, so users copy or decode it at once.
std::span<const std::uint8_t> AssetBundle::Payload(std::uint64_t offset, std::uint64_t size) const {
    return std::span<const std::uint8_t>(payload_).subspan(static_cast<std::size_t>(offset),
                                                           static_cast<std::size_t>(size));
}

// The entry must be an element of layout_.assets itself, not a copy, because its index is worked
// out from its address. Callers must check unloaded_ first, since payload_ is empty after Unload.
Asset AssetBundle::Make(const BundleEntry& entry) const {
    const auto index = static_cast<std::size_t>(&entry - layout_.assets.data());
    Asset asset{entry.type, entry.name, made_[index]};
    // A cached asset returns before the limit test, so it is not charged twice and stays available
    // if the limit was lowered since.
    if (asset.object) return asset;
    const auto bytes = Payload(entry.offset, entry.size);
    const std::uint64_t cost = entry.type == AssetType::Texture2D ? PngDecodedBytes(bytes) : entry.size;
    // Tested before decoding, so a refused texture never allocates its pixels. The first test
    // keeps the subtraction from wrapping below zero. With a limit of 100, 70 decoded and a cost
    // of 40, 70 is more than 60 and the load is refused.
    if (cost > DecodedLimit() || decoded_ > DecodedLimit() - cost) {
        Debug::LogError("The asset " + entry.name + " (" + std::string(AssetTypeName(entry.type)) +
                        ") of the bundle " + name_ +
                        " cannot be loaded: it would take the bundle's assets past " +
                        std::to_string(DecodedLimit()) + " decoded bytes");
        return {};
    }
    const std::string text(bytes.begin(), bytes.end());
    std::string error;
    switch (entry.type) {
        case AssetType::TextAsset:
            asset.object = std::make_shared<TextAsset>(entry.name, text);
            break;
        case AssetType::Texture2D:
            if (auto tex = Texture2D::FromPNG(bytes)) {
                tex->set_name(entry.name);
                asset.object = tex;
            } else {
                error = "not a PNG image";
            }
            break;
        case AssetType::Sprite: {
            const auto texField = entry.meta.find("texture");
            const std::string texName = texField != entry.meta.end() && texField->is_string()
                                            ? texField->get<std::string>()
                                            : std::string();
            // Calls back into Make for the texture, which is cached and charged under its own
            // entry. Asking for Texture2D lets a sprite share its texture's name, and it keeps a
            // sprite from ever leading back to itself.
            auto tex = LoadAsset(texName, AssetType::Texture2D).As<Texture2D>();
            const auto rect = MetaRect(entry.meta);
            if (!tex) {
                error = "its texture " + texName + " is missing";
            } else {
                const Rect r = rect.value_or(
                    Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())));
                const Vector2 pivot(MetaFloat(entry.meta, "pivotX", 0.5f),
                                    MetaFloat(entry.meta, "pivotY", 0.5f));
                auto sprite = Sprite::Create(tex, r, pivot);
                sprite->set_name(entry.name);
                asset.object = sprite;
            }
            break;
        }
        case AssetType::SpriteAtlas: {
            std::vector<SpritePtr> sprites;
            const auto list = entry.meta.find("sprites");
            if (list != entry.meta.end() && list->is_array()) {
                for (const auto& n : *list) {
                    if (!n.is_string()) continue;
                    // A sprite that cannot be loaded is left out, and the atlas is still made from
                    // the rest.
                    if (auto s = LoadAsset(n.get<std::string>(), AssetType::Sprite).As<Sprite>())
                        sprites.push_back(s);
                }
            }
            asset.object = std::make_shared<SpriteAtlas>(entry.name, std::move(sprites));
            break;
        }
        case AssetType::AudioClip:
            asset.object = AudioClip::Create(entry.name, MetaFloat(entry.meta, "length", 0.0f));
            break;
        case AssetType::Material: {
            const auto doc = JsonReader::Parse(text);
            asset.object = Material::FromJson(entry.name, doc, &error);
            break;
        }
        case AssetType::GameObject:
            asset.object = GameObjectTemplate::Parse(entry.name, text, &error);
            break;
        case AssetType::AssetBundleManifest: {
            const auto doc = JsonReader::Parse(text);
            asset.object = AssetBundleManifest::FromJson(doc, &error);
            break;
        }
    }
    // Failures are not cached: made_ stays null, so a later load tries again and logs again.
    if (!asset.object) {
        Debug::LogError("The asset " + entry.name + " (" + std::string(AssetTypeName(entry.type)) +
                        ") of the bundle " + name_ + " cannot be loaded: " + error);
        return {};
    }
    // These three change together. UnloadUnusedAssets later subtracts exactly the cost stored
    // here, so decoded_ would drift if one were skipped.
    made_[index] = asset.object;
    cost_[index] = cost;
    decoded_ += cost;
    return asset;
}

Asset AssetBundle::LoadAsset(std::string_view assetName) const {
    if (unloaded_) return {};
    const BundleEntry* e = Find(assetName, std::nullopt);
    return e ? Make(*e) : Asset{};
}

Asset AssetBundle::LoadAsset(std::string_view assetName, AssetType type) const {
    if (unloaded_) return {};
    const BundleEntry* e = Find(assetName, type);
    return e ? Make(*e) : Asset{};
}

std::vector<Asset> AssetBundle::LoadAllAssets() const {
    std::vector<Asset> out;
    if (unloaded_) return out;
    // Entries that fail are skipped, so the result can be shorter than GetAllAssetNames and its
    // positions need not match.
    for (const auto& e : layout_.assets)
        if (auto a = Make(e)) out.push_back(std::move(a));
    return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string assetName) const {
    auto request = std::make_shared<AssetBundleRequest>();
    // Keeps the bundle object alive until the queued load has run. If Unload comes first,
    // LoadAsset gives an empty Asset and the request still completes.
    auto self = shared_from_this();
    AsyncPump::Instance().Add([request, self, assetName = std::move(assetName)] {
        request->Complete(self->LoadAsset(assetName));
        return true;
    });
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string assetName, AssetType type) const {
    auto request = std::make_shared<AssetBundleRequest>();
    auto self = shared_from_this();
    AsyncPump::Instance().Add([request, self, type, assetName = std::move(assetName)] {
        request->Complete(self->LoadAsset(assetName, type));
        return true;
    });
    return request;
}

// Scenes are not in byName_, so this walks the list and compares names without regard to case. The
// text is copied and outlives an Unload.
std::optional<std::string> AssetBundle::SceneTemplate(std::string_view sceneName) const {
    if (unloaded_) return std::nullopt;
    for (const auto& s : layout_.scenes) {
        if (!SameName(s.name, sceneName)) continue;
        const auto bytes = Payload(s.offset, s.size);
        return std::string(bytes.begin(), bytes.end());
    }
    return std::nullopt;
}

// With false, made_ keeps its assets and decoded_ its total for as long as the bundle object
// lives. Names stay listed and Contains still answers, as only the payload is dropped. A second
// call returns at once, even with a different argument.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    unloaded_ = true;
    if (unloadAllLoadedObjects) {
        made_.assign(made_.size(), nullptr);
        cost_.assign(cost_.size(), 0);
        decoded_ = 0;
    }
    payload_.clear();
    payload_.shrink_to_fit();
    auto& open = OpenBundles();
    open.erase(std::remove_if(open.begin(), open.end(),
                              [this](const std::weak_ptr<AssetBundle>& w) {
                                  auto b = w.lock();
                                  return !b || b.get() == this;
                              }),
               open.end());
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (const auto& w : OpenBundles())
        if (auto b = w.lock(); b && !b->unloaded_) out.push_back(b);
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    // Walks a separate list of strong pointers, because each Unload erases from OpenBundles(),
    // which would break a loop over that list.
    for (auto& b : GetAllLoadedAssetBundles()) b->Unload(unloadAllLoadedObjects);
    OpenBundles().clear();
}

int AssetBundle::UnloadUnusedAssets() {
    int released = 0;
    for (auto& b : GetAllLoadedAssetBundles()) {
        for (std::size_t i = 0; i < b->made_.size(); ++i) {
            auto& made = b->made_[i];
            // A count of 1 is made_ itself. An Asset still held by a caller or by a finished
            // AssetBundleRequest raises it, and the entry is then kept. A released asset is
            // decoded anew on its next load.
            if (made && made.use_count() == 1) {
                made.reset();
                b->decoded_ -= b->cost_[i];
                b->cost_[i] = 0;
                ++released;
            }
        }
    }
    return released;
}

}  // namespace engine
