/*
 * Turns a folder of source files into the assets of one bundle. The folder is listed and sorted
 * first, then each file is dispatched on its extension, checked by parsing it, claimed under a
 * type and name, and handed to the writer. Parsed results serve mostly as checks: prefabs and
 * materials are stored as their original text. The first problem throws a ContentError that names
 * the file or folder, so a caller gets either a complete result or none.
 */
#include "content/BundleFolder.h"

#include <algorithm>
#include <cstring>
#include <set>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/ContentNames.h"
#include "engine/core/JsonReader.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/scene/GameObjectTemplate.h"

namespace DravikContent {

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::string error;
    auto bytes = engine::File::ReadAllBytes(file.string(), &error);
    if (!bytes) throw ContentError(file.string() + ": cannot be read" + (error.empty() ? "" : ": " + error));
    return *bytes;
}

nlohmann::json ReadJson(const fs::path& file) {
    const auto bytes = ReadBytes(file);
    auto doc = engine::JsonReader::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Bad text comes back as a discarded value, so it has to be tested before the document is
    // used.
    if (doc.is_discarded()) throw ContentError(file.string() + ": not valid JSON");
    return doc;
}

std::string Text(const std::vector<std::uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

// Builds a little-endian number byte by byte, whatever the host's order: 44 AC 00 00 in hex gives
// 44100. The caller must make sure that four bytes exist from the given position.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

}  // namespace

// Gets the length in seconds by walking the chunks for the byte rate and then dividing the size of
// the sound data by it. With 176400 bytes per second, 352800 bytes of data give 2 seconds.
float BundleFolder::WavLength(const std::vector<std::uint8_t>& b, const std::string& file) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw ContentError(file + ": not a RIFF/WAVE file");
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    // A chunk header is a 4-byte tag and a 4-byte size, so the walk stops when fewer than 8 bytes
    // are left.
    while (at + 8 <= b.size()) {
        const std::uint32_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // The byte rate is at offset 8 of the format body, and the check for 16 bytes keeps the
        // read inside the buffer.
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16 && body + 16 <= b.size()) {
            byteRate = U32(b, body + 8);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // This also keeps a rate of zero in the format chunk from becoming a division by zero.
            if (byteRate == 0) throw ContentError(file + ": the data chunk comes before the format chunk");
            // The size in the header can exceed what the file holds, so it is limited to the bytes
            // actually there.
            const std::uint64_t data = std::min<std::uint64_t>(size, b.size() - body);
            return static_cast<float>(static_cast<double>(data) / byteRate);
        }
        // Chunks are padded to an even length and the pad byte is not counted in the size: a body
        // of 5 bytes is followed by the next header 6 bytes on.
        at = body + size + (size & 1u);
    }
    throw ContentError(file + ": no sound data");
}

BundleFolderResult BundleFolder::Read(const fs::path& folder) {
    BundleFolderResult out;
    std::vector<fs::path> files;
    std::error_code ec;
    // A listing error ends the loop and is reported after it, so a partly listed folder is never
    // packed.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Hidden files are left out before the folder check, so a folder whose name starts with a
        // dot is tolerated too.
        if (!name.empty() && name[0] == '.') continue;
        if (it->is_directory())
            throw ContentError(it->path().string() + ": folders inside a bundle folder are not supported");
        files.push_back(it->path());
    }
    if (ec) throw ContentError(folder.string() + ": cannot be listed: " + ec.message());
    // The order of a directory listing is unspecified; sorting makes the order of assets, and
    // which duplicate is reported, repeatable.
    std::sort(files.begin(), files.end());

    std::set<std::string> names;
    auto claim = [&](const std::string& key, const fs::path& file) {
        // Keys are compared in lower case and include the type, so Hero.png clashes with hero.png,
        // while hero.png and hero.prefab can live side by side.
        if (!names.insert(ContentNames::Lower(key)).second)
            throw ContentError(file.string() + ": a second asset named " + key + " in the bundle");
    };
    for (const auto& file : files) {
        const std::string fileName = file.filename().string();
        ContentNames::RequireAssetName(fileName, file.string());
        const std::string ext = ContentNames::Lower(file.extension().string());
        const std::string stem = file.stem().string();
        const nlohmann::json fileMeta = {{"file", fileName}};
        if (fileName == "bundle.json") {
            const auto doc = ReadJson(file);
            if (!doc.is_object()) throw ContentError(file.string() + ": not a JSON object");
            if (doc.contains("dependencies")) {
                if (!doc["dependencies"].is_array())
                    throw ContentError(file.string() + ": dependencies is not a list");
                // Names are checked for type alone and kept in the order of the file, repeats
                // included.
                for (const auto& d : doc["dependencies"]) {
                    if (!d.is_string())
                        throw ContentError(file.string() + ": a dependency is not a bundle name");
                    out.dependencies.push_back(d.get<std::string>());
                }
            }
            // The manifest describes the bundle and does not become a text asset, although its
            // extension would match below.
            continue;
        }
        if (ext == ".txt" || ext == ".bytes" || ext == ".json" || ext == ".xml" || ext == ".csv") {
            // The extension is not part of the asset's name, so notes.txt and notes.json in one
            // folder collide.
            claim("TextAsset:" + stem, file);
            out.writer.AddAsset(stem, engine::AssetType::TextAsset, ReadBytes(file), fileMeta);
        } else if (ext == ".png") {
            const auto bytes = ReadBytes(file);
            const auto tex = engine::Texture2D::FromPNG(bytes);
            if (!tex) throw ContentError(file.string() + ": not a PNG image");
            claim("Texture2D:" + stem, file);
            // An image yields two assets, a texture and a sprite, so both names are claimed. An
            // atlas sprite with the same name as any image here is therefore refused.
            claim("Sprite:" + stem, file);
            out.writer.AddAsset(stem, engine::AssetType::Texture2D, bytes, fileMeta);
            // The sprite holds no bytes of its own: it names its texture and covers all of it, so
            // a 64 by 32 image gets the rect [0, 0, 64, 32].
            out.writer.AddAsset(stem, engine::AssetType::Sprite, std::string_view(),
                                {{"texture", stem}, {"rect", {0, 0, tex->width(), tex->height()}}});
        } else if (ext == ".spriteatlas") {
            const auto doc = ReadJson(file);
            if (!doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string() ||
                !doc.contains("sprites") || !doc["sprites"].is_array())
                throw ContentError(file.string() + ": needs {\"texture\": \"file.png\", \"sprites\": [...]}");
            // Reduced to the stem because textures are stored under it: "ui.png" becomes "ui". The
            // existence check below needs the full file name instead.
            const std::string texture = fs::path(doc["texture"].get<std::string>()).stem().string();
            if (!fs::exists(folder / doc["texture"].get<std::string>()))
                throw ContentError(file.string() + ": its texture " + doc["texture"].get<std::string>() +
                                   " is not in the bundle");
            nlohmann::json names_ = nlohmann::json::array();
            for (const auto& s : doc["sprites"]) {
                if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("rect") ||
                    !s["rect"].is_array() || s["rect"].size() != 4)
                    throw ContentError(file.string() +
                                       ": a sprite needs a name and a rect [x, y, width, height]");
                const std::string sprite = s["name"].get<std::string>();
                claim("Sprite:" + sprite, file);
                nlohmann::json meta = {{"texture", texture}, {"rect", s["rect"]}};
                // The pivot is optional, and one that is not a list of two is left out of the
                // metadata without an error.
                if (s.contains("pivot") && s["pivot"].is_array() && s["pivot"].size() == 2) {
                    meta["pivotX"] = s["pivot"][0];
                    meta["pivotY"] = s["pivot"][1];
                }
                out.writer.AddAsset(sprite, engine::AssetType::Sprite, std::string_view(), meta);
                names_.push_back(sprite);
            }
            // Claimed after its sprites; the order does not matter for the outcome, since a clash
            // throws and drops the whole result.
            claim("SpriteAtlas:" + stem, file);
            out.writer.AddAsset(stem, engine::AssetType::SpriteAtlas, std::string_view(),
                                {{"file", fileName}, {"sprites", names_}});
        } else if (ext == ".prefab") {
            const std::string text = Text(ReadBytes(file));
            std::string error;
            // Parsed just to reject a broken template now rather than when it is loaded; the text
            // itself is what gets stored.
            if (!engine::GameObjectTemplate::Parse(stem, text, &error))
                throw ContentError(file.string() + ": " + error);
            claim("GameObject:" + stem, file);
            out.writer.AddAsset(stem, engine::AssetType::GameObject, text, fileMeta);
            // Also returned beside the writer, under the file name with its extension, unlike the
            // asset's name.
            out.templates.emplace_back(fileName, text);
        } else if (ext == ".mat") {
            const std::string text = Text(ReadBytes(file));
            std::string error;
            if (!engine::Material::FromJson(stem, engine::JsonReader::Parse(text), &error))
                throw ContentError(file.string() + ": " + error);
            claim("Material:" + stem, file);
            out.writer.AddAsset(stem, engine::AssetType::Material, text, fileMeta);
        } else if (ext == ".wav" || ext == ".clip") {
            // Either kind stores just the file name and the length in seconds, not the sound
            // itself. A .clip file states the length in JSON, for example {"length": 1.5}.
            float length = 0;
            if (ext == ".wav") {
                length = WavLength(ReadBytes(file), file.string());
            } else {
                const auto doc = ReadJson(file);
                if (!doc.is_object() || !doc.contains("length") || !doc["length"].is_number() ||
                    doc["length"].get<double>() < 0)
                    throw ContentError(file.string() + ": needs {\"length\": seconds}");
                length = doc["length"].get<float>();
            }
            claim("AudioClip:" + stem, file);
            out.writer.AddAsset(stem, engine::AssetType::AudioClip, std::string_view(),
                                {{"file", fileName}, {"length", length}});
        } else if (ext == ".scene") {
            const auto doc = ReadJson(file);
            if (!doc.is_object() || (doc.contains("objects") && !doc["objects"].is_array()))
                throw ContentError(file.string() + ": needs {\"objects\": [...]}");
            if (doc.contains("objects")) {
                // Each object tree must parse as a template. A scene without an objects list is
                // accepted as it is.
                for (const auto& tree : doc["objects"]) {
                    std::string error;
                    if (!engine::GameObjectTemplate::FromJson(stem, tree, &error))
                        throw ContentError(file.string() + ": " + error);
                }
            }
            claim("Scene:" + stem, file);
            // Writes the parsed document out again, so the spacing of the source file is not kept.
            out.writer.AddScene(stem, doc.dump());
        } else {
            // An unknown extension is an error and not skipped, so a mistyped file name cannot
            // drop an asset unnoticed.
            throw ContentError(file.string() + ": unknown asset type " +
                               (ext.empty() ? "(no extension)" : ext));
        }
    }
    return out;
}

}  // namespace DravikContent
