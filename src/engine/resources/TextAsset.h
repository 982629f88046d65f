#pragma once
// A text or binary resource: the whole content of one file.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class TextAsset {
public:
    // File extensions tried, in order, when a built-in resource is loaded by name.
    static constexpr std::array<std::string_view, 9> kExtensions = {
        ".txt", ".bytes", ".json", ".xml", ".csv", ".html", ".htm", ".yaml", ".fnt"};
    // Reads the file; nullptr (and a logged error) when it cannot be read.
    static std::shared_ptr<TextAsset> LoadFromFile(std::string name, const std::string& filePath);

    TextAsset(std::string name, std::string content);

    const std::string& name() const { return name_; }
    // The content as text (a leading UTF-8 byte-order mark is skipped).
    std::string_view text() const;
    // The content as stored.
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(content_.data()), content_.size()};
    }

private:
    std::string name_;
    std::string content_;
};

}  // namespace engine
