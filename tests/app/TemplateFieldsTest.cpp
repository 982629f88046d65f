// Every field that a component takes from a template, through the road content
// really takes: the template packed by the bundle writer the content tool uses,
// the bundle file opened and the template instantiated. One case per component.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/panels/SceneLoadingPanel.h"
#include "framework/audio/AudioMulti_Player.h"
#include "framework/audio/AudioPlayer_Eft.h"
#include "framework/components/GoLife.h"
#include "framework/ui/IEventTrigger.h"
#include "resources/hotupdate/UpdatePanel.h"
#include "services/ServiceComponents.h"
#include "services/ads/MoPubCustomMgr.h"
#include "support/LuaComponentsFixture.h"
#include "support/QuietLog.h"
#include "support/TempFolder.h"

namespace {

// One row of the table. The name also becomes the suffix of the generated test's name, so it must
// be unique and made of letters, digits or underscores. check gets the root of the instantiated
// template; an ASSERT that fails in it leaves only the lambda, and the test body still goes on to
// unload the bundle.
struct TemplateCase {
    const char* name;  // the template's file stem and asset name
    const char* json;
    std::function<void(engine::GameObject&)> check;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<TemplateCase>& Cases() {
    // A function-local static is built on the first call, so the table is ready however early the
    // suite is instantiated, and the bundle builder later walks the same rows. In the JSON,
    // {"ref": n} points at the object with that "id" in the same template; several templates use
    // id 2 without clashing.
    static const std::vector<TemplateCase> cases = {
        {"Scripted",
         R"({"name": "Scripted", "id": 1,
             "components": [{"type": "LuaBehaviour", "fields": {"_luaScriptName": "panels/Demo",
               "_objectMapping": [["btn", {"ref": 2}], ["none", null]],
               "_variables": {"title": "Hello", "count": "3"}}}],
             "children": [{"name": "Button", "id": 2}]})",
         [](engine::GameObject& go) {
             auto* b = go.GetComponent<DravikGame::LuaBehaviour>();
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->_luaScriptName, "panels.Demo");  // bound: "/" became "."
             // The pair with null still takes a slot, so "btn" and "none" make two entries.
             ASSERT_EQ(b->_objectMapping.size(), 2u);
             // Entry 0 is "btn", so this also relies on the mapping keeping the order of the JSON
             // list. Its {"ref": 2} has to lead to the new instance's own child.
             EXPECT_EQ(b->_objectMapping.entries()[0].second.Get(),
                       go.transform()->Find("Button")->gameObject());
             // The table was made with the preset values before its Awake ran.
             EXPECT_EQ(testsupport::LuaText("table.concat(LOG, ',')"), "Awake:Hello,3,Button,Scripted");
         }},
        {"Life", R"({"name": "Life", "components": [{"type": "GoLife", "fields": {"life": 2.5}}]})",
         [](engine::GameObject& go) {
             auto* life = go.GetComponent<Ostrel::Framework::GoLife>();
             ASSERT_NE(life, nullptr);
             // 2.5 has an exact float value, so a plain comparison is enough; the same goes for
             // the clip length of 0.25 below.
             EXPECT_EQ(life->life, 2.5f);
         }},
        {"Trigger",
         R"({"name": "Trigger", "components": [{"type": "RectTransform"},
             {"type": "IEventTrigger", "fields": {"bePassEvent": true}}]})",
         [](engine::GameObject& go) {
             auto* t = go.GetComponent<Ostrel::Framework::IEventTrigger>();
             ASSERT_NE(t, nullptr);
             EXPECT_TRUE(t->bePassEvent);
         }},
        {"Effect",
         R"({"name": "Effect", "components": [{"type": "AudioPlayer_Eft",
             "fields": {"audio_clip": {"name": "system_click", "length": 0.25}}}]})",
         [](engine::GameObject& go) {
             auto* p = go.GetComponent<Ostrel::Framework::AudioPlayer_Eft>();
             ASSERT_NE(p, nullptr);
             // An ASSERT, because the lines after it read through the clip.
             ASSERT_TRUE(p->audio_clip);
             EXPECT_EQ(p->audio_clip->name(), "system_click");
             EXPECT_EQ(p->audio_clip->length(), 0.25f);
         }},
        {"Multi",
         R"({"name": "Multi", "components": [{"type": "AudioMulti_Player",
             "fields": {"audio_clip": {"name": "coin"}}}]})",
         [](engine::GameObject& go) {
             auto* p = go.GetComponent<Ostrel::Framework::AudioMulti_Player>();
             ASSERT_NE(p, nullptr);
             ASSERT_TRUE(p->audio_clip);
             EXPECT_EQ(p->audio_clip->name(), "coin");
         }},
        {"Ads",
         R"({"name": "Ads", "components": [{"type": "MoPubCustomMgr", "fields": {
             "_androidRewardAdUnits": ["ar1", "ar2"], "_androidInsertAdUnits": ["ai1"],
             "_iosRewardAdUnits": ["ir1"], "_iosInsertAdUnits": []}}]})",
         [](engine::GameObject& go) {
             auto* m = go.GetComponent<MoPubCustomMgr>();
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->_androidRewardAdUnits, (std::vector<std::string>{"ar1", "ar2"}));
             EXPECT_EQ(m->_androidInsertAdUnits, (std::vector<std::string>{"ai1"}));
             EXPECT_EQ(m->_iosRewardAdUnits, (std::vector<std::string>{"ir1"}));
             // The template spells this list out as [], which has to load as an empty list.
             EXPECT_TRUE(m->_iosInsertAdUnits.empty());
         }},
        {"Update",
         R"({"name": "Update", "components": [{"type": "RectTransform"},
             {"type": "UpdatePanel", "fields": {"LoadText": {"ref": 2}, "mSlider": {"ref": 3}}}],
             "children": [{"name": "Line", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                          {"name": "Bar", "id": 3, "components": [{"type": "RectTransform"}, {"type": "Slider"}]}]})",
         [](engine::GameObject& go) {
             auto* p = go.GetComponent<::UpdatePanel>();
             ASSERT_NE(p, nullptr);
             // The reference names a game object by id, but the field holds a component: the
             // loader has to pick the Text on object 2, and in the same way the Slider on object
             // 3.
             EXPECT_EQ(p->LoadText.Get(),
                       go.transform()->Find("Line")->gameObject()->GetComponent<engine::Text>());
             EXPECT_EQ(p->mSlider.Get(),
                       go.transform()->Find("Bar")->gameObject()->GetComponent<engine::Slider>());
         }},
        {"Loading",
         R"({"name": "Loading", "components": [{"type": "RectTransform"},
             {"type": "SceneLoadingPanel", "fields": {"Img": {"ref": 2}, "loadingBg": {"ref": 3}}}],
             "children": [{"name": "Img", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                          {"name": "Bg", "id": 3}]})",
         [](engine::GameObject& go) {
             auto* p = go.GetComponent<DravikGame::SceneLoadingPanel>();
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->Img.Get(),
                       go.transform()->Find("Img")->gameObject()->GetComponent<engine::Image>());
             // Here the field holds the game object itself, so "Bg" needs no components, while Img
             // above resolves to the Image on its object.
             EXPECT_EQ(p->loadingBg.Get(), go.transform()->Find("Bg")->gameObject());
         }},
    };
    return cases;
}

}  // namespace

// The Lua fixture is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second test base.
class TemplateFieldsTest : public LuaComponentsFixture, public ::testing::WithParamInterface<TemplateCase> {
protected:
    void SetUp() override {
        LuaComponentsFixture::SetUp();
        RegisterServiceComponents();  // the fixture registers the areas below the services
    }
    // Packs the templates of all cases into one bundle, whichever case is running, and returns the
    // path of the file. The file lies in the caller's folder, so the caller has to keep that
    // folder for as long as it uses the bundle.
    static std::string BuiltBundle(const testsupport::TempFolder& out) {
        engine::BundleWriter writer;
        // The JSON is handed over as a view. It refers to string literals, which last for the
        // whole program, so the view is still good when the file is written.
        for (const auto& c : Cases())
            writer.AddAsset(c.name, engine::AssetType::GameObject, std::string_view(c.json),
                            {{"file", std::string(c.name) + ".prefab"}});
        const std::string path = out / "fields.lo";
        std::string error;
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(writer.WriteToFile(path, &error)) << error;
        return path;
    }
    // As a member it is in place before SetUp and lasts until after TearDown.
    testsupport::QuietLog quiet;
};

TEST_P(TemplateFieldsTest, TheToolBuiltTemplateGivesTheComponentItsFields) {
    const TemplateCase& c = GetParam();
    // Written for every case although only "Scripted" names it. It must exist before Instantiate,
    // because the behaviour's Awake runs inside that call and its note is checked without stepping
    // a frame.
    scripts.Write("panels/Demo.lua", R"(
        Demo = {}
        function Demo.New() return setmetatable({}, {__index = Demo}) end
        function Demo:Awake()
            Note('Awake:' .. self.title .. ',' .. self.count .. ',' .. self.btn.name .. ',' .. self.gameObject.name)
        end
        return Demo)");
    // Declared before the bundle, so it is destroyed after it.
    testsupport::TempFolder out;
    auto bundle = engine::AssetBundle::LoadFromFile(BuiltBundle(out));
    ASSERT_TRUE(bundle);
    auto prefab = bundle->LoadAsset<engine::GameObjectTemplate>(c.name);
    ASSERT_TRUE(prefab) << c.name;
    // Starts after the bundle and template are loaded, so the check below sees only what
    // instantiating logs.
    engine::LogCapture log;
    engine::GameObject* go = prefab->Instantiate();
    ASSERT_NE(go, nullptr);
    // Holds for every case: no line with this text may appear while the fields are being filled
    // in.
    EXPECT_FALSE(log.Contains("serialised field")) << c.name;
    c.check(*go);
    // Comes after the check, which still reads objects and clips made from the bundle's template.
    bundle->Unload(true);
}

// The last argument names each test after its template instead of its index, giving for example
// Components/TemplateFieldsTest.TheToolBuiltTemplateGivesTheComponentItsFields/Scripted.
INSTANTIATE_TEST_SUITE_P(Components, TemplateFieldsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& tested) { return std::string(tested.param.name); });
