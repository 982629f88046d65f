/*
 * Reads and writes bundle files. Parse runs ReadPreamble for the header length, hands the header
 * bytes to ParseHeader, and then fills in where the payload area starts; the first two can also be
 * called one after the other on separate pieces of a file. The first problem found ends the
 * reading with no layout, and its reason goes to error unless that is null. BundleWriter collects
 * items in memory, and Write turns them into the same form with offsets counted from the start of
 * the payload area.
 */
#include "engine/bundles/BundleFormat.h"

#include <algorithm>
#include <cstring>

#include "engine/core/JsonReader.h"
#include "engine/io/File.h"

namespace engine {

namespace {

// Puts the value together byte by byte, so the result does not depend on the machine's byte order:
// bytes 10 01 00 00 (hex) give 0x110, which is 272. The caller must have four bytes at p.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Lowest byte first, the mirror of ReadU32: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// offset and size of an entry inside a payload area of `total` bytes.
bool ReadRange(const nlohmann::json& e, std::uint64_t total, std::uint64_t& offset, std::uint64_t& size,
               const std::string& name, std::string* error) {
    const auto o = e.find("offset");
    const auto s = e.find("size");
    // Negative and fractional numbers are refused here, so the conversions below cannot wrap or
    // round.
    if (o == e.end() || s == e.end() || !o->is_number_unsigned() || !s->is_number_unsigned())
        return Fail(error, "bundle entry '" + name + "' has no valid offset and size");
    offset = o->get<std::uint64_t>();
    size = s->get<std::uint64_t>();
    // Compares by subtraction because offset + size could wrap around in 64 bits; the first test
    // keeps total - offset from going below zero. With total 100 and offset 90, size 10 passes and
    // size 20 fails. An empty entry may sit exactly at the end.
    if (offset > total || size > total - offset)
        return Fail(error, "bundle entry '" + name + "' lies outside the file (truncated or damaged)");
    return true;
}

}  // namespace

std::optional<std::uint32_t> BundleFormat::ReadPreamble(std::span<const std::uint8_t> first16,
                                                        std::string* error) {
    // A longer span is fine, and Parse passes the whole file; only the first 16 bytes are looked
    // at.
    if (first16.size() < kPreambleSize) {
        Fail(error, "not a bundle: the file is too short");
        return std::nullopt;
    }
    if (std::memcmp(first16.data(), kMagic, sizeof kMagic) != 0) {
        Fail(error, "not a bundle: unknown file signature");
        return std::nullopt;
    }
    const std::uint32_t version = ReadU32(first16.data() + 8);
    if (version != kVersion) {
        Fail(error, "bundle format version " + std::to_string(version) + " is not supported");
        return std::nullopt;
    }
    const std::uint32_t length = ReadU32(first16.data() + 12);
    // Checked before the length is handed out, so a caller can size a buffer by it. The limit
    // itself, 67108864 bytes, is still accepted.
    if (length > kMaxHeaderSize) {
        Fail(error, "bundle header length is damaged");
        return std::nullopt;
    }
    return length;
}

std::optional<BundleLayout> BundleFormat::ParseHeader(std::span<const std::uint8_t> header,
                                                      std::uint64_t payloadSize, std::string* error) {
    nlohmann::json doc =
        JsonReader::Parse(std::string_view(reinterpret_cast<const char*>(header.data()), header.size()));
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(error, "bundle header is not a JSON object (damaged)");
        return std::nullopt;
    }
    BundleLayout layout;
    // payloadStart stays 0 here, as the header does not say where it lies in the file; Parse sets
    // it afterwards. Entry offsets are relative to that start.
    layout.payloadSize = payloadSize;
    // Both lists are optional: a header without "assets" or "scenes" leaves the matching vector
    // empty.
    const auto assets = doc.find("assets");
    if (assets != doc.end()) {
        if (!assets->is_array()) {
            Fail(error, "bundle header: assets is not a list");
            return std::nullopt;
        }
        for (const auto& e : *assets) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("type") ||
                !e["type"].is_string()) {
                Fail(error, "bundle header: an asset entry has no name or type");
                return std::nullopt;
            }
            BundleEntry entry;
            entry.name = e["name"].get<std::string>();
            const auto type = ParseAssetType(e["type"].get<std::string>());
            // One unknown type refuses the whole bundle instead of skipping the entry.
            if (!type) {
                Fail(error, "bundle entry '" + entry.name + "' has the unknown type " +
                                e["type"].get<std::string>());
                return std::nullopt;
            }
            entry.type = *type;
            if (!ReadRange(e, payloadSize, entry.offset, entry.size, entry.name, error)) return std::nullopt;
            // Without "meta" the entry keeps its default, an empty object, which is why Write can
            // leave empty meta out.
            if (e.contains("meta")) {
                if (!e["meta"].is_object()) {
                    Fail(error, "bundle entry '" + entry.name + "' has damaged meta data");
                    return std::nullopt;
                }
                entry.meta = e["meta"];
            }
            layout.assets.push_back(std::move(entry));
        }
    }
    const auto scenes = doc.find("scenes");
    if (scenes != doc.end()) {
        if (!scenes->is_array()) {
            Fail(error, "bundle header: scenes is not a list");
            return std::nullopt;
        }
        for (const auto& e : *scenes) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                Fail(error, "bundle header: a scene entry has no name");
                return std::nullopt;
            }
            BundleScene scene;
            scene.name = e["name"].get<std::string>();
            if (!ReadRange(e, payloadSize, scene.offset, scene.size, scene.name, error)) return std::nullopt;
            layout.scenes.push_back(std::move(scene));
        }
    }
    // Each entry is decoded on its own: entries sharing bytes would let a small
    // file make the same large payload decode many times over.
    struct Range {
        std::uint64_t offset, size;
        const std::string* name;
    };
    std::vector<Range> ranges;
    // Empty entries must stay out of the overlap check. Write gives an empty item the same offset
    // as the one after it, and if sorting put the empty one second, it would seem to lie inside
    // its neighbour. The name pointers stay valid because the layout's vectors no longer change.
    for (const auto& a : layout.assets)
        if (a.size > 0) ranges.push_back({a.offset, a.size, &a.name});
    for (const auto& sc : layout.scenes)
        if (sc.size > 0) ranges.push_back({sc.offset, sc.size, &sc.name});
    std::sort(ranges.begin(), ranges.end(),
              [](const Range& a, const Range& b) { return a.offset < b.offset; });
    // After sorting, comparing neighbours is enough: if none overlap, each range ends before or
    // where the next begins. Ranges 0 to 10 and 10 to 15 may touch, while a second one starting at
    // 8 fails. The sum cannot overflow, since ReadRange has kept it within payloadSize.
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        if (ranges[i].offset < ranges[i - 1].offset + ranges[i - 1].size) {
            Fail(error, "bundle entries '" + *ranges[i - 1].name + "' and '" + *ranges[i].name +
                            "' share payload bytes (damaged)");
            return std::nullopt;
        }
    }
    return layout;
}

std::optional<BundleLayout> BundleFormat::Parse(std::span<const std::uint8_t> file, std::string* error) {
    const auto length = ReadPreamble(file, error);
    if (!length) return std::nullopt;
    // ReadPreamble has made sure of at least 16 bytes, so the subtraction cannot wrap. In a file
    // of 116 bytes a header length of 100 passes, with an empty payload area, and 101 is refused.
    if (*length > file.size() - kPreambleSize) {
        Fail(error, "bundle header is truncated");
        return std::nullopt;
    }
    const std::uint64_t payloadStart = kPreambleSize + *length;
    // All bytes after the header count as payload, including ones that no entry refers to.
    auto layout = ParseHeader(file.subspan(kPreambleSize, *length), file.size() - payloadStart, error);
    if (layout) layout->payloadStart = payloadStart;
    return layout;
}

void BundleWriter::AddAsset(std::string name, AssetType type, std::span<const std::uint8_t> payload,
                            nlohmann::json meta) {
    Item item;
    item.entry.name = std::move(name);
    item.entry.type = type;
    item.entry.meta = std::move(meta);
    // The bytes are copied, so the caller's buffer need not live until Write.
    item.payload.assign(payload.begin(), payload.end());
    items_.push_back(std::move(item));
}

void BundleWriter::AddAsset(std::string name, AssetType type, std::string_view payload, nlohmann::json meta) {
    AddAsset(
        std::move(name), type,
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()),
        std::move(meta));
}

void BundleWriter::AddScene(std::string name, std::string_view templateJson) {
    Item item;
    // The flag sends the entry to the "scenes" list; its type and meta keep their defaults and are
    // not written.
    item.scene = true;
    item.entry.name = std::move(name);
    item.payload.assign(templateJson.begin(), templateJson.end());
    items_.push_back(std::move(item));
}

std::vector<std::uint8_t> BundleWriter::Write() const {
    nlohmann::json assets = nlohmann::json::array();
    nlohmann::json scenes = nlohmann::json::array();
    std::uint64_t offset = 0;
    // One running offset covers assets and scenes together, in the order added: an asset of 5
    // bytes, a scene of 3 and an asset of 4 get offsets 0, 5 and 8. The loop that appends the
    // payloads must walk items_ in this same order, or the offsets would point at the wrong bytes.
    for (const auto& item : items_) {
        nlohmann::json e = {{"name", item.entry.name}, {"offset", offset}, {"size", item.payload.size()}};
        if (item.scene) {
            scenes.push_back(std::move(e));
        } else {
            e["type"] = std::string(AssetTypeName(item.entry.type));
            if (!item.entry.meta.empty()) e["meta"] = item.entry.meta;
            assets.push_back(std::move(e));
        }
        offset += item.payload.size();
    }
    // "assets" is written even when empty, "scenes" only when there is one.
    nlohmann::json doc = {{"assets", assets}};
    if (!scenes.empty()) doc["scenes"] = scenes;
    const std::string header = doc.dump();  // nlohmann's objects keep their keys sorted
    std::vector<std::uint8_t> out(std::begin(BundleFormat::kMagic), std::end(BundleFormat::kMagic));
    PutU32(out, BundleFormat::kVersion);
    PutU32(out, static_cast<std::uint32_t>(header.size()));
    out.insert(out.end(), header.begin(), header.end());
    for (const auto& item : items_) out.insert(out.end(), item.payload.begin(), item.payload.end());
    return out;
}

bool BundleWriter::WriteToFile(const std::string& path, std::string* error) const {
    const auto bytes = Write();
    return File::WriteAllBytes(path, bytes, error);
}

}  // namespace engine
