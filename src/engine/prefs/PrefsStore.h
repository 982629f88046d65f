#pragma once
// A typed key-value store kept in one JSON file. Changes live in memory until
// `Save`, which replaces the file atomically. A damaged or unreadable file is
// logged, read as empty and kept aside under a name of its own (when it cannot
// be moved, no save replaces it); a failed save is logged, reported, and keeps
// the data in memory (the next save tries again). Keys and values are any
// bytes: texts that are not UTF-8 are stored through an escape and come back
// unchanged. Temporaries of interrupted saves are removed when the file is
// opened.

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class PrefsStore {
public:
    // An empty path keeps the store in memory only; then `Save` fails.
    explicit PrefsStore(std::string filePath);

    const std::string& filePath() const { return path_; }

    // A key holds one value of one type; a getter of another type gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last good save (else
    // succeeds at once).
    bool Save();
    bool dirty() const { return dirty_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void Load();
    // Moves the file aside (or blocks saving when it cannot be moved) and says so.
    void KeepAside(const std::string& what, const std::string& why);
    const Value* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::string path_;
    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
    bool dirty_ = false;
    bool blocked_ = false;  // the file could not be read nor moved: never overwrite it
};

}  // namespace engine
