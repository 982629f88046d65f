/*
 * Stores values of mixed kinds under keys of mixed kinds and converts them when they are read.
 * Put, replace, set and the getters first pass the key through M_checkKey, so an enum key is
 * stored and found under its name. The numeric getters share GetInteger, which converts and checks
 * the range, while M_getString and M_getBool work from the value's text. Missing keys, wrong kinds
 * and values out of range are mostly reported as exceptions that name the key.
 */
#include "framework/values/DD_Dictionary.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/log/Log.h"
#include "framework/values/IntegerText.h"

namespace Ostrel::Framework {

namespace {

// Joins several lambdas into one visitor for std::visit. An exact non-template overload wins over
// a `const auto&` one, so the generic lambda takes only the kinds not listed.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

[[noreturn]] void Missing(const DD_Key& key) {
    throw std::out_of_range("DD_Dictionary: no entry under the key " + key.Text());
}

[[noreturn]] void WrongKind(const DD_Key& key, const char* wanted) {
    throw std::invalid_argument("DD_Dictionary: the value under the key " + key.Text() + " is not " + wanted);
}

// Tells two failures apart: a text that is no integer at all, and one whose integer does not fit
// 64 bits.
long long ParseInteger(std::string_view text, const DD_Key& key) {
    const auto integer = IntegerText::Split(text);
    if (!integer) WrongKind(key, "an integer text");
    long long value = 0;
    if (!integer->ToInt64(value))
        throw std::overflow_error("DD_Dictionary: the integer under the key " + key.Text() + " is too large");
    return value;
}

// A none value adds nothing, an enum adds its name, and an array adds a fixed type name, not its
// elements.
void AppendValueText(std::string& out, const DD_Value::Data& data) {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](const std::vector<int>&) { out += "System.Int32[]"; },
                   [&](const std::vector<std::uint8_t>&) { out += "System.Byte[]"; },
                   [&](const DD_Enum& e) { out += e.name; },
                   [&](const auto& v) { ValueText::Append(out, v); },
               },
               data);
}

}  // namespace

// Checked here because building a std::string from a null pointer is undefined.
std::string DD_Key::NotNull(const char* text) {
    if (text == nullptr) throw std::invalid_argument("DD_Dictionary: a key cannot be null");
    return text;
}

std::string DD_Key::Text() const {
    std::string out;
    std::visit(Overloaded{
                   [&](const DD_Enum& e) { out += e.name; },
                   [&](const auto& v) { ValueText::Append(out, v); },
               },
               data_);
    return out;
}

// The variant's index is mixed in, so that equal numbers held as different kinds do not share a
// hash merely because their value hashes agree. An enum hashes its type together with its value.
std::size_t DD_KeyHash::operator()(const DD_Key& key) const {
    const std::size_t kind = key.data().index();
    const std::size_t h =
        std::visit(Overloaded{
                       [](const DD_Enum& e) {
                           return std::hash<const void*>{}(e.type) ^ std::hash<long long>{}(e.value) * 31;
                       },
                       [](const auto& v) { return std::hash<std::decay_t<decltype(v)>>{}(v); },
                   },
                   key.data());
    return h * 7 + kind;
}

DD_Dictionary::DD_Dictionary() {
    table_.reserve(INIT_CAPACITY);
}

DD_Dictionary::DD_Dictionary(const Table& dict) : table_(dict) {}

// Drops the enum's type and value, so members of the same name in two enums address the same
// entry.
DD_Key DD_Dictionary::M_checkKey(const DD_Key& _key) {
    if (const auto* e = std::get_if<DD_Enum>(&_key.data())) return DD_Key(e->name);
    return _key;
}

bool DD_Dictionary::M_containsKey(const DD_Key& _key) const {
    if (!table_.contains(_key)) return false;
    Log::M_info("DD_Dictionary.M_put  has exist key   " + _key.Text());
    return true;
}

bool DD_Dictionary::M_put(const DD_Key& _key, DD_Value _value) {
    DD_Key key = M_checkKey(_key);
    // An existing entry is kept and the new value dropped; the caller learns this from the false
    // result and the log line.
    if (M_containsKey(key)) return false;
    table_.emplace(std::move(key), std::move(_value));
    return true;
}

void DD_Dictionary::M_replace(const DD_Key& _key, DD_Value _value) {
    DD_Key key = M_checkKey(_key);
    // The old entry must go first, because emplace does not overwrite an existing key.
    // M_containsKey logs a line for it here too.
    if (M_containsKey(key)) table_.erase(key);
    table_.emplace(std::move(key), std::move(_value));
}

void DD_Dictionary::M_set(const DD_Key& _key, DD_Value value) {
    const DD_Key key = M_checkKey(_key);
    auto it = table_.find(key);
    if (it == table_.end()) Missing(key);
    // An entry that holds none keeps it; the new value is then ignored. Unlike M_replace, this
    // never adds an entry.
    if (!it->second.isNone()) it->second = std::move(value);
}

void DD_Dictionary::M_clear() {
    table_.clear();
}

// The reference points into the table, so it must not be used after the entry is replaced or the
// table cleared.
const DD_Value& DD_Dictionary::M_get(const DD_Key& _key) const {
    const DD_Key key = M_checkKey(_key);
    auto it = table_.find(key);
    if (it == table_.end()) Missing(key);
    return it->second;
}

const std::vector<int>* DD_Dictionary::M_getIntArray(const DD_Key& _key) const {
    const DD_Key key = M_checkKey(_key);
    auto it = table_.find(key);
    // A missing key gives null here, whereas M_getByteArray throws for it through M_get; both give
    // null for a none value.
    if (it == table_.end() || it->second.isNone()) return nullptr;
    if (const auto* ints = std::get_if<std::vector<int>>(&it->second.data())) return ints;
    WrongKind(key, "an int array");
}

const std::vector<std::uint8_t>* DD_Dictionary::M_getByteArray(const DD_Key& _key) const {
    const DD_Value& value = M_get(_key);
    if (value.isNone()) return nullptr;
    if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value.data())) return bytes;
    WrongKind(_key, "a byte array");
}

// Turns any single value into an integer within `min` and `max`: none counts as 0, a bool as 0 or
// 1, an enum as its number, and a text is parsed. Arrays are refused as not a number.
long long DD_Dictionary::GetInteger(const DD_Key& _key, long long min, long long max) const {
    const DD_Value& value = M_get(_key);
    const auto tooLarge = [&] {
        throw std::overflow_error("DD_Dictionary: the value under the key " + _key.Text() +
                                  " is out of the integer's range");
    };
    const auto fromDouble = [&](double d) -> long long {
        // Rounds to the nearest integer, by default with ties to even: 2.5 gives 2 and 3.5 gives
        // 4.
        const double r = std::nearbyint(d);
        // Written as a negated test so that NaN, which fails every comparison, is refused too. It
        // must come before the cast, which is undefined for a double outside the target's range.
        if (!(r >= static_cast<double>(min) && r <= static_cast<double>(max))) tooLarge();
        return static_cast<long long>(r);
    };
    const long long n = std::visit(Overloaded{
                                       [](std::monostate) { return 0LL; },
                                       [](bool b) { return b ? 1LL : 0LL; },
                                       [](long long i) { return i; },
                                       [&](float f) { return fromDouble(f); },
                                       [&](double d) { return fromDouble(d); },
                                       [&](const std::string& s) { return ParseInteger(s, _key); },
                                       [](const DD_Enum& e) { return e.value; },
                                       [&](const auto&) -> long long { WrongKind(_key, "a number"); },
                                   },
                                   value.data());
    // Covers the kinds that did not go through fromDouble, such as integers, enums and texts.
    if (n < min || n > max) tooLarge();
    return n;
}

std::int8_t DD_Dictionary::M_getByte(const DD_Key& _key) const {
    // The range is signed: 127 passes and 200 throws. As GetInteger has already checked it, the
    // cast loses nothing.
    return static_cast<std::int8_t>(GetInteger(_key, INT8_MIN, INT8_MAX));
}

std::int16_t DD_Dictionary::M_getShort(const DD_Key& _key) const {
    return static_cast<std::int16_t>(GetInteger(_key, INT16_MIN, INT16_MAX));
}

std::int32_t DD_Dictionary::M_getInt(const DD_Key& _key) const {
    return static_cast<std::int32_t>(GetInteger(_key, INT32_MIN, INT32_MAX));
}

std::string DD_Dictionary::M_getString(const DD_Key& _key) const {
    std::string out;
    AppendValueText(out, M_get(_key).data());
    return out;
}

bool DD_Dictionary::M_getBool(const DD_Key& _key) const {
    const DD_Value& value = M_get(_key);
    if (const bool* b = std::get_if<bool>(&value.data())) return *b;
    std::string text;
    AppendValueText(text, value.data());
    // Any text but "0" counts as true, including "false" and the empty text of a none value.
    return text != "0";
}

}  // namespace Ostrel::Framework
