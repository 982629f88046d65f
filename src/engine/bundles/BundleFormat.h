#pragma once
// The ".lo" bundle file:
//
//     "DRVKLOB1"                     8 bytes of magic
//     version                        32-bit little-endian (kVersion)
//     header length                  32-bit little-endian
//     header                         UTF-8 JSON: {"assets": [...], "scenes": [...]}
//     payloads                       the assets' bytes, one after the other
//
// An asset entry is {"name", "type", "offset", "size", "meta"}: offset and
// size place its bytes in the payload area, meta holds what the type needs
// beyond them (a sprite's rectangle, a clip's length). A scene entry is
// {"name", "offset", "size"} with a template tree as payload. Parsing checks
// every count and range against the bytes at hand: a damaged or truncated
// file is an error, never an over-read. Entries never share payload bytes,
// and the header nests no deeper than engine::JsonReader allows.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bundles/AssetType.h"

namespace engine {

struct BundleEntry {
    std::string name;
    AssetType type = AssetType::TextAsset;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    nlohmann::json meta = nlohmann::json::object();
};

struct BundleScene {
    std::string name;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

struct BundleLayout {
    std::vector<BundleEntry> assets;
    std::vector<BundleScene> scenes;
    std::uint64_t payloadStart = 0;  // file offset of the payload area
    std::uint64_t payloadSize = 0;
};

class BundleFormat {
public:
    static constexpr char kMagic[8] = {'D', 'R', 'V', 'K', 'L', 'O', 'B', '1'};
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kPreambleSize = 16;
    // A header larger than this is refused (a damaged length field).
    static constexpr std::uint32_t kMaxHeaderSize = 64u << 20;

    // The header length from the first 16 bytes, or nothing (reason in error).
    static std::optional<std::uint32_t> ReadPreamble(std::span<const std::uint8_t> first16,
                                                     std::string* error);
    // The layout of a header, checked against the payload size that follows it.
    static std::optional<BundleLayout> ParseHeader(std::span<const std::uint8_t> header,
                                                   std::uint64_t payloadSize, std::string* error);
    // The whole file at once.
    static std::optional<BundleLayout> Parse(std::span<const std::uint8_t> file, std::string* error);
};

// Builds a bundle file. Output is deterministic: entries keep the order they
// were added in, the header is written with sorted keys, nothing depends on
// time or place.
class BundleWriter {
public:
    void AddAsset(std::string name, AssetType type, std::span<const std::uint8_t> payload,
                  nlohmann::json meta = nlohmann::json::object());
    void AddAsset(std::string name, AssetType type, std::string_view payload,
                  nlohmann::json meta = nlohmann::json::object());
    void AddScene(std::string name, std::string_view templateJson);
    std::vector<std::uint8_t> Write() const;
    // Write() to a file (atomically); false with the reason in error.
    bool WriteToFile(const std::string& path, std::string* error = nullptr) const;

private:
    struct Item {
        bool scene = false;
        BundleEntry entry;
        std::vector<std::uint8_t> payload;
    };
    std::vector<Item> items_;
};

}  // namespace engine
