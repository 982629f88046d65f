#include "resources/hotupdate/check/AssetCheck_XmlCfg.h"

#include <pugixml.hpp>

#include <array>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/AppLanguage.h"
#include "framework/values/IntegerText.h"
#include "resources/bundles/paths/Global.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"
#include "resources/hotupdate/download/NotiConst.h"
#include "resources/loaders/LoaderFactory.h"

namespace Ostrel::AssetCheck {

namespace {

constexpr const char* kFetchFailedKey = "Lan1";
constexpr const char* kFetchFailedText =
    "Unable connect to the server,please check your internet connection and try again";

// A decimal 32-bit integer, blanks around it and a sign allowed.
std::optional<int> ParseInt(const char* text) {
    if (text == nullptr) return std::nullopt;
    const auto split = Ostrel::Framework::IntegerText::Split(text);
    long long v = 0;
    if (!split || !split->ToInt64(v) || v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

struct LanguageEntry {
    int index = 0;
    std::array<std::string, 9> texts;
};

}  // namespace

void AssetCheck_XmlCfg::LoadVersionConfig(const std::string& configURL, std::function<void()> onDone) {
    versionConfigLoadCount = 0;
    onVersionConfigLoadDone = std::move(onDone);
    DoLoadVersionCount(GetConfigURL(configURL));
}

std::string AssetCheck_XmlCfg::GetConfigURL(const std::string& configURL) {
    return configURL + "?v=" + AssetCheck_Config::TicksStamp();
}

void AssetCheck_XmlCfg::DoLoadVersionCount(const std::string& url) {
    engine::Debug::Log("请求 configURL=>" + url);
    ++versionConfigLoadCount;
    context.loaders().Load(
        url, {}, App::LoaderType::HTTP_GET,
        [weak = std::weak_ptr<AssetCheck_XmlCfg*>(self_), url](const App::LoaderData::Ptr& d) {
            const auto held = weak.lock();
            if (!held) return;
            AssetCheck_XmlCfg& self = **held;
            if (d->state() == App::LoaderSate::load_error) {
                if (self.versionConfigLoadCount < AssetCheck_Config::MAX_VERSION_CONFIG_LOAD_COUNT) {
                    self.DoLoadVersionCount(url);
                    return;
                }
                // The last attempt's reason (refused, timed out, an HTTP status) says why.
                engine::Debug::LogError("请求 configURL=>失败 " + url +
                                        (d->error.empty() ? std::string() : " (" + d->error + ")"));
                AssetCheck_Config::SendTextNotice(self.context, DravikGame::NotiConst::UPDATE_TIPS,
                                                  kFetchFailedKey, kFetchFailedText);
                return;
            }
            if (d->state() != App::LoaderSate::load_done) return;
            engine::Debug::Log("请求 configURL=>成功 " + url);
            const auto* bytes = d->bytes();
            std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
            std::string error;
            if (!self.SplitVersionConfig(StripLead(std::move(text)), &error)) {
                engine::Debug::LogError("The version XML of " + url + " was rejected: " + error);
                AssetCheck_Config::SendTextNotice(self.context, DravikGame::NotiConst::UPDATE_TIPS,
                                                  kFetchFailedKey, kFetchFailedText);
            }
        });
}

std::string AssetCheck_XmlCfg::StripLead(std::string text) {
    if (text.empty() || text[0] == '<') return text;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t n = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        n = 4;
    else if (lead >= 0xE0)
        n = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC0)
        n = 2;
    // Only continuation bytes belong to the character.
    std::size_t cut = 1;
    while (cut < n && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
    text.erase(0, cut);
    return text;
}

bool AssetCheck_XmlCfg::SplitVersionConfig(std::string_view content, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(content.data(), content.size());
    if (!parsed)
        return fail(std::string("not well-formed XML: ") + parsed.description() + " at offset " +
                    std::to_string(parsed.offset));

    const pugi::xpath_node_set adds = doc.select_nodes("/configuration/appSettings/add");
    if (adds.size() < 9)
        return fail("/configuration/appSettings holds " + std::to_string(adds.size()) +
                    " add elements, not nine");
    std::array<std::string, 9> values;
    for (std::size_t i = 0; i < 9; ++i) {
        const pugi::xml_attribute value = adds[i].node().attribute("value");
        if (!value) return fail("add element " + std::to_string(i + 1) + " has no value attribute");
        values[i] = value.value();
    }
    std::array<int, 3> ints{};
    constexpr std::array<std::size_t, 3> kIntSlots = {0, 7, 8};
    for (std::size_t k = 0; k < kIntSlots.size(); ++k) {
        const auto v = ParseInt(values[kIntSlots[k]].c_str());
        if (!v)
            return fail("the value \"" + values[kIntSlots[k]] + "\" of add element " +
                        std::to_string(kIntSlots[k] + 1) + " is not an integer");
        ints[k] = *v;
    }

    std::optional<std::string> gk;
    if (const pugi::xpath_node settings = doc.select_node("/configuration/settings")) {
        const pugi::xml_attribute a = settings.node().attribute("gk");
        if (!a) return fail("/configuration/settings has no gk attribute");
        gk = a.value();
    }

    std::optional<std::vector<LanguageEntry>> languages;
    if (const pugi::xpath_node lang = doc.select_node("/configuration/appLanguage")) {
        languages.emplace();
        for (pugi::xml_node n = lang.node().first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element) continue;
            LanguageEntry entry;
            const auto index = ParseInt(n.attribute("index") ? n.attribute("index").value() : nullptr);
            if (!index) return fail(std::string("a language entry <") + n.name() + "> has no integer index");
            entry.index = *index;
            for (int k = 0; k < 9; ++k) {
                const std::string key = "Lan" + std::to_string(k + 1);
                const pugi::xml_attribute a = n.attribute(key.c_str());
                if (!a)
                    return fail("the language entry of index " + std::to_string(entry.index) + " has no " +
                                key);
                entry.texts[static_cast<std::size_t>(k)] = a.value();
            }
            languages->push_back(std::move(entry));
        }
        if (languages->empty()) return fail("/configuration/appLanguage holds no language entry");
    }

    // The document is sound: apply it.
    AppConst::Channel_id_CS = ints[0];
    AppConst::apk_version = values[1];
    AppConst::apk_newversion = values[2];
    AppConst::apk_url = values[3];
    AppConst::server_version = values[4];
    AppConst::res_url = values[5];
    Ostrel::Game::Global::res_url = values[5];
    AppConst::server_address = values[6];
    AppConst::company = ints[1];
    AppConst::AESEncryptBol = ints[2];
    if (gk) AppConst::gk = *gk;
    if (languages) AddLanguageConfig(doc.select_node("/configuration/appLanguage").node().first_child(), 1);
    if (onVersionConfigLoadDone) onVersionConfigLoadDone();
    return true;
}

void AssetCheck_XmlCfg::AddLanguageConfig(const pugi::xml_node& xn, int) {
    auto& table = DravikGame::SingleT<DravikGame::AppLanguage>::Instance();
    table.mLanguages.clear();
    for (pugi::xml_node n = xn; n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        const int index = ParseInt(n.attribute("index").value()).value_or(0);
        for (int k = 1; k <= 9; ++k) {
            const std::string key = "Lan" + std::to_string(k);
            table.SetLanguage(index, key, n.attribute(key.c_str()).value());
        }
    }
}

}  // namespace Ostrel::AssetCheck
