#pragma once
// A small typed store over the player preferences: ints, floats, texts and
// whole objects (as JSON text), each under the caller's key with the prefix
// "vt.framework.", written through at once. Main thread only.
//
// An object type takes part by registering its public fields by name with the
// JSON library, next to the type:
//     NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, name, level, coins)
// (the _WITH_DEFAULT form reads a text that lacks a field as the field's
// default, as stored objects of an older shape need). A member
// `std::string ToString() const`, when there is one, gives the value's text in
// error lines; otherwise the type's name does.

#include <concepts>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Ostrel::Framework {

template <typename T>
concept LocalCacheObject = std::default_initializable<T> && requires(const T& value, nlohmann::json& json) {
    nlohmann::to_json(json, value);
    json.get<T>();
};

class LocalCache {
public:
    static inline const std::string prefix_key = "vt.framework.";

    static std::string M_packKey(std::string_view key);
    static bool M_hasKey(std::string_view key);

    // Store under the packed key, then save the preferences. A failed save of
    // an int or a float is logged ("can not save to pref!!!"), the value stays
    // in memory; a failed save of a text or an object throws
    // std::runtime_error.
    static void M_writeInt(std::string_view key, int value);
    static void M_writeFloat(std::string_view key, float value);
    static void M_writeString(std::string_view key, std::string_view value);
    // A value that cannot be written as JSON is logged and nothing is stored.
    template <LocalCacheObject T>
    static void M_writeObject(std::string_view key, const T& value) {
        std::string text;
        try {
            text = nlohmann::json(value).dump();
        } catch (const nlohmann::json::exception& e) {
            ReportUnwritable(TextOf(value), e);
            return;
        }
        M_writeString(key, text);
    }

    // 0, 0 and empty text when there is nothing under the key.
    static int M_readInt(std::string_view key);
    static float M_readFloat(std::string_view key);
    static std::string M_readString(std::string_view key);
    // A new T from the JSON text under the key; none when there is nothing
    // there, and none (logged) when the text does not make a T.
    template <LocalCacheObject T>
    static std::optional<T> M_readObject(std::string_view key) {
        const std::string text = M_readString(key);
        if (text.empty()) return std::nullopt;
        try {
            return nlohmann::json::parse(text).get<T>();
        } catch (const nlohmann::json::exception& e) {
            ReportUnreadable(key, e);
            return std::nullopt;
        }
    }

    static void M_remove(std::string_view key);
    // Deletes every key of the player preferences, also those of other parts
    // of the system.
    static void M_removeAll();

private:
    template <typename T>
    static std::string TextOf(const T& value) {
        if constexpr (requires {
                          { value.ToString() } -> std::convertible_to<std::string>;
                      })
            return value.ToString();
        else
            return TypeName(typeid(T));
    }
    static std::string TypeName(const std::type_info& type);
    static void ReportUnwritable(const std::string& valueText, const std::exception& e);
    static void ReportUnreadable(std::string_view key, const std::exception& e);
};

}  // namespace Ostrel::Framework
