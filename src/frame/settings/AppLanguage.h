#pragma once
// The table of user-visible texts by system-language number and key ("Lan1" to
// "Lan9"), filled from the version file. Callers pass an English default that
// is shown when the language or the key is not stored.

#include <map>
#include <string>
#include <string_view>

#include "frame/mvc/SingleT.h"
#include "framework/core/SingleT.h"

namespace DravikGame {

class AppLanguage : public SingleT<AppLanguage> {
public:
    // language number -> key -> text
    std::map<int, std::map<std::string, std::string, std::less<>>> mLanguages;

    std::string GetLanguage(int lan, std::string_view key, std::string_view def) const;
    void SetLanguage(int lan, std::string key, std::string value);
};

}  // namespace DravikGame
