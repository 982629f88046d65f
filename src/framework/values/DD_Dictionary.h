#pragma once
// A map from any key to any value with typed getters. A key that is a value of
// an enumeration is replaced by its name, so that the value and its name find
// the same entry.
//
// An enumeration takes part by declaring its names next to it, found by
// argument-dependent lookup:
//     std::string_view DD_EnumName(MyEnum value);   // empty for a value without a name
// A value without a name is named by its number, as its text shows it.

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "framework/values/ValueText.h"

namespace Ostrel::Framework {

template <typename E>
concept DD_NamedEnum = std::is_enum_v<E> && requires(E e) {
    { DD_EnumName(e) } -> std::convertible_to<std::string_view>;
};

// A value of an enumeration: its type, its number and its name.
struct DD_Enum {
    const void* type = nullptr;
    long long value = 0;
    std::string name;

    template <DD_NamedEnum E>
    static DD_Enum Of(E e) {
        DD_Enum out{&kTag<E>, static_cast<long long>(e), std::string(DD_EnumName(e))};
        if (out.name.empty()) out.name = ValueText::Of(out.value);
        return out;
    }
    bool operator==(const DD_Enum& o) const { return type == o.type && value == o.value; }

private:
    template <typename E>
    static inline const char kTag = 0;
};

// A key: a text, an integer, a boolean, a double or an enumeration value.
class DD_Key {
public:
    using Data = std::variant<std::string, long long, bool, double, DD_Enum>;

    DD_Key(std::string text) : data_(std::move(text)) {}
    DD_Key(std::string_view text) : data_(std::string(text)) {}
    // A key is never null: a null text throws std::invalid_argument.
    DD_Key(const char* text) : data_(NotNull(text)) {}
    DD_Key(bool b) : data_(b) {}
    DD_Key(double d) : data_(d) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) DD_Key(T i) : data_(static_cast<long long>(i)) {}
    template <DD_NamedEnum E>
    DD_Key(E e) : data_(DD_Enum::Of(e)) {}
    DD_Key(DD_Enum e) : data_(std::move(e)) {}

    const Data& data() const { return data_; }
    bool isEnum() const { return std::holds_alternative<DD_Enum>(data_); }
    // The key's text: an enumeration value's name, a number's digits.
    std::string Text() const;

    bool operator==(const DD_Key& o) const { return data_ == o.data_; }

private:
    static std::string NotNull(const char* text);
    Data data_;
};

struct DD_KeyHash {
    std::size_t operator()(const DD_Key& key) const;
};

// A value: none, a boolean, an integer, a float, a double, a text, an int
// array, a byte array or an enumeration value.
class DD_Value {
public:
    using Data = std::variant<std::monostate, bool, long long, float, double, std::string, std::vector<int>,
                              std::vector<std::uint8_t>, DD_Enum>;

    DD_Value() = default;
    DD_Value(std::nullptr_t) {}
    DD_Value(bool b) : data_(b) {}
    DD_Value(float f) : data_(f) {}
    DD_Value(double d) : data_(d) {}
    DD_Value(std::string text) : data_(std::move(text)) {}
    DD_Value(std::string_view text) : data_(std::string(text)) {}
    DD_Value(const char* text) {
        if (text) data_ = std::string(text);
    }
    DD_Value(std::vector<int> ints) : data_(std::move(ints)) {}
    DD_Value(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) DD_Value(T i) : data_(static_cast<long long>(i)) {}
    template <DD_NamedEnum E>
    DD_Value(E e) : data_(DD_Enum::Of(e)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(data_); }
    const Data& data() const { return data_; }
    bool operator==(const DD_Value& o) const { return data_ == o.data_; }

private:
    Data data_;
};

class DD_Dictionary {
public:
    using Table = std::unordered_map<DD_Key, DD_Value, DD_KeyHash>;
    static constexpr int INIT_CAPACITY = 10;

    static DD_Dictionary M_static_get() { return DD_Dictionary(); }

    DD_Dictionary();
    // Every entry of `dict`, keys taken as they are (not folded).
    explicit DD_Dictionary(const Table& dict);

    // Adds the entry under the folded key and gives true; gives false and
    // changes nothing when that key is present.
    bool M_put(const DD_Key& _key, DD_Value _value);
    // Whether the key, taken as it is, is present; when it is, logs
    // "DD_Dictionary.M_put  has exist key   " and the key.
    bool M_containsKey(const DD_Key& _key) const;
    // Puts the value under the folded key, in place of any entry there.
    void M_replace(const DD_Key& _key, DD_Value _value);
    // Replaces the value under the folded key when it is not none; a missing
    // key throws std::out_of_range.
    void M_set(const DD_Key& _key, DD_Value value);
    void M_clear();
    static DD_Key M_checkKey(const DD_Key& _key);

    // The value under the folded key; a missing key throws std::out_of_range.
    // The reference holds until the dictionary next changes.
    const DD_Value& M_get(const DD_Key& _key) const;
    // None (nullptr) when the key is missing or its value is none.
    const std::vector<int>* M_getIntArray(const DD_Key& _key) const;
    // None (nullptr) when the value is none; a missing key throws.
    const std::vector<std::uint8_t>* M_getByteArray(const DD_Key& _key) const;
    // The value as a signed integer of 8, 16 or 32 bits: numbers converted
    // (doubles rounded half to even), texts parsed as decimal integers, a
    // boolean as 0 or 1, none as 0. Out of range throws std::overflow_error.
    std::int8_t M_getByte(const DD_Key& _key) const;
    std::int16_t M_getShort(const DD_Key& _key) const;
    std::int32_t M_getInt(const DD_Key& _key) const;
    // The value's text ("True", "1.5", an enumeration value's name; none gives
    // empty text).
    std::string M_getString(const DD_Key& _key) const;
    // A boolean as it is; any other value false only when its text is "0".
    bool M_getBool(const DD_Key& _key) const;

    // A value of another kind than a getter asks for throws
    // std::invalid_argument.

    const Table& table() const { return table_; }

private:
    long long GetInteger(const DD_Key& _key, long long min, long long max) const;

    Table table_;
};

}  // namespace Ostrel::Framework
