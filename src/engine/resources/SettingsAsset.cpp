#include "engine/resources/SettingsAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/JsonReader.h"
#include "engine/io/File.h"

namespace engine {

std::shared_ptr<SettingsAsset> SettingsAsset::LoadFromFile(std::string name, const std::string& filePath) {
    std::string error;
    auto text = File::ReadAllText(filePath, &error);
    if (!text) {
        Debug::LogError("Resources: " + error);
        return nullptr;
    }
    auto data = JsonReader::Parse(*text);
    if (data.is_discarded() || !data.is_object()) {
        Debug::LogError("Resources: settings asset " + filePath + " is not a JSON object");
        return nullptr;
    }
    return std::make_shared<SettingsAsset>(std::move(name), std::move(data));
}

SettingsAsset::SettingsAsset(std::string name, nlohmann::json data)
    : name_(std::move(name)), data_(std::move(data)) {}

}  // namespace engine
