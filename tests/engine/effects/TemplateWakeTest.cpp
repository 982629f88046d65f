/*
 * Instantiates an object tree from a JSON template and checks what a component on the root can see
 * while it wakes. The counter records its finding in Awake, and the test reads it after
 * Instantiate returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Transform.h"
#include "support/SteppedPlayer.h"

namespace engine {
namespace {

// Counts, when it wakes, the particle systems it finds below its object.
class SystemCounter : public Behaviour {
public:
    // Stays at -1 if Awake has not run, which tells that apart from waking and finding nothing.
    int found = -1;

protected:
    void Awake() override { found = static_cast<int>(GetComponentsInChildren<ParticleSystem>().size()); }
};

TEST(TemplateWakeTest, AnInstanceWakesWithTheWholeActiveTreeAlreadyActive) {
    testsupport::SteppedPlayer player;
    // The JSON refers to the component by this string, so the registration comes before the
    // template is used.
    ComponentRegistry::Instance().Register<SystemCounter>("SystemCounter");
    std::string error;
    auto t = GameObjectTemplate::Parse("Fx", R"({"name": "Fx", "components": [{"type": "SystemCounter"}],
        "children": [{"name": "a", "components": [{"type": "ParticleSystem"}],
                      "children": [{"name": "deep", "components": [{"type": "ParticleSystem"}]}]},
                     {"name": "off", "active": false, "components": [{"type": "ParticleSystem"}]}]})",
                                       &error);
    ASSERT_TRUE(t) << error;
    GameObject* go = t->Instantiate();
    auto* counter = go->GetComponent<SystemCounter>();
    ASSERT_NE(counter, nullptr);
    // The systems on "a" and "deep" count. Had the root woken before its children were built and
    // active, the count would be lower.
    EXPECT_EQ(counter->found, 2);  // the inactive child stays out
    EXPECT_FALSE(go->transform()->Find("off")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace engine
