#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"
#include "services/ServiceSettings.h"
#include "support/QuietLog.h"

namespace {

class ServiceSettingsTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    void TearDown() override { ServiceSettings::ResetToDefaults(); }
};

TEST_F(ServiceSettingsTest, TextsOfTheServicesSectionAreTakenAndOthersReportedByNameOnly) {
    EXPECT_TRUE(ServiceSettings::ApplySettings(nlohmann::json::parse(R"({"Services": {
        "MaxSdkKey": "key-1", "RewardedAdUnitId": "r-1", "WebClientId": "web-1"}})")));
    EXPECT_EQ(ServiceSettings::MaxSdkKey, "key-1");
    EXPECT_EQ(ServiceSettings::RewardedAdUnitId, "r-1");
    EXPECT_EQ(ServiceSettings::WebClientId, "web-1");
    EXPECT_EQ(ServiceSettings::InterstitialAdUnitId, "");

    // Without the section nothing changes.
    EXPECT_TRUE(ServiceSettings::ApplySettings(nlohmann::json::parse(R"({"Other": 1})")));
    EXPECT_EQ(ServiceSettings::MaxSdkKey, "key-1");

    // A member that is not a text is skipped and named, without its value; the texts beside it still count.
    engine::LogCapture log;
    EXPECT_FALSE(ServiceSettings::ApplySettings(nlohmann::json::parse(R"({"Services": {
        "MaxSdkKey": 123456789, "BannerAdUnitId": "b-2"}})")));
    EXPECT_EQ(ServiceSettings::MaxSdkKey, "key-1");
    EXPECT_EQ(ServiceSettings::BannerAdUnitId, "b-2");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Services setting MaxSdkKey must be a text"));
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("123456789"), std::string::npos) << e.text;

    EXPECT_FALSE(ServiceSettings::ApplySettings(nlohmann::json::parse(R"({"Services": "key"})")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Services settings must be an object"));
}

}  // namespace
