/*
 * Finds script files along an ordered list of folders and keeps one process-wide pointer to the
 * utility in force. A read checks the name first, then adds the suffix, then tries the folders in
 * turn until a file opens. The constructor and destructor maintain the shared pointer.
 */
#include "brevin/modules/LuaFileUtils.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/io/SafePath.h"

namespace brevin {

namespace {
std::atomic<LuaFileUtils*> g_current{nullptr};
}

LuaFileUtils::LuaFileUtils() {
    g_current.store(this);
}

LuaFileUtils::~LuaFileUtils() {
    LuaFileUtils* self = this;
    // Clears the pointer just when it still names this object, so destroying an older utility
    // leaves a newer one in force.
    g_current.compare_exchange_strong(self, nullptr);
}

LuaFileUtils* LuaFileUtils::Current() {
    return g_current.load();
}

void LuaFileUtils::AddSearchPath(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    // Compared after the trailing slashes are gone, so "lua/" and "lua" make one entry.
    for (const auto& p : searchPaths_)
        if (p == path) return;
    searchPaths_.push_back(std::move(path));
}

std::string LuaFileUtils::WithLuaSuffix(std::string_view fileName) {
    std::string name(fileName);
    // The length test comes first because size() - 4 would wrap around for a shorter name.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".lua") != 0) name += ".lua";
    return name;
}

bool LuaFileUtils::IsSafeName(std::string_view name) {
    return !name.empty() && engine::SafePath::Check(name).empty();
}

std::optional<std::string> LuaFileUtils::ReadFile(std::string_view fileName) {
    if (!IsSafeName(fileName)) return std::nullopt;
    std::string name = WithLuaSuffix(fileName);
    for (const auto& dir : searchPaths_) {
        engine::SafePathResult path = engine::SafePath::Join(dir, name);
        if (!path) continue;
        std::ifstream in(path.path(), std::ios::binary);
        if (!in) continue;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // An empty file that opens ends the search with an empty string, which callers must tell
        // apart from nothing.
        return bytes.str();
    }
    return std::nullopt;
}

std::string LuaFileUtils::FindFileError(std::string_view fileName) {
    std::string out;
    std::string name = WithLuaSuffix(fileName);
    if (searchPaths_.empty()) return "\n\tno file '" + name + "' through the script loader";
    for (const auto& dir : searchPaths_) out += "\n\tno file '" + dir + "/" + name + "'";
    return out;
}

}  // namespace brevin
