#pragma once
// The road a widget's template takes in the app: written into a bundle by the
// bundle writer the content tool uses, opened, loaded as a template and
// instantiated. The bundle is closed again; the instance stays. For the UI
// toolkit's tests and those above (it registers the UI components).

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "ui/UiComponents.h"

namespace testsupport {

inline engine::GameObject* InstantiateFromBundle(std::string_view templateJson,
                                                 engine::Transform* parent = nullptr) {
    RegisterUiComponents();
    engine::BundleWriter writer;
    writer.AddAsset("Widget", engine::AssetType::GameObject, templateJson);
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
    EXPECT_TRUE(bundle);
    if (!bundle) return nullptr;
    auto tpl = bundle->LoadAsset<engine::GameObjectTemplate>("Widget");
    EXPECT_TRUE(tpl);
    engine::GameObject* go = tpl ? tpl->Instantiate(parent) : nullptr;
    bundle->Unload(true);
    return go;
}

}  // namespace testsupport
