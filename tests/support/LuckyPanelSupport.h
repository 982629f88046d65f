#pragma once
// The jump panel as the app gets it: the sample panel template and the cover's
// texture written by the bundle writer the content tool uses, the "VekPanel"
// template instantiated from the bundle, the built-in "luckyconfig", and a Lua controller "VekMenuCtrl" that
// records every call. Draws come from a queue that fails the test on a value
// outside the asked range and gives `min` once it runs dry.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/io/File.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scenes/SceneManager.h"
#include "games/GamesComponents.h"
#include "games/lucky/VekPanel.h"
#include "support/QuietLog.h"
#include "support/ServicesTestSupport.h"
#include "support/SteppedPlayer.h"

namespace testsupport {

class DrawQueue final : public engine::RandomGenerator {
public:
    DrawQueue& Ints(std::initializer_list<int> values) {
        values_.insert(values_.end(), values);
        return *this;
    }
    std::size_t Left() const { return values_.size(); }
    int Range(int min, int max) override {
        if (values_.empty()) return min;
        const int v = values_.front();
        values_.pop_front();
        if (v < min || v >= max)
            ADD_FAILURE() << "draw " << v << " is outside Range(" << min << ", " << max << ")";
        return v;
    }
    float Range(float min, float) override { return min; }

private:
    std::deque<int> values_;
};

inline std::string LuckySource(const char* relative) {
    return std::string(DRAVIK_SOURCE_DIR) + "/" + relative;
}

class LuckyPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGamesComponents();
        engine::Resources::SetRoot(LuckySource("content/builtin"));
        lua_ = std::make_unique<LuaFixture>(nullptr);
        lua_->Do(R"lua(
            VekMenuCtrl = {}
            for _, n in ipairs({"AFEvent", "SendZuanShiNum", "ClosePanel", "OpenMask", "PlaySound", "StopSound"}) do
                VekMenuCtrl[n] = Recorder(n)
            end)lua");
        const std::string folder = LuckySource("content/bundles/panels/vekmenu/");
        const auto panel = engine::File::ReadAllText(folder + "VekPanel.prefab");
        const auto cover = engine::File::ReadAllBytes(folder + "scratch_cover.png");
        ASSERT_TRUE(panel && cover);
        engine::BundleWriter writer;
        writer.AddAsset("VekPanel", engine::AssetType::GameObject, std::string_view(*panel));
        writer.AddAsset("scratch_cover", engine::AssetType::Texture2D, *cover);
        bundle_ = engine::AssetBundle::LoadFromMemory(writer.Write());
        ASSERT_TRUE(bundle_);
        template_ = bundle_->LoadAsset<engine::GameObjectTemplate>("VekPanel");
        ASSERT_TRUE(template_);
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        if (bundle_) bundle_->Unload(true);
        engine::Resources::SetRoot("");
    }

    // The panel, started (its Start runs in the first frame).
    VekPanel* OpenPanel() {
        engine::GameObject* go = template_->Instantiate();
        panel_ = go ? go->GetComponent<VekPanel>() : nullptr;
        EXPECT_NE(panel_, nullptr);
        player.Step();
        return panel_;
    }
    void Seconds(double s) { player.StepFrames(static_cast<int>(s / 0.02 + 0.5), 0.02); }
    // One jump held for `steps` physics steps, then the flight (1 s) and the scroll (0.3 s).
    void Jump(int steps) {
        panel_->OnPress();
        player.StepFrames(steps, 0.02);
        panel_->OnRelease();
        Seconds(1.5);
    }
    std::string Calls() { return lua_->Got(); }

    QuietLog quiet;
    SteppedPlayer player;
    DrawQueue draws;
    engine::Random::Scope scope{draws};
    std::unique_ptr<LuaFixture> lua_;
    std::shared_ptr<engine::AssetBundle> bundle_;
    std::shared_ptr<engine::GameObjectTemplate> template_;
    VekPanel* panel_ = nullptr;
};

}  // namespace testsupport
