#pragma once
// One bundle folder of the content source turned into a bundle: each file is
// one asset, its type chosen by its extension (see docs/CONTENT.md):
//
//   .txt .bytes .json .xml .csv   text asset (name: the file name without its last extension)
//   .png                          texture, plus a sprite of the whole texture, both named by the stem
//   .spriteatlas                  sprite atlas: {"texture": "x.png", "sprites": [{"name", "rect", "pivot"}]}
//   .prefab                       template (JSON tree)
//   .mat                          material (JSON)
//   .wav                          audio clip (length read from the header)
//   .clip                         audio clip {"length": seconds}
//   .scene                        scene {"objects": [tree, ...]}
//   bundle.json                   not an asset: {"dependencies": ["group/name.lo", ...]}
//
// Files are taken in name order, so the same folder always gives the same bytes.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/bundles/BundleFormat.h"

namespace DravikContent {

struct BundleFolderResult {
    engine::BundleWriter writer;
    std::vector<std::string> dependencies;
    // Template files (name with extension, text) of the bundle, for the built-in copy.
    std::vector<std::pair<std::string, std::string>> templates;
};

class BundleFolder {
public:
    // Throws ContentError naming the file at fault.
    static BundleFolderResult Read(const std::filesystem::path& folder);
    // Seconds of a RIFF/WAVE file, or a ContentError.
    static float WavLength(const std::vector<std::uint8_t>& bytes, const std::string& file);
};

}  // namespace DravikContent
