#include <gtest/gtest.h>

#include <string>

#include "engine/time/DateTime.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/AppLanguage.h"
#include "resources/bundles/paths/Global.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"
#include "resources/hotupdate/check/AssetCheck_XmlCfg.h"

namespace {

using Ostrel::AssetCheck::AssetCheck_Config;
using Ostrel::AssetCheck::AssetCheck_XmlCfg;

std::string Adds(const std::string& first = "7", const std::string& eighth = "3",
                 const std::string& ninth = "1") {
    return "<add key='z' value='" + first +
           "'/><add key='y' value='1.2.3'/><add value='1.2.4'/>"
           "<add value='http://apk/'/><add value='sv'/><add value='http://res/'/><add value='game:9000'/>"
           "<add value='" +
           eighth + "'/><add value='" + ninth + "'/>";
}

class XmlCfgTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppConst::ResetToDefaults();
        Lang().mLanguages.clear();
    }
    void TearDown() override {
        AppConst::ResetToDefaults();
        Lang().mLanguages.clear();
        engine::DateTime::ResetNowSource();
    }
    static DravikGame::AppLanguage& Lang() {
        return DravikGame::SingleT<DravikGame::AppLanguage>::Instance();
    }
};

TEST_F(XmlCfgTest, TheNineValuesLandByPositionAndTheOptionalPartsOnlyWhenPresent) {
    AssetCheck_XmlCfg cfg;
    int done = 0;
    cfg.onVersionConfigLoadDone = [&] { ++done; };
    AppConst::gk = "kept";
    Lang().SetLanguage(1, "Lan1", "old");
    ASSERT_TRUE(cfg.SplitVersionConfig("<configuration><appSettings>" + Adds() +
                                       "<add value='ignored'/>"
                                       "</appSettings></configuration>"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(AppConst::Channel_id_CS, 7);
    EXPECT_EQ(AppConst::apk_version, "1.2.3");
    EXPECT_EQ(AppConst::apk_newversion, "1.2.4");
    EXPECT_EQ(AppConst::apk_url, "http://apk/");
    EXPECT_EQ(AppConst::server_version, "sv");
    EXPECT_EQ(AppConst::res_url, "http://res/");
    EXPECT_EQ(Ostrel::Game::Global::res_url, "http://res/");
    EXPECT_EQ(AppConst::server_address, "game:9000");
    EXPECT_EQ(AppConst::company, 3);
    EXPECT_EQ(AppConst::AESEncryptBol, 1);
    EXPECT_EQ(AppConst::gk, "kept");                         // no settings element
    EXPECT_EQ(Lang().GetLanguage(1, "Lan1", "def"), "old");  // no appLanguage element

    std::string lan;
    for (int k = 2; k <= 9; ++k) lan += " Lan" + std::to_string(k) + "='t" + std::to_string(k) + "'";
    ASSERT_TRUE(cfg.SplitVersionConfig("<configuration><appSettings>" + Adds() +
                                       "</appSettings><settings gk='g1'/><appLanguage><!-- c -->"
                                       "<l index='10' Lan1='first'" +
                                       lan + "/>text<l index='10' Lan1='again'" + lan +
                                       "/></appLanguage></configuration>"));
    EXPECT_EQ(AppConst::gk, "g1");
    EXPECT_EQ(Lang().GetLanguage(1, "Lan1", "def"), "def");  // the table was emptied
    EXPECT_EQ(Lang().GetLanguage(10, "Lan1", "def"), "again");
    EXPECT_EQ(Lang().GetLanguage(10, "Lan9", "def"), "t9");
}

TEST_F(XmlCfgTest, AMalformedDocumentAppliesNothingAndDoesNotComplete) {
    const std::string lan9 =
        " Lan1='a' Lan2='a' Lan3='a' Lan4='a' Lan5='a' Lan6='a' Lan7='a' Lan8='a' Lan9='a'";
    const struct {
        std::string doc;
        std::string cause;
    } cases[] = {
        {"<configuration><appSettings>", "not well-formed"},
        {"<configuration><appSettings><add value='1'/></appSettings></configuration>", "not nine"},
        {"<configuration><appSettings>" + Adds("x7") + "</appSettings></configuration>", "not an integer"},
        {"<configuration><appSettings>" + Adds("7", "3.5") + "</appSettings></configuration>",
         "not an integer"},
        {"<configuration><appSettings>" + Adds("7", "3", "99999999999") + "</appSettings></configuration>",
         "not an integer"},
        {"<configuration><appSettings><add/>" + Adds().substr(Adds().find("/>") + 2) +
             "</appSettings></configuration>",
         "no value attribute"},
        {"<configuration><appSettings>" + Adds() + "</appSettings><appLanguage/></configuration>",
         "no language entry"},
        {"<configuration><appSettings>" + Adds() + "</appSettings><appLanguage><l" + lan9 +
             "/></appLanguage></configuration>",
         "no integer index"},
        {"<configuration><appSettings>" + Adds() +
             "</appSettings><appLanguage><l index='1' Lan1='a'/>"
             "</appLanguage></configuration>",
         "has no Lan2"},
    };
    for (const auto& c : cases) {
        AppConst::ResetToDefaults();
        AssetCheck_XmlCfg cfg;
        bool done = false;
        cfg.onVersionConfigLoadDone = [&] { done = true; };
        std::string error;
        EXPECT_FALSE(cfg.SplitVersionConfig(c.doc, &error)) << c.doc;
        EXPECT_NE(error.find(c.cause), std::string::npos) << error;
        EXPECT_FALSE(done);
        EXPECT_EQ(AppConst::res_url, "") << c.doc;
    }
}

TEST_F(XmlCfgTest, OneLeadingCharacterOtherThanTheOpeningBracketGoesWhole) {
    EXPECT_EQ(AssetCheck_XmlCfg::StripLead("\xEF\xBB\xBF<a/>"),
              "<a/>");  // a byte-order mark is one character
    EXPECT_EQ(AssetCheck_XmlCfg::StripLead("xy<a/>"), "y<a/>");
    EXPECT_EQ(AssetCheck_XmlCfg::StripLead("\xC3\xA9<a/>"), "<a/>");
    EXPECT_EQ(AssetCheck_XmlCfg::StripLead("<a/>"), "<a/>");
    EXPECT_EQ(AssetCheck_XmlCfg::StripLead("\xEF\xBB\xBF\xEF\xBB\xBF<a/>"), "\xEF\xBB\xBF<a/>");
}

TEST_F(XmlCfgTest, TheListStampPutsTheMinuteWhereTheMonthWouldBeAndTheHourOnATwelveHourClock) {
    const engine::DateTime at(2026, 3, 5, 14, 7, 9);
    engine::DateTime::SetNowSource([&] { return at.Ticks(); }, 0);
    EXPECT_EQ(AssetCheck_Config::TimeStamp(), "20260705020709");
    EXPECT_EQ(AssetCheck_Config::TicksStamp(), std::to_string(at.Ticks()));
    AppConst::res_url = "http://res/";
    EXPECT_EQ(AssetCheck_Config::GetResourceURL("child/", "a.lo"), "http://res/child/a.lo?v=20260705020709");
    EXPECT_EQ(AssetCheck_XmlCfg::GetConfigURL("http://cfg/v.xml"),
              "http://cfg/v.xml?v=" + std::to_string(at.Ticks()));
    EXPECT_EQ(AssetCheck_Config::GetResourceName("a/b/c.lo"), "c.lo");
    EXPECT_EQ(AssetCheck_Config::GetResourceName("c.lo"), "c.lo");
}

}  // namespace
