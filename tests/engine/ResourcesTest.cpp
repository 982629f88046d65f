/*
 * Checks asset loading by path and type against files written into temporary application folders.
 * A test writes its files first, loads by a path without an extension, and then reads the result
 * or the captured log. Two loads that compare equal stand for the one instance that is kept.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAsset.h"
#include "engine/resources/TextAsset.h"
#include "support/TempFolder.h"

namespace {

using engine::Resources;
using engine::SettingsAsset;
using engine::TextAsset;

TEST(Resources, LoadsByPathAndTypeAndKeepsOneInstance) {
    testsupport::AppFolders app;
    app.root().Write("builtin/Config/luckyconfig.txt", "\xEF\xBB\xBF{\"Wheel\":[]}");
    app.root().Write("builtin/Config/luckyconfig.json", "{\"other\":true}");
    app.root().Write("builtin/Settings/ServerSettings.asset", "{\"GkGameId\": 1000403}");
    // The explicit length keeps the leading NUL byte, where a plain C string would end.
    app.root().Write("builtin/Config/blob.bytes", std::string("\0\1\2", 3));

    auto text = Resources::Load<TextAsset>("Config/luckyconfig");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->name(), "luckyconfig");
    EXPECT_EQ(text->text(), "{\"Wheel\":[]}");  // ".txt" comes before ".json"
    // Three bytes of byte order mark plus 12 of JSON: text() drops the mark, bytes() keeps it.
    EXPECT_EQ(text->bytes().size(), 15u);
    EXPECT_EQ(Resources::Load<TextAsset>("Config/luckyconfig"), text);
    EXPECT_EQ(Resources::Load<TextAsset>("Config//./luckyconfig"), text);
    EXPECT_EQ(Resources::Load<TextAsset>("Config/blob")->bytes().size(), 3u);

    auto settings = Resources::Load<SettingsAsset>("Settings/ServerSettings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->data().at("GkGameId"), 1000403);
    EXPECT_EQ(Resources::Load<SettingsAsset>("Settings/ServerSettings"), settings);
    // The same path leads to another file here: a settings asset comes from the ".json", not the
    // ".txt".
    EXPECT_EQ(Resources::Load<SettingsAsset>("Config/luckyconfig")->data().at("other"), true);

    EXPECT_EQ(Resources::Load<TextAsset>("Config/missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Config"), nullptr);  // a folder is no asset
}

TEST(Resources, RefusesUnsafePathsAndDamagedSettings) {
    testsupport::AppFolders app;
    app.root().Write("secret.txt", "outside");
    app.root().Write("builtin/Bad.asset", "{not json");
    engine::LogCapture log;
    // secret.txt does exist one level above "builtin", so null comes from the refusal and not from
    // a missing file.
    EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused"));
    EXPECT_EQ(Resources::Load<TextAsset>(app.root() / "secret"), nullptr);
    EXPECT_EQ(Resources::Load<SettingsAsset>("Bad"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bad.asset"));
}

}  // namespace
