/*
 * Checks the exact warnings given for names in a settings document that the table of known names
 * lacks.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frame/settings/SettingsKeys.h"

namespace {

using DravikGame::SettingsKeys;
using DravikGame::SettingsSectionKeys;

const SettingsSectionKeys kKnown[] = {
    {"AppConst", {"AESEncryptKey", "AESEncryptIV", "EncryptABBol"}},
    {"Limits", {"SocketEventQueue", "WebBodyMaxBytes"}},
};

TEST(SettingsKeys, UnknownSectionsAndKeysAreNamedWithTheNearestKnownName) {
    const auto doc = nlohmann::json::parse(R"({
        "AppConst": {"AESEncryptKey": "x", "AESEncrytpIV": "y", "Colour": 1},
        "Limit": {"SocketEventQueue": 5},
        "Limits": {"WebBodyMaxByte": 5},
        "Misc": {}
    })");
    const auto warnings = SettingsKeys::Unknown(doc, kKnown, "deploy.json");
    // The order is that of the parsed document, whose object keys nlohmann::json keeps sorted. A
    // near miss such as WebBodyMaxByte, one letter short, earns a suggestion; Colour and Misc
    // resemble nothing known and get none. An unknown section gives one warning and its keys are
    // not examined, so SocketEventQueue under Limit goes unreported.
    const std::vector<std::string> expected = {
        "the settings file deploy.json: unknown key \"AESEncrytpIV\" in \"AppConst\" (did you mean "
        "\"AESEncryptIV\"?)",
        "the settings file deploy.json: unknown key \"Colour\" in \"AppConst\"",
        "the settings file deploy.json: unknown section \"Limit\" (did you mean \"Limits\"?)",
        "the settings file deploy.json: unknown key \"WebBodyMaxByte\" in \"Limits\" (did you mean "
        "\"WebBodyMaxBytes\"?)",
        "the settings file deploy.json: unknown section \"Misc\"",
    };
    EXPECT_EQ(warnings, expected);
    // Known names are not warned about; a section that is not an object is its reader's to report.
    EXPECT_TRUE(
        SettingsKeys::Unknown(nlohmann::json::parse(R"({"AppConst": {"EncryptABBol": true}, "Limits": 3})"),
                              kKnown, "f")
            .empty());
}

}  // namespace
