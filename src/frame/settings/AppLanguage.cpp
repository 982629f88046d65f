/*
 * Looks a text up by language number and then by key, returning the caller's default when either
 * is missing.
 */
#include "frame/settings/AppLanguage.h"

#include <utility>

namespace DravikGame {

std::string AppLanguage::GetLanguage(int lan, std::string_view key, std::string_view def) const {
    const auto language = mLanguages.find(lan);
    if (language == mLanguages.end()) return std::string(def);
    const auto text = language->second.find(key);
    if (text == language->second.end()) return std::string(def);
    return text->second;
}

void AppLanguage::SetLanguage(int lan, std::string key, std::string value) {
    // The first text of a language creates its inner table, and a repeated key replaces the text.
    mLanguages[lan].insert_or_assign(std::move(key), std::move(value));
}

}  // namespace DravikGame
