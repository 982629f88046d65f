#include "resources/bundles/crypto/StreamEncryption.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/routine/YieldInstruction.h"
#include "frame/settings/SettingsSection.h"

std::uint32_t StreamEncryption::encryKey = 0;

std::array<std::uint8_t, 4> StreamEncryption::UInt32ToByte4(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

void StreamEncryption::Scramble(std::span<std::uint8_t> data, std::uint32_t key, std::uint64_t start) {
    const auto k = UInt32ToByte4(key);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= k[(start + i) % 4];
}

engine::Routine StreamEncryption::DecryptAssetBundleAsync(std::vector<std::uint8_t>& data) {
    const auto k = UInt32ToByte4(encryKey);
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] ^= k[i % 4];
        if (i % 2048 == 0) co_yield engine::WaitForEndOfFrame();
    }
}

void StreamEncryption::DecryptAssetBundle(std::vector<std::uint8_t>& data) {
    Scramble(data, encryKey, 0);
}

void StreamEncryption::EncryptAssetBundle(const std::string& /*abPath*/) {}

bool StreamEncryption::ApplySettings(const nlohmann::json& settings) {
    bool ok = true;
    const nlohmann::json* section = DravikGame::SettingsSection::Find(settings, "StreamEncryption", ok);
    const nlohmann::json* entry =
        section ? DravikGame::SettingsSection::Entry(*section, "encryKey") : nullptr;
    if (entry == nullptr) return ok;
    const nlohmann::json& key = *entry;
    if (!key.is_number_unsigned() || key.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        engine::Debug::LogError("StreamEncryption settings: encryKey must be a 32-bit unsigned number");
        return false;
    }
    encryKey = static_cast<std::uint32_t>(key.get<std::uint64_t>());
    return true;
}
