#include "engine/resources/TextAsset.h"

#include "engine/core/Debug.h"
#include "engine/io/File.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(std::string name, const std::string& filePath) {
    std::string error;
    auto bytes = File::ReadAllBytes(filePath, &error);
    if (!bytes) {
        Debug::LogError("Resources: " + error);
        return nullptr;
    }
    return std::make_shared<TextAsset>(std::move(name), std::string(bytes->begin(), bytes->end()));
}

TextAsset::TextAsset(std::string name, std::string content)
    : name_(std::move(name)), content_(std::move(content)) {}

std::string_view TextAsset::text() const {
    std::string_view t = content_;
    if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
    return t;
}

}  // namespace engine
