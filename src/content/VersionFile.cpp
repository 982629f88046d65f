/*
 * Reads version.json strictly, then writes it out as XML with the gaps filled. Read throws on a
 * value of the wrong type but lets an absent key pass; ToXml takes what is absent from the two
 * tables below. ToXml converts values without testing their types, so it relies on the checks in
 * Read, and a document changed in between must keep the same types. Both walk kSettings, which
 * fixes the keys, their types and their order in the XML.
 */
#include "content/VersionFile.h"

#include <array>

#include "content/ContentError.h"
#include "engine/core/JsonReader.h"
#include "engine/io/File.h"

namespace DravikContent {

namespace {

// Makes text fit for an attribute in double quotes, where an apostrophe can stay as it is. One
// pass over the input means that the ampersands written here are not escaped a second time.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

struct Setting {
    const char* key;
    bool integer;
    const char* fallback;
};

// In the order of the version XML's add elements (the sixth is the resource base).
constexpr std::array<Setting, 9> kSettings = {{
    {"channel", true, "1"},
    {"apk_version", false, "1"},
    {"apk_newversion", false, "1.0.0"},
    {"apk_url", false, ""},
    {"server_version", false, "1.0.0"},
    {"res_url", false, ""},
    {"server_address", false, ""},
    {"company", true, "0"},
    {"socket_signing", true, "0"},
}};

// The texts the app shows for each key when the version XML gives none; a
// missing text is written as this, never as "", since the app shows what it
// is given. Lan3, Lan4, Lan7 and Lan8 are stored but never shown.
constexpr std::array<const char*, 9> kLanguageDefaults = {{
    "Unable connect to the server,please check your internet connection and try again",  // Lan1
    "Failed to download resources, please check the  internet connection",               // Lan2
    "Checking resources",                                                                // Lan3
    "Downloading",                                                                       // Lan4
    "Downloading",                                                                       // Lan5
    "Unable connect to the server,please check your internet connection and try again",  // Lan6
    "Loading",                                                                           // Lan7
    "Loading",                                                                           // Lan8
    "Download successful!",                                                              // Lan9
}};

}  // namespace

// The numbers start at 1 and the table at 0: 5 reads entry 4, "Downloading". Anything outside 1 to
// 9, such as 0 or 10, gives "" without touching the table.
const char* VersionFile::DefaultText(int lan) {
    return lan >= 1 && lan <= 9 ? kLanguageDefaults[static_cast<std::size_t>(lan - 1)] : "";
}

VersionFile VersionFile::Read(const std::filesystem::path& file) {
    std::string error;
    const auto text = engine::File::ReadAllText(file.string(), &error);
    if (!text) throw ContentError(file.string() + ": cannot be read" + (error.empty() ? "" : ": " + error));
    VersionFile v;
    v.doc = engine::JsonReader::Parse(*text);
    // A failed parse shows as a discarded value, and a valid file may still hold a list or a
    // number at the top; both are refused here, since the key lookups below need an object.
    if (v.doc.is_discarded() || !v.doc.is_object()) throw ContentError(file.string() + ": not a JSON object");
    if (v.doc.contains("SubFolderPath")) {
        if (!v.doc["SubFolderPath"].is_string())
            throw ContentError(file.string() + ": SubFolderPath is not a text");
        v.subFolder = v.doc["SubFolderPath"].get<std::string>();
    }
    // One branch is a temporary, so the result is a copy that the const reference keeps alive.
    // Without appSettings the checks run over an empty object and pass.
    const nlohmann::json& app =
        v.doc.contains("appSettings") ? v.doc["appSettings"] : nlohmann::json::object();
    if (!app.is_object()) throw ContentError(file.string() + ": appSettings is not an object");
    for (const auto& s : kSettings) {
        if (!app.contains(s.key)) continue;
        const auto& value = app[s.key];
        // The type must match exactly: for channel, 1 passes while 1.0 and "1" are refused. Keys
        // that kSettings does not list are ignored.
        if (s.integer ? !value.is_number_integer() : !value.is_string())
            throw ContentError(file.string() + ": appSettings." + s.key +
                               (s.integer ? " is not an integer" : " is not a text"));
    }
    if (v.doc.contains("gk") && !v.doc["gk"].is_string())
        throw ContentError(file.string() + ": gk is not a text");
    if (v.doc.contains("languages")) {
        if (!v.doc["languages"].is_array()) throw ContentError(file.string() + ": languages is not a list");
        for (const auto& l : v.doc["languages"]) {
            if (!l.is_object() || !l.contains("index") || !l["index"].is_number_integer())
                throw ContentError(file.string() + ": a language entry needs an integer index");
            for (int i = 1; i <= 9; ++i) {
                const std::string k = "Lan" + std::to_string(i);
                // An absent or empty text passes, since ToXml puts the default in its place; null
                // or a number is refused.
                if (l.contains(k) && !l[k].is_string())
                    throw ContentError(file.string() + ": " + k + " is not a text");
            }
        }
    }
    return v;
}

std::string VersionFile::ToXml(const std::string& resourceBase) const {
    const nlohmann::json& app = doc.contains("appSettings") ? doc["appSettings"] : nlohmann::json::object();
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<configuration>\n  <appSettings>\n";
    for (const auto& s : kSettings) {
        std::string value = s.fallback;
        // The caller's base wins even when the source has a res_url of its own, which Read checks
        // for type but which is not written.
        if (std::string_view(s.key) == "res_url")
            value = resourceBase;
        else if (app.contains(s.key))
            value = s.integer ? std::to_string(app[s.key].get<long long>()) : app[s.key].get<std::string>();
        xml += "    <add key=\"" + std::string(s.key) + "\" value=\"" + Escape(value) + "\" />\n";
    }
    xml += "  </appSettings>\n";
    if (doc.contains("gk")) xml += "  <settings gk=\"" + Escape(doc["gk"].get<std::string>()) + "\" />\n";
    if (doc.contains("languages")) {
        xml += "  <appLanguage>\n";
        for (const auto& l : doc["languages"]) {
            xml += "    <language index=\"" + std::to_string(l["index"].get<long long>()) + "\"";
            for (int i = 1; i <= 9; ++i) {
                const std::string k = "Lan" + std::to_string(i);
                std::string text = l.contains(k) ? l[k].get<std::string>() : std::string();
                // Empty counts as missing here, unlike in appSettings, where a given "" is written
                // as it stands.
                if (text.empty()) text = DefaultText(i);
                xml += " " + k + "=\"" + Escape(text) + "\"";
            }
            xml += " />\n";
        }
        xml += "  </appLanguage>\n";
    }
    xml += "</configuration>\n";
    return xml;
}

}  // namespace DravikContent
