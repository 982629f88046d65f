#pragma once
// A settings asset: a named record of settings stored as a JSON object. The
// code that owns a settings type reads its fields from `data()`.

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class SettingsAsset {
public:
    static constexpr std::array<std::string_view, 2> kExtensions = {".asset", ".json"};
    // Reads and parses the file; nullptr (and a logged error) when it cannot
    // be read or is not a JSON object.
    static std::shared_ptr<SettingsAsset> LoadFromFile(std::string name, const std::string& filePath);

    SettingsAsset(std::string name, nlohmann::json data);

    const std::string& name() const { return name_; }
    const nlohmann::json& data() const { return data_; }

private:
    std::string name_;
    nlohmann::json data_;
};

}  // namespace engine
