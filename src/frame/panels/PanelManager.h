#pragma once
// The panel manager (registered by the facade as "PanelManager"): owns the UI
// root "Global_UI" and places every panel in it.
//
// At start-up it loads the root template "Global_UI" and then the update
// panel "UpdatePanel" from the start-up template bundle "loadprefabs" (the
// downloaded copy in the data folder's "assetbundleinfo" folder, else the
// packaged copy, else the built-in resources folder "LoadPrefabs/"); the
// bundle stays loaded for the run. The root needs the children "Canvas" (with
// a canvas scaler), "UICamera" (with a camera) and "Canvas/Layer" + N for each
// layer used. Afterwards it makes the scripts' panels from their bundles: the
// template N + "Panel" of the bundle N, named N + "Panel", under
// "Canvas/Layer" + layer (2 unless given), with a Lua behaviour component.
// Opening and closing the update panel record the first-loading attribution
// events. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "frame/mvc/managers/Manager.h"

namespace engine {
class AssetBundle;
}  // namespace engine

class UpdatePanel;

namespace DravikGame {

class PanelManager : public Manager {
public:
    using TemplateCallback = std::function<void(engine::GameObjectTemplatePtr)>;

    // The file of the start-up template bundle, and where its two copies are.
    static constexpr const char* kStartUpBundle = "loadprefabs";
    static std::string DataBundlePath();
    static std::string PackagedBundlePath();

    PanelManager() = default;

    // The UI root instance (scripts may replace it).
    engine::Ref<engine::GameObject> root_ui;
    // The update panel while it is open.
    engine::Ref<engine::GameObject> asset_check_object;

    engine::Transform* UIRoot() const { return m_UIRoot.Get(); }
    engine::CanvasScaler* RootCanvas() const { return m_RootCanvas.Get(); }
    engine::Camera* UICamera() const { return m_UICamera.Get(); }
    ::UpdatePanel* mUpdatePanel() const;

    // Loads the root template on the common routine host, then OnRootUI.
    void StartInit(std::function<void()> completion);
    // Makes the root from the template and calls the stored completion; a
    // template without "Canvas" or "UICamera" is an error line, and the root
    // is still kept. Nothing for no template.
    void OnRootUI(const engine::GameObjectTemplatePtr& prefab);

    // The panel `name` + "Panel" from the bundle `name` on the layer; func
    // gets the new object. Nothing (and no call) without a template.
    void CreatePanel(const std::string& name, std::function<void(engine::GameObject*)> func, int layer = 2);
    // Makes trans a child of "Canvas/Layer" + layer, keeping its local
    // placement; without that layer it becomes a top-level object.
    void SetLayer(engine::Transform* trans, int layer);

    // Loads and opens the update panel on layer 4, calls completion, then
    // records the opening events.
    void OpenUpdatePanel(std::function<void()> completion);
    // Destroys the update panel and records the closing events.
    void CloseUpdatePanel();

    // Where panel templates come from: the bundle resource manager.
    static engine::GameObjectTemplatePtr LoadPanelTemplate(const std::string& bundle,
                                                           const std::string& asset);

private:
    static engine::Routine ResourcesLoad(engine::Ref<PanelManager> self, std::string assetname,
                                         TemplateCallback completion);
    // The bytes of the downloaded copy, or of the packaged one (none when it does not read).
    static engine::Routine ReadStartUpBundle(std::shared_ptr<std::vector<std::uint8_t>> bytes,
                                             bool downloaded);
    void OnUpdatePanelTemplate(const engine::GameObjectTemplatePtr& prefab,
                               const std::function<void()>& completion);
    // Sets the preference `once` (when it reads 0) and `each`, sending an
    // attribution event for each with a dictionary of its own entry.
    void RecordEvents(const char* once, const char* each);
    void SendEvent(const char* name);

    engine::Ref<engine::Transform> m_UIRoot;
    engine::Ref<engine::CanvasScaler> m_RootCanvas;
    engine::Ref<engine::Camera> m_UICamera;
    engine::Ref<::UpdatePanel> m_Update;
    std::function<void()> _completion;
    std::shared_ptr<engine::AssetBundle> resourcesBundle;
};

}  // namespace DravikGame
