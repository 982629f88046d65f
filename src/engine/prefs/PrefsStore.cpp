#include "engine/prefs/PrefsStore.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/File.h"

namespace engine {

namespace {

constexpr int kFormatVersion = 1;

// Floats that JSON cannot hold as numbers are written as their names.
nlohmann::json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(f);
}

bool FloatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        const double d = j.get<double>();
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

void PrefsStore::Load() {
    values_.clear();
    dirty_ = false;
    if (path_.empty() || !File::Exists(path_)) return;
    std::string error;
    auto text = File::ReadAllText(path_, &error);
    if (!text) {
        Debug::LogError("PlayerPrefs: cannot read " + path_ + " (" + error + "); starting empty");
        return;
    }
    try {
        auto doc = nlohmann::json::parse(*text);
        const auto& entries = doc.at("entries");
        if (!entries.is_object()) throw std::runtime_error("entries is not an object");
        decltype(values_) loaded;
        for (const auto& [key, entry] : entries.items()) {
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
                if (!fits) throw std::runtime_error("bad int for key " + key);
                loaded[key] = static_cast<int>(v.get<std::int64_t>());
            } else if (type == "f") {
                float f;
                if (!FloatFromJson(v, f)) throw std::runtime_error("bad float for key " + key);
                loaded[key] = f;
            } else if (type == "s") {
                loaded[key] = v.get<std::string>();
            } else {
                throw std::runtime_error("unknown type for key " + key);
            }
        }
        values_ = std::move(loaded);
    } catch (const std::exception& e) {
        // Keep the damaged file aside so the next save does not destroy it.
        std::string aside = path_ + ".damaged";
        std::string note = std::rename(path_.c_str(), aside.c_str()) == 0 ? "; kept as " + aside : "";
        Debug::LogError("PlayerPrefs: damaged file " + path_ + " (" + e.what() + "); starting empty" + note);
        values_.clear();
    }
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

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
    if (!dirty_) return true;
    if (path_.empty()) {
        Debug::LogError("PlayerPrefs: cannot save: no persistent data folder is set");
        return false;
    }
    // Sorted keys keep the file stable from save to save.
    std::map<std::string_view, const Value*> sorted;
    for (const auto& [key, value] : values_) sorted.emplace(key, &value);
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : sorted) {
        nlohmann::json entry;
        if (auto* i = std::get_if<int>(value))
            entry = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(value))
            entry = {{"t", "f"}, {"v", FloatToJson(*f)}};
        else
            entry = {{"t", "s"}, {"v", std::get<std::string>(*value)}};
        entries[std::string(key)] = std::move(entry);
    }
    nlohmann::json doc = {{"version", kFormatVersion}, {"entries", std::move(entries)}};
    // Text that is not UTF-8 cannot be stored in JSON as is; such bytes are
    // written as U+FFFD.
    std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    if (!File::WriteAllText(path_, text, &error)) {
        Debug::LogError("PlayerPrefs: cannot save (" + error + "); values stay in memory");
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
