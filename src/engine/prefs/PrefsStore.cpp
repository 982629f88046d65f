/*
 * Keeps typed preferences in a map and mirrors them to one JSON file. Construction loads the file;
 * setters and deletions touch only the map and mark it dirty, and Save then writes the whole map.
 * A file that cannot be read or parsed is renamed aside and the store starts empty; if the rename
 * fails, the store is blocked and Save refuses to overwrite that file. Keys and texts go through
 * Escape on the way out and Unescape on the way in, so arbitrary bytes survive JSON.
 */
#include "engine/prefs/PrefsStore.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/JsonReader.h"
#include "engine/io/File.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Version 2 stores every text through Escape; version 1 files hold their texts as they are.
constexpr int kFormatVersion = 2;

// Any bytes as valid UTF-8 for JSON: a zero byte is the escape, followed by two hexadecimal
// digits of the byte it stands for; zero bytes and bytes outside well-formed UTF-8 are escaped.
std::string Escape(std::string_view s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // A zero byte is itself valid UTF-8, so it is singled out; copied as it is, it would be
        // read back as the start of an escape.
        const std::size_t n = s[i] == '\0' ? 0 : WellFormedUtf8Length(s, i);
        if (n > 0) {
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        // The unsigned type keeps the table index from going negative. Byte 0xFF becomes a zero
        // byte followed by "ff".
        const auto c = static_cast<unsigned char>(s[i++]);
        out += '\0';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Accepts lower-case digits only, the form Escape writes; -1 marks anything else.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reverses Escape. A zero byte without two digits after it throws, which makes Load treat the
// whole file as damaged.
std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\0') {
            out += s[i];
            continue;
        }
        const int hi = i + 2 < s.size() ? Hex(s[i + 1]) : -1;
        // A bad or absent first digit makes lo negative too, so one check covers both.
        const int lo = hi >= 0 ? Hex(s[i + 2]) : -1;
        if (lo < 0) throw std::runtime_error("bad escape in a text");
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// Floats that JSON cannot hold as numbers are written as their names.
nlohmann::json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // Widening to double is exact, so narrowing it again on load gives back the same float.
    return static_cast<double>(f);
}

bool FloatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        const double d = j.get<double>();
        // Checked before the cast, because converting a double outside float's range is undefined.
        if (std::fabs(d) > std::numeric_limits<float>::max()) return false;  // no float holds it
        out = static_cast<float>(d);
        return true;
    }
    if (!j.is_string()) return false;
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN")
        out = std::nanf("");
    else if (s == "Infinity")
        out = INFINITY;
    else if (s == "-Infinity")
        out = -INFINITY;
    else
        return false;
    return true;
}

}  // namespace

PrefsStore::PrefsStore(std::string filePath) : path_(std::move(filePath)) {
    Load();
}

void PrefsStore::KeepAside(const std::string& what, const std::string& why) {
    // Each damaged file gets a name of its own, so that an earlier one is never replaced.
    const auto taken = [](const std::string& name) {
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        std::error_code ec;
        return std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found;
    };
    // With ".damaged" and ".damaged.2" present, the next file is kept as ".damaged.3".
    std::string aside = path_ + ".damaged";
    for (int n = 2; taken(aside); ++n) aside = path_ + ".damaged." + std::to_string(n);
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        Debug::LogError("PlayerPrefs: " + what + " " + path_ + " (" + why + "); starting empty; kept as " +
                        aside);
        return;
    }
    // It cannot be moved: it stays, and no save replaces it.
    blocked_ = true;
    Debug::LogError("PlayerPrefs: " + what + " " + path_ + " (" + why +
                    "); starting empty; the file cannot be kept aside, so it is left as it is and values "
                    "stay in memory only");
}

void PrefsStore::Load() {
    values_.clear();
    dirty_ = false;
    blocked_ = false;
    if (path_.empty()) return;
    File::RemoveStaleTemporaries(path_);
    std::error_code ec;
    // No file is the normal first run: the store starts empty and nothing is logged.
    if (std::filesystem::symlink_status(path_, ec).type() == std::filesystem::file_type::not_found) return;
    std::string error;
    auto text = File::ReadAllText(path_, &error);
    if (!text) {
        // An unreadable file may hold every value: it is kept like a damaged one.
        KeepAside("cannot read", error);
        return;
    }
    try {
        // Measured on the raw text, so input nested too deeply is refused before the parser builds
        // a tree from it.
        if (JsonReader::Depth(*text) > JsonReader::kMaxDepth)
            throw std::runtime_error("the file nests deeper than " + std::to_string(JsonReader::kMaxDepth) +
                                     " levels");
        auto doc = nlohmann::json::parse(*text);
        const auto& entries = doc.at("entries");
        if (!entries.is_object()) throw std::runtime_error("entries is not an object");
        const auto version = doc.find("version");
        // A missing or non-integer version counts as the old form, whose texts are taken
        // unchanged.
        const bool escaped = version != doc.end() && version->is_number_integer() && version->get<int>() >= 2;
        const auto text_of = [escaped](const std::string& t) { return escaped ? Unescape(t) : t; };
        // Filled apart and moved into values_ only after the last entry, so a bad entry never
        // leaves the file half loaded.
        decltype(values_) loaded;
        for (const auto& [rawKey, entry] : entries.items()) {
            const std::string key = text_of(rawKey);
            const auto& type = entry.at("t").get_ref<const std::string&>();
            const auto& v = entry.at("v");
            if (type == "i") {
                // Whole numbers in the int range only: anything else was not written by Save.
                const bool fits = v.is_number_unsigned()
                                      ? v.get<std::uint64_t>() <=
                                            static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                      : v.is_number_integer() &&
                                            v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                            v.get<std::int64_t>() <= std::numeric_limits<int>::max();
                // Unsigned numbers are compared as unsigned above, because 18446744073709551615
                // read as a signed 64-bit value would be -1 and pass.
                if (!fits) throw std::runtime_error("bad int for key " + key);
                loaded[key] = static_cast<int>(v.get<std::int64_t>());
            } else if (type == "f") {
                float f;
                if (!FloatFromJson(v, f)) throw std::runtime_error("bad float for key " + key);
                loaded[key] = f;
            } else if (type == "s") {
                loaded[key] = text_of(v.get<std::string>());
            } else {
                throw std::runtime_error("unknown type for key " + key);
            }
        }
        values_ = std::move(loaded);
    } catch (const std::exception& e) {
        // Keep the damaged file aside so the next save does not destroy it.
        values_.clear();
        KeepAside("damaged file", e.what());
    }
}

// The result points into the map, so it must not be kept across a change to the store.
const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Adds the key or replaces its value, whatever type it held before.
void PrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // An equal value leaves the store as it was and spares a write. The type counts too: int 1
        // and float 1 differ. NaN never equals itself, so setting it marks the store dirty each
        // time.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

// A value of another type is not converted: after SetFloat("x", 3), GetInt("x", 7) returns 7. The
// other getters follow the same rule.
int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                        : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}
bool PrefsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key changes nothing, so it must not cause a write.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PrefsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PrefsStore::Save() {
    // Nothing to write counts as success, even without a path or when blocked.
    if (!dirty_) return true;
    if (path_.empty()) {
        Debug::LogError("PlayerPrefs: cannot save: no persistent data folder is set");
        return false;
    }
    if (blocked_) {
        Debug::LogError("PlayerPrefs: cannot save: " + path_ +
                        " could not be read or kept aside and is not overwritten; values stay in memory");
        return false;
    }
    // Sorted keys keep the file stable from save to save.
    std::map<std::string_view, const Value*> sorted;
    // The views and pointers borrow from values_, which must stay unchanged until the entries are
    // built.
    for (const auto& [key, value] : values_) sorted.emplace(key, &value);
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : sorted) {
        nlohmann::json entry;
        if (auto* i = std::get_if<int>(value))
            entry = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(value))
            entry = {{"t", "f"}, {"v", FloatToJson(*f)}};
        else
            entry = {{"t", "s"}, {"v", Escape(std::get<std::string>(*value))}};
        // Escape is reversible, so two different keys cannot end up as the same entry.
        entries[Escape(key)] = std::move(entry);
    }
    nlohmann::json doc = {{"version", kFormatVersion}, {"entries", std::move(entries)}};
    // Every text is valid UTF-8 once escaped.
    std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::strict);
    std::string error;
    if (!File::WriteAllText(path_, text, &error)) {
        Debug::LogError("PlayerPrefs: cannot save (" + error + "); values stay in memory");
        return false;
    }
    // Cleared only after a successful write, so a failed save is tried again by the next call.
    dirty_ = false;
    return true;
}

}  // namespace engine
