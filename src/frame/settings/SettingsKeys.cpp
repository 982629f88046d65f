/*
 * Checks the names in a parsed settings document against a table of known sections and keys, and
 * builds a warning text for each one the table lacks. Unknown walks the document, Suggestion adds
 * the closing hint to a warning, and Nearest picks that hint by ranking the known names with
 * Distance. The texts go back to the caller; nothing is logged here and no state is kept between
 * calls.
 */
#include "frame/settings/SettingsKeys.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace DravikGame {

namespace {

char Lower(char c) {
    // tolower is defined only for unsigned char values and EOF, so a negative char has to be
    // converted first.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Edits (insert, delete, replace) between two names, case ignored.
std::size_t Distance(std::string_view a, std::string_view b) {
    // One row of the edit table is enough. At the start of pass i, row[j] holds the distance
    // between the first i-1 letters of a and the first j letters of b.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the upper-left value of the table, which the writes to row would otherwise destroy
        // before it is used.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
            // The choices are delete, insert, and replace or match. "Prot" against "port" gives 2,
            // because a swap of letters counts as two replacements.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string Suggestion(std::string_view name, std::span<const std::string_view> known) {
    const std::string nearest = SettingsKeys::Nearest(name, known);
    return nearest.empty() ? std::string() : " (did you mean \"" + nearest + "\"?)";
}

}  // namespace

// A name of six letters accepts up to two edits (2 * 3 is not above 6) and refuses three. Names
// shorter than three letters count as three, so one edit still passes.
std::string SettingsKeys::Nearest(std::string_view name, std::span<const std::string_view> known) {
    std::string best;
    std::size_t bestDistance = 0;
    for (std::string_view k : known) {
        const std::size_t d = Distance(name, k);
        // The strict comparison keeps the earlier of two equally near names.
        if (best.empty() || d < bestDistance) {
            best = std::string(k);
            bestDistance = d;
        }
    }
    // More than a third of the name changed is no longer a slip of the fingers.
    if (best.empty() || bestDistance * 3 > std::max<std::size_t>(name.size(), 3)) return {};
    return best;
}

std::vector<std::string> SettingsKeys::Unknown(const nlohmann::json& settings,
                                               std::span<const SettingsSectionKeys> known,
                                               std::string_view file) {
    std::vector<std::string> out;
    if (!settings.is_object()) return out;
    std::vector<std::string_view> sections;
    for (const auto& s : known) sections.emplace_back(s.section);
    const std::string where = "the settings file " + std::string(file);
    for (const auto& [section, value] : settings.items()) {
        const SettingsSectionKeys* entry = nullptr;
        for (const auto& s : known)
            if (section == s.section) entry = &s;
        if (entry == nullptr) {
            out.push_back(where + ": unknown section \"" + section + "\"" + Suggestion(section, sections));
            continue;
        }
        if (!value.is_object()) continue;  // the section's reader reports that
        std::vector<std::string_view> keys(entry->keys.begin(), entry->keys.end());
        for (const auto& [key, ignored] : value.items()) {
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
            out.push_back(where + ": unknown key \"" + key + "\" in \"" + section + "\"" +
                          Suggestion(key, keys));
        }
    }
    return out;
}

}  // namespace DravikGame
