/*
 * Builds the player's content from a source folder: scripts under lua/, asset folders under
 * bundles/, version.json and an optional builtin/ become server/, packaged/ and builtin/ in the
 * output folder. ParseArguments turns the command line into options, and Run carries them through.
 * Run first reads and checks the source and makes the finished bundles in memory, in report.files,
 * keyed by their path in the home list. That one map then gives the checksums and sizes of the
 * list and the files that are written, so the two agree. Faults in the content are gathered into
 * one report before the output folder is touched; other failures end the build at once with a
 * ContentError.
 */
#include "content/ContentBuild.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "app/HostComponents.h"
#include "brevin/core/state/Lua.h"
#include "content/BundleFolder.h"
#include "content/ContentError.h"
#include "content/ContentNames.h"
#include "content/VersionFile.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/core/JsonReader.h"
#include "engine/io/File.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "engine/web/WebClient.h"
#include "frame/settings/ServerSettings.h"
#include "frame/settings/SettingsSection.h"
#include "framework/util/Md5.h"
#include "resources/bundles/crypto/ScriptTextCipher.h"
#include "resources/bundles/crypto/StreamEncryption.h"
#include "resources/hotupdate/check/ItemLine.h"

namespace DravikContent {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The values of the player's settings file that change what is built. The defaults hold when no
// file is given or a key is absent: an empty scriptTextKey means no script texts, and scramble off
// leaves the bundles as written.
struct Settings {
    std::string scriptTextKey;
    bool scramble = false;
    // Comes from the file whenever scramble is true, because ReadSettings refuses a file that
    // turns scrambling on without a key.
    std::uint32_t scrambleKey = 0;
    // The player's cap on one download ("Limits.WebBodyMaxBytes").
    std::uint64_t maxFileBytes = engine::WebSettings::kDefaultMaxBodyBytes;
};

// The result is a JSON object, so the caller may index it by key without checking its type again.
// The argument what only names the file's role in the messages.
nlohmann::json ReadJsonFile(const fs::path& file, const char* what) {
    std::string error;
    const auto text = engine::File::ReadAllText(file.string(), &error);
    if (!text)
        throw ContentError(file.string() + ": the " + what + " cannot be read" +
                           (error.empty() ? "" : ": " + error));
    auto doc = engine::JsonReader::Parse(*text);
    // Never echo the parser's text: the settings file holds secrets.
    if (doc.is_discarded() || !doc.is_object())
        throw ContentError(file.string() + ": the " + what + " is not a JSON object");
    return doc;
}

// A section that is absent or is not an object is passed over and its default stays, but a key
// that is present with a wrong value throws. An empty path means that no settings were given and
// returns the defaults.
Settings ReadSettings(const fs::path& file) {
    Settings s;
    if (file.empty()) return s;
    // The player's reader of the same file.
    const DravikGame::SettingsSection::File read = DravikGame::SettingsSection::Read(file);
    if (!read.readable)
        throw ContentError(file.string() + ": the settings file cannot be read" +
                           (read.error.empty() ? "" : ": " + read.error));
    if (!read.ok()) throw ContentError(file.string() + ": the settings file is not a JSON object");
    const nlohmann::json& doc = read.doc;
    // contains comes before each index because doc is const: indexing a const JSON object by a key
    // it lacks is undefined, it does not insert the key.
    if (doc.contains("ResManager") && doc["ResManager"].is_object() &&
        doc["ResManager"].contains("ScriptTextKey")) {
        const auto& k = doc["ResManager"]["ScriptTextKey"];
        // The type is tested first, since get would throw the JSON library's own exception on a
        // non-string and the message would lose the file name.
        if (!k.is_string() || !Ostrel::Game::ScriptTextCipher::IsValidKey(k.get<std::string>()))
            throw ContentError(file.string() + ": ResManager.ScriptTextKey must be 32 digits");
        s.scriptTextKey = k.get<std::string>();
    }
    if (doc.contains("AppConst") && doc["AppConst"].is_object() && doc["AppConst"].contains("EncryptABBol")) {
        const auto& b = doc["AppConst"]["EncryptABBol"];
        if (!b.is_boolean())
            throw ContentError(file.string() + ": AppConst.EncryptABBol must be true or false");
        s.scramble = b.get<bool>();
    }
    if (doc.contains("StreamEncryption") && doc["StreamEncryption"].is_object() &&
        doc["StreamEncryption"].contains("encryKey")) {
        const auto& k = doc["StreamEncryption"]["encryKey"];
        // The number is compared as 64 bits before it is narrowed: 4294967296 is refused here,
        // while a bare cast would turn it into 0. Negative and fractional numbers fail
        // is_number_unsigned.
        if (!k.is_number_unsigned() || k.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
            throw ContentError(file.string() +
                               ": StreamEncryption.encryKey must be a 32-bit unsigned number");
        s.scrambleKey = static_cast<std::uint32_t>(k.get<std::uint64_t>());
    } else if (s.scramble) {
        // A missing key matters only with scrambling on; a key that is present is checked above
        // even with it off.
        throw ContentError(file.string() +
                           ": AppConst.EncryptABBol is on but StreamEncryption.encryKey is missing");
    }
    if (doc.contains("Limits") && doc["Limits"].is_object() && doc["Limits"].contains("WebBodyMaxBytes")) {
        const auto& m = doc["Limits"]["WebBodyMaxBytes"];
        // Zero is refused because every file with content would then be over the limit.
        if (!m.is_number_unsigned() || m.get<std::uint64_t>() == 0)
            throw ContentError(file.string() +
                               ": Limits.WebBodyMaxBytes must be a whole number of at least 1");
        s.maxFileBytes = m.get<std::uint64_t>();
    }
    return s;
}

// Directory iteration has no fixed order, so the sort is what makes two builds of the same source
// take entries alike. Names that start with a dot are left out and so never reach a bundle.
std::vector<fs::path> SortedEntries(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    // The error_code forms keep a failure from throwing a filesystem_error. It ends the loop
    // instead and is reported after it, so a half-read folder is never returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] == '.') continue;
        out.push_back(it->path());
    }
    if (ec) throw ContentError(folder.string() + ": cannot be listed: " + ec.message());
    std::sort(out.begin(), out.end());
    return out;
}

void WriteFile(const fs::path& file, const Bytes& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (ec || !engine::File::WriteAllBytes(file.string(), bytes, &error))
        throw ContentError(file.string() + ": cannot be written" +
                           (ec              ? ": " + ec.message()
                            : error.empty() ? ""
                                            : ": " + error));
}

void WriteText(const fs::path& file, const std::string& text) {
    WriteFile(file, Bytes(text.begin(), text.end()));
}

// Ordered maps, so folders become bundles, and modules become assets within them, in name order on
// every build.
struct Scripts {
    // Folder ("" for the top) -> module file name -> source.
    std::map<std::string, std::map<std::string, Bytes>> byFolder;
};

// Walks the script tree depth first. rel is the path below lua/ with forward slashes, empty at the
// top, and becomes the key in out.byFolder. seen is shared by the whole recursion and holds the
// lower-case module paths met so far.
void CollectScripts(const fs::path& root, const fs::path& folder, const std::string& rel, Scripts& out,
                    std::set<std::string>& seen) {
    for (const auto& entry : SortedEntries(folder)) {
        const std::string name = entry.filename().string();
        if (fs::is_directory(entry)) {
            ContentNames::RequireAssetName(name, entry.string());
            // ScriptBundlePath turns "/" into "_", so a folder a_b would get the same bundle path
            // as b inside a: both would be lua/a_b.lo.
            if (name.find('.') != std::string::npos || name.find('_') != std::string::npos)
                throw ContentError(entry.string() + ": a script folder name may not hold \".\" or \"_\"");
            CollectScripts(root, entry, rel.empty() ? name : rel + "/" + name, out, seen);
            continue;
        }
        ContentNames::RequireAssetName(name, entry.string());
        if (entry.extension() != ".lua") throw ContentError(entry.string() + ": not a Lua source (.lua)");
        const std::string module = rel.empty() ? entry.stem().string() : rel + "/" + entry.stem().string();
        // Compared in lower case because Run lowers module names when it makes script text paths:
        // UI/Main.lua and ui/main.lua would both become builds/lua/com/ui/main.lo.
        if (!seen.insert(ContentNames::Lower(module)).second)
            throw ContentError(entry.string() + ": a second module " + module +
                               " (names differ only in case)");
        std::string error;
        auto bytes = engine::File::ReadAllBytes(entry.string(), &error);
        if (!bytes)
            throw ContentError(entry.string() + ": cannot be read" + (error.empty() ? "" : ": " + error));
        // The folder's entry appears with its first script, so a folder that holds only subfolders
        // gets no bundle of its own.
        out.byFolder[rel][name] = std::move(*bytes);
    }
}

// The whole source tree before anything is read: no symbolic link (a link
// could bring any file of the machine into a served bundle) and no file that
// the player could never download.
void CheckSourceTree(const fs::path& source, std::uint64_t cap) {
    std::error_code ec;
    if (fs::is_symlink(source, ec)) throw ContentError(source.string() + ": the source is a symbolic link");
    for (fs::recursive_directory_iterator it(source, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& p = it->path();
        // Tested before is_regular_file, which follows a link and would report the type of its
        // target. The iterator does not descend into linked folders, but it does visit the link
        // itself, so links to folders are refused here too.
        if (it->is_symlink(ec)) throw ContentError(p.string() + ": symbolic links are not followed");
        if (!it->is_regular_file(ec)) continue;
        const std::uint64_t size = it->file_size(ec);
        // The limit is inclusive: a file of exactly cap bytes passes.
        if (!ec && size > cap)
            throw ContentError(p.string() + ": " + std::to_string(size) +
                               " bytes, over the download limit of " + std::to_string(cap) + " bytes");
    }
    if (ec) throw ContentError(source.string() + ": cannot be listed: " + ec.message());
}

// OUT may not lie inside SRC: a second build would read the first one's output.
void CheckOutsideSource(const fs::path& source, const fs::path& out) {
    std::error_code ec;
    // weakly_canonical is used because the output folder need not exist yet; it resolves links in
    // the part that does and removes "." and ".." from the rest.
    const fs::path src = fs::weakly_canonical(source, ec);
    const fs::path dst = fs::weakly_canonical(out, ec);
    if (ec) return;
    // Compares whole path components, not characters: /data/src and /data/src2 part at the last
    // component, although one string is a prefix of the other.
    auto s = src.begin();
    auto d = dst.begin();
    for (; s != src.end() && d != dst.end() && *s == *d; ++s, ++d) {
    }
    // Every component of the source was matched, so the output is the source folder itself or lies
    // below it.
    if (s == src.end())
        throw ContentError(out.string() + ": the output folder lies inside the source folder " +
                           source.string());
}

// Gives the list path of a folder's script bundle: "" gives lua/lua.lo and UI/Main gives
// lua/ui_main.lo. The name lua is refused because it would land on the top bundle's path.
std::string ScriptBundlePath(const std::string& folder) {
    if (folder.empty()) return "lua/lua.lo";
    std::string f = ContentNames::Lower(folder);
    std::replace(f.begin(), f.end(), '/', '_');
    if (f == "lua")
        throw ContentError("lua/lua: a top script folder named lua clashes with the top script bundle");
    return "lua/" + f + ".lo";
}

// A script that does not compile: "lua/x/y.lua:12: <what>"; nothing when it compiles.
std::optional<std::string> CompileError(const fs::path& listed, const std::vector<std::uint8_t>& source) {
    // A fresh state for each script, closed on every way out. The source is only compiled, never
    // run, so no Lua libraries need to be opened.
    std::unique_ptr<lua_State, void (*)(lua_State*)> L(luaL_newstate(), &lua_close);
    if (!L) return listed.generic_string() + ": cannot be checked (no memory for a Lua state)";
    // The leading "@" tells Lua that the chunk name is a file name, which makes its messages start
    // with that path and the line number.
    const std::string chunk = "@" + listed.generic_string();
    if (luaL_loadbuffer(L.get(), reinterpret_cast<const char*>(source.data()), source.size(),
                        chunk.c_str()) == 0)
        return std::nullopt;
    // The text belongs to the Lua state, so it is copied into the returned string before the state
    // closes.
    const char* message = lua_tostring(L.get(), -1);
    return std::string(message != nullptr ? message : "does not compile");
}

// What an instance of the template would report with the components the app registers.
std::vector<std::string> TemplateProblems(const std::string& fileName, const std::string& text) {
    // The trial instance needs a scene: the running one, or a scratch one of its own.
    std::optional<engine::Scene> scratch;
    // Declared ahead of the template so that it is destroyed after it. It stays empty when a scene
    // is already active.
    if (engine::Scene::Active() == nullptr) scratch.emplace();
    std::string error;
    auto tpl = engine::GameObjectTemplate::Parse(fs::path(fileName).stem().string(), text, &error);
    // Text that does not parse yields just the parser's error, as there is no template to
    // question.
    if (!tpl) return {error};
    return tpl->Problems();
}

// A dependency that names no bundle of the source, with what to write instead.
std::string DependencyProblem(const fs::path& source, const std::string& bundle,
                              const std::string& dependency,
                              const std::map<std::string, std::vector<std::string>>& manifest) {
    // Leads back from the bundle's list path to the file that names the dependency: ui/main.lo
    // becomes bundles/ui/main/bundle.json.
    const fs::path file = source / "bundles" / fs::path(bundle).replace_extension() / "bundle.json";
    std::string known;
    // Script bundles are left out of the suggestions, as they have no folder under bundles/.
    for (const auto& [name, deps] : manifest)
        if (name.rfind("lua/", 0) != 0) known += (known.empty() ? "" : ", ") + ("\"" + name + "\"");
    return file.string() + ": the dependency \"" + dependency +
           "\" is not a bundle of the source: write a bundle's group and folder name with .lo, as "
           "\"group/name.lo\" for bundles/group/name/" +
           (known.empty() ? std::string() : " (the bundles here: " + known + ")");
}

}  // namespace

const char* ContentBuild::Usage() {
    return "usage: dravik-content build SRC OUT --url URL [--settings FILE] [--ship all|none]";
}

// args starts at the command word, without the program name. SRC and OUT must come directly after
// it; options follow in any order, and a repeated one overrides the earlier value.
BuildOptions ContentBuild::ParseArguments(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "build") throw ContentError(Usage());
    if (args.size() < 3) throw ContentError("build takes SRC and OUT\n" + std::string(Usage()));
    BuildOptions o;
    o.source = args[1];
    o.out = args[2];
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--url" || a == "--settings" || a == "--ship";
        // The name is checked before its value is looked for, so an unknown option at the very end
        // is reported as unknown, not as lacking a value.
        if (!takesValue) throw ContentError("unknown option " + a + "\n" + Usage());
        if (i + 1 >= args.size()) throw ContentError(a + " needs a value\n" + std::string(Usage()));
        // Advances i past the value, so the loop does not take it for the next option.
        const std::string& v = args[++i];
        if (a == "--url") {
            o.url = v;
        } else if (a == "--settings") {
            o.settings = v;
        } else {
            if (v != "all" && v != "none") throw ContentError("--ship takes all or none, not " + v);
            o.shipAll = v == "all";
        }
    }
    if (o.url.empty()) throw ContentError("--url is required\n" + std::string(Usage()));
    if (!IsHttpUrlWithHost(o.url))
        throw ContentError("--url takes an http:// or https:// address with a host, not " + o.url);
    return o;
}

bool ContentBuild::IsHttpUrlWithHost(std::string_view url) {
    std::string_view rest;
    if (url.substr(0, 7) == "http://")
        rest = url.substr(7);
    else if (url.substr(0, 8) == "https://")
        rest = url.substr(8);
    else
        return false;
    // With no path, query or fragment, end is npos and substr keeps the whole rest.
    const auto end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    std::string_view host = authority;
    // Handled before the cut at ":" because an IPv6 address such as [::1]:80 has colons inside its
    // brackets. A close at 1 means empty brackets.
    if (!host.empty() && host.front() == '[') {
        const auto close = host.find(']');
        if (close == std::string_view::npos || close == 1) return false;
        return true;
    }
    if (const auto colon = host.find(':'); colon != std::string_view::npos) host = host.substr(0, colon);
    if (host.empty()) return false;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // refused as if they were control characters.
    for (char c : host)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\') return false;
    return true;
}

// The steps depend on their order: settings before the size checks, all bundles before the
// dependency check, the manifest bundle before the list, and the list before any writing. The
// address in o.url must not be empty; ParseArguments sees to that for the command line.
BuildReport ContentBuild::Run(const BuildOptions& o) {
    if (!fs::is_directory(o.source))
        throw ContentError(o.source.string() + ": the content source folder does not exist");
    // Templates are checked against the components the app registers.
    RegisterHostComponents();
    const fs::path luaDir = o.source / "lua";
    if (!fs::is_directory(luaDir))
        throw ContentError(luaDir.string() + ": the script folder lua/ is missing");
    const fs::path versionPath = o.source / "version.json";
    if (!fs::is_regular_file(versionPath))
        throw ContentError(versionPath.string() + ": the version file is missing");
    CheckOutsideSource(o.source, o.out);
    const Settings settings = ReadSettings(o.settings);
    // Needs the settings first, as the size limit comes from them.
    CheckSourceTree(o.source, settings.maxFileBytes);
    const VersionFile version = VersionFile::Read(versionPath);

    // Build settings: the source's own (when it has them) with the server address and hot update on.
    nlohmann::json build = nlohmann::json::object();
    const fs::path builtinSrc = o.source / "builtin";
    if (fs::is_regular_file(builtinSrc / "BuildServerSettings.json"))
        build = ReadJsonFile(builtinSrc / "BuildServerSettings.json", "build settings");
    if (!build.contains("ServerSettings") || !build["ServerSettings"].is_object())
        build["ServerSettings"] = nlohmann::json::object();
    // A reference into build, so the values set through it are part of the
    // BuildServerSettings.json written at the end.
    auto& server = build["ServerSettings"];
    const DravikGame::ServerSettings defaults;
    // The version file's value wins, then SubFolderPath of the build settings, then the default.
    // The result is checked as a name because it becomes a folder under server/ and a part of the
    // download address.
    std::string subFolder = version.subFolder;
    if (subFolder.empty())
        subFolder = server.contains("SubFolderPath") && server["SubFolderPath"].is_string()
                        ? server["SubFolderPath"].get<std::string>()
                        : defaults.SubFolderPath;
    ContentNames::RequireAssetName(subFolder, versionPath.string() + " (SubFolderPath)");
    const std::string versionFileName =
        server.contains("AndroidFileName") && server["AndroidFileName"].is_string()
            ? server["AndroidFileName"].get<std::string>()
            : defaults.AndroidFileName;
    ContentNames::RequireAssetName(versionFileName, "build settings (AndroidFileName)");
    // The chosen names are stored back, so that the settings name the same subfolder and version
    // file that this build writes.
    server["ConfigUrl"] = o.url;
    server["SubFolderPath"] = subFolder;
    server["AndroidFileName"] = versionFileName;
    server["asset_hot_update"] = true;
    server["environmentalType"] = 2;

    BuildReport report;
    report.subFolder = subFolder;
    // Bundle path to the bundles it depends on. It serves as the set of valid dependency targets
    // and later becomes the content of the manifest bundle.
    std::map<std::string, std::vector<std::string>> manifest;
    // Scrambling needs both the caller's flag and the setting. It happens before the bytes are
    // stored, so the list's checksum and size describe what is really downloaded.
    auto addBundle = [&](const std::string& listPath, Bytes bytes, bool scramble) {
        if (scramble && settings.scramble) ::StreamEncryption::Scramble(bytes, settings.scrambleKey);
        report.files[listPath] = std::move(bytes);
    };

    // Scripts: one bundle per folder, plus one encrypted script text per module.
    Scripts scripts;
    std::set<std::string> modules;
    CollectScripts(luaDir, luaDir, "", scripts, modules);
    if (settings.scriptTextKey.empty())
        report.notes.push_back(
            "no ResManager.ScriptTextKey in the settings: the script texts (builds/lua/com/) are not made");
    // Every problem a build can find is collected first and reported together, each with its
    // file; nothing is written to OUT while one is left.
    std::vector<std::string> problems;
    // A separate pass over all scripts, so one bad script does not hide the next.
    for (const auto& [folder, files] : scripts.byFolder)
        for (const auto& [name, source] : files)
            if (auto error = CompileError(fs::path("lua") / folder / name, source))
                problems.push_back(*error);
    for (const auto& [folder, files] : scripts.byFolder) {
        engine::BundleWriter writer;
        for (const auto& [name, source] : files) {
            writer.AddAsset(name, engine::AssetType::TextAsset, source, {{"file", name + ".bytes"}});
            if (!settings.scriptTextKey.empty()) {
                // Main.lua in folder UI gives ui/main, and so the list path
                // builds/lua/com/ui/main.lo.
                const std::string module = ContentNames::Lower((folder.empty() ? "" : folder + "/") +
                                                               fs::path(name).stem().string());
                engine::BundleWriter text;
                const std::string cipher = Ostrel::Game::ScriptTextCipher::Encrypt(
                    std::string(source.begin(), source.end()), settings.scriptTextKey);
                text.AddAsset(name, engine::AssetType::TextAsset, cipher, {{"file", name + ".bytes"}});
                addBundle("builds/lua/com/" + module + ".lo", text.Write(), false);
            }
        }
        const std::string path = ScriptBundlePath(folder);
        // Folders UI and ui can exist side by side on a case-sensitive disk and hold different
        // modules, yet both give lua/ui.lo.
        if (report.files.count(path))
            throw ContentError(luaDir.string() + "/" + folder + ": its script bundle " + path +
                               " clashes with another folder's");
        addBundle(path, writer.Write(), true);
        // An entry without dependencies still counts: it puts the bundle in the manifest and lets
        // other bundles depend on it.
        manifest[path] = {};
    }

    // Asset bundles: bundles/<group>/<name>/ -> <group>/<name>.lo.
    std::vector<std::pair<std::string, std::string>> bootTemplates;
    const fs::path bundlesDir = o.source / "bundles";
    if (fs::exists(bundlesDir)) {
        if (!fs::is_directory(bundlesDir)) throw ContentError(bundlesDir.string() + ": not a folder");
        for (const auto& group : SortedEntries(bundlesDir)) {
            if (!fs::is_directory(group))
                throw ContentError(group.string() + ": expected a bundle group folder");
            ContentNames::RequireBundleName(group.filename().string(), group.string());
            for (const auto& folder : SortedEntries(group)) {
                if (!fs::is_directory(folder))
                    throw ContentError(folder.string() + ": expected a bundle folder");
                ContentNames::RequireBundleName(folder.filename().string(), folder.string());
                const std::string key = folder.filename().string() + ".lo";
                const std::string name = group.filename().string() + "/" + key;
                // Such a group would put its bundles under lua/ or builds/, among the paths made
                // for scripts.
                if (group.filename() == "lua" || group.filename() == "builds")
                    throw ContentError(group.string() +
                                       ": the group names lua and builds belong to the scripts");
                auto result = BundleFolder::Read(folder);
                for (const auto& [fileName, text] : result.templates)
                    for (const std::string& problem : TemplateProblems(fileName, text))
                        problems.push_back((folder / fileName).string() + ": " + problem);
                // Matched by the folder's name alone, whatever its group. This is the one kind of
                // asset bundle that is scrambled and whose templates are also copied into
                // builtin/.
                const bool boot = key == "loadprefabs.lo";
                if (boot) bootTemplates = result.templates;
                addBundle(name, result.writer.Write(), boot);
                manifest[name] = result.dependencies;
            }
        }
    }
    // Waits until every bundle is known, because a bundle may depend on one that is read later.
    for (const auto& [name, deps] : manifest)
        for (const auto& d : deps)
            if (!manifest.count(d)) problems.push_back(DependencyProblem(o.source, name, d, manifest));
    if (!problems.empty()) {
        std::string text = std::to_string(problems.size()) +
                           (problems.size() == 1 ? " problem" : " problems") + ", nothing written:";
        for (const std::string& p : problems) text += "\n" + p;
        throw ContentError(text);
    }

    {
        // Made only after the dependencies were checked. The manifest does not list itself, but
        // its bundle joins report.files and so appears in the home list.
        const engine::AssetBundleManifest m(manifest);
        engine::BundleWriter writer;
        writer.AddAsset("AssetBundleManifest", engine::AssetType::AssetBundleManifest, m.ToJson());
        addBundle("abundleinfo", writer.Write(), false);
    }

    // The home list: path|md5|size, in path order, as the player reads it.
    std::string list;
    for (const auto& [path, bytes] : report.files) {
        // Checked again on the finished bundle: files that each pass the source check can exceed
        // the limit together, as two of 60 bytes do under a limit of 100.
        if (bytes.size() > settings.maxFileBytes)
            throw ContentError(path + ": the bundle has " + std::to_string(bytes.size()) +
                               " bytes, over the download limit of " + std::to_string(settings.maxFileBytes) +
                               " bytes");
        Ostrel::AssetCheck::ItemLine line;
        line.fileName = path;
        line.md5 = Ostrel::Framework::Md5::Hex(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        line.size = static_cast<std::int64_t>(bytes.size());
        list += line.ToString() + "\n";
    }

    // Out: server/, packaged/, builtin/ are made anew.
    std::error_code ec;
    // The output folder changes from here on. Only the three named parts are cleared; anything
    // else in it stays. Removing a part that does not exist is no error, so a first build passes
    // too.
    fs::create_directories(o.out, ec);
    if (ec) throw ContentError(o.out.string() + ": cannot be created: " + ec.message());
    for (const char* part : {"server", "packaged", "builtin"}) {
        fs::remove_all(o.out / part, ec);
        if (ec) throw ContentError((o.out / part).string() + ": cannot be cleared: " + ec.message());
    }
    const fs::path serverRoot = o.out / "server" / subFolder;
    const fs::path resRoot = serverRoot / "Android";
    std::string resourceBase = o.url;
    if (resourceBase.back() != '/') resourceBase += '/';
    resourceBase += subFolder + "/Android/";
    WriteText(serverRoot / versionFileName, version.ToXml(resourceBase));
    WriteText(resRoot / "files.txt", list);
    for (const auto& [path, bytes] : report.files) WriteFile(resRoot / path, bytes);

    fs::create_directories(o.out / "packaged", ec);
    // Without shipping, packaged/ is still made but stays empty.
    if (o.shipAll) {
        WriteText(o.out / "packaged" / "files.txt", list);
        for (const auto& [path, bytes] : report.files) WriteFile(o.out / "packaged" / path, bytes);
    }

    const fs::path builtin = o.out / "builtin";
    fs::create_directories(builtin, ec);
    if (fs::is_directory(builtinSrc)) {
        for (const auto& entry : fs::recursive_directory_iterator(builtinSrc)) {
            if (!entry.is_regular_file()) continue;
            const auto rel = fs::relative(entry.path(), builtinSrc);
            // The merged settings are written after this loop instead. rel is the path below
            // builtin/, so only the top file is skipped; one of the same name in a subfolder is
            // copied.
            if (rel == "BuildServerSettings.json") continue;
            std::string error;
            auto bytes = engine::File::ReadAllBytes(entry.path().string(), &error);
            if (!bytes) throw ContentError(entry.path().string() + ": cannot be read");
            WriteFile(builtin / rel, *bytes);
        }
    }
    WriteText(builtin / "BuildServerSettings.json", build.dump(2) + "\n");
    // The boot templates go out as plain text under their file names, beside the copy inside their
    // bundle.
    for (const auto& [file, text] : bootTemplates) WriteText(builtin / "LoadPrefabs" / file, text);
    return report;
}

}  // namespace DravikContent
