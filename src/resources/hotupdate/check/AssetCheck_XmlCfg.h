#pragma once
// Fetches the version XML from the configuration server (up to three requests
// per check) and writes its values into the app constants, the resource base
// and the language table before the hot update goes on.
//
// A document is checked whole before anything is applied: bad XML, fewer than
// nine "add" elements, a missing attribute, a non-integer where an integer
// belongs or an empty language list is logged with its cause and reported like
// a failed fetch ("UpdateTips"); the check does not complete. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "resources/hotupdate/HotUpdateContext.h"

namespace pugi {
class xml_node;
}

namespace Ostrel::AssetCheck {

class AssetCheck_XmlCfg {
public:
    std::function<void()> onVersionConfigLoadDone;
    int versionConfigLoadCount = 0;
    // The loader factory it fetches with and the sink of its notices.
    HotUpdateContext context = HotUpdateContext::Default();

    AssetCheck_XmlCfg() = default;
    AssetCheck_XmlCfg(const AssetCheck_XmlCfg&) = delete;
    AssetCheck_XmlCfg& operator=(const AssetCheck_XmlCfg&) = delete;

    // Count 0, the address stamped, the action kept, the first attempt.
    void LoadVersionConfig(const std::string& configURL, std::function<void()> onDone);
    // configURL + "?v=" + the local time in ticks.
    static std::string GetConfigURL(const std::string& configURL);
    // One attempt: a GET of the address through the loader factory.
    void DoLoadVersionCount(const std::string& configURL);
    // Applies a document; false (and nothing applied) when it is malformed,
    // with the cause in `error` when given.
    bool SplitVersionConfig(std::string_view configContent, std::string* error = nullptr);
    // The language table from xn and its following element siblings.
    static void AddLanguageConfig(const pugi::xml_node& xn, int i);

    // The received bytes as text without a leading character other than "<"
    // (one whole UTF-8 character, so a byte-order mark goes as one).
    static std::string StripLead(std::string text);

private:
    // Held by the fetch callbacks instead of the reader: a reader that is gone
    // before an answer arrives gets no call.
    std::shared_ptr<AssetCheck_XmlCfg*> self_ = std::make_shared<AssetCheck_XmlCfg*>(this);
};

}  // namespace Ostrel::AssetCheck
