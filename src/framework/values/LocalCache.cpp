/*
 * Stores typed values in the player preferences under prefixed keys. Each write sets the value
 * first and then saves, either logging or throwing when the save fails, while reads fall back to
 * zero or empty text. The object templates in the header go through the string functions here and
 * use the two report functions for JSON errors.
 */
#include "framework/values/LocalCache.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Ostrel::Framework {

namespace {

void SaveOrReport() {
    if (!engine::PlayerPrefs::Save())
        engine::Debug::LogError("can not save to pref!!!the preferences file could not be written");
}

// The exception also leaves M_writeObject, which calls M_writeString outside its try block. The
// new text has already been set when this throws.
void SaveOrThrow() {
    if (!engine::PlayerPrefs::Save()) throw std::runtime_error("the preferences file could not be written");
}

}  // namespace

std::string LocalCache::M_packKey(std::string_view key) {
    std::string packed;
    packed.reserve(prefix_key.size() + key.size());
    packed += prefix_key;
    packed += key;
    return packed;
}

bool LocalCache::M_hasKey(std::string_view key) {
    return engine::PlayerPrefs::HasKey(M_packKey(key));
}

void LocalCache::M_writeInt(std::string_view key, int value) {
    engine::PlayerPrefs::SetInt(M_packKey(key), value);
    SaveOrReport();
}

void LocalCache::M_writeFloat(std::string_view key, float value) {
    engine::PlayerPrefs::SetFloat(M_packKey(key), value);
    SaveOrReport();
}

void LocalCache::M_writeString(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(M_packKey(key), value);
    SaveOrThrow();
}

int LocalCache::M_readInt(std::string_view key) {
    return engine::PlayerPrefs::GetInt(M_packKey(key), 0);
}

float LocalCache::M_readFloat(std::string_view key) {
    return engine::PlayerPrefs::GetFloat(M_packKey(key), 0.0f);
}

// A missing key and a stored empty text look the same here, and M_readObject treats both as no
// object. M_hasKey is the way to ask whether a key exists.
std::string LocalCache::M_readString(std::string_view key) {
    return engine::PlayerPrefs::GetString(M_packKey(key), {});
}

void LocalCache::M_remove(std::string_view key) {
    engine::PlayerPrefs::DeleteKey(M_packKey(key));
}

void LocalCache::M_removeAll() {
    engine::PlayerPrefs::DeleteAll();
}

std::string LocalCache::TypeName(const std::type_info& type) {
    int status = 0;
    // With a null buffer the demangler allocates the result with malloc, so it must be released
    // with free, not delete. If demangling fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void LocalCache::ReportUnwritable(const std::string& valueText, const std::exception& e) {
    engine::Debug::LogError("can not make " + valueText + "to json:" + e.what());
}

void LocalCache::ReportUnreadable(std::string_view key, const std::exception& e) {
    engine::Debug::LogError("can not convert key:" + std::string(key) + " that data to object;" + e.what());
}

}  // namespace Ostrel::Framework
