#pragma once
// The start-up templates the panel manager loads: a UI root "Global_UI" with
// "UICamera", "Canvas" and the layers 0 to 4, and an update panel with its
// message box, bar, download line and hidden log button. Tests write them as
// built-in resources ("LoadPrefabs/") or pack them into a bundle.

#include <string>

#include "support/TempFolder.h"

namespace testsupport {

// A UI root; `marker` names an extra child so tests can tell copies apart.
inline std::string GlobalUiTemplate(const std::string& marker = "builtin") {
    return R"({"name": "Global_UI", "components": [{"type": "RectTransform"}],
  "children": [
    {"name": "UICamera", "components": [{"type": "Transform"}, {"type": "Camera"}]},
    {"name": ")" +
           marker + R"("},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}],
     "children": [{"name": "Layer0", "components": [{"type": "RectTransform"}]},
                  {"name": "Layer1", "components": [{"type": "RectTransform"}]},
                  {"name": "Layer2", "components": [{"type": "RectTransform"}]},
                  {"name": "Layer3", "components": [{"type": "RectTransform"}]},
                  {"name": "Layer4", "components": [{"type": "RectTransform"}]}]}]})";
}

inline std::string UpdatePanelTemplate() {
    return R"({"name": "UpdatePanel",
  "components": [{"type": "RectTransform"},
                 {"type": "UpdatePanel", "fields": {"LoadText": {"ref": 2}, "mSlider": {"ref": 3}}}],
  "children": [
    {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider", "id": 3}]},
    {"name": "LoadText", "components": [{"type": "RectTransform"}, {"type": "Text", "id": 2}]},
    {"name": "UpdateMessageBox", "components": [{"type": "RectTransform"}],
     "children": [{"name": "txt_tips", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "but_ok", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]},
    {"name": "SecretLogOpen", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})";
}

// Both templates as built-in resources of the folders' resources folder.
inline void WriteBuiltinStartUpTemplates(const TempFolder& root) {
    root.Write("builtin/LoadPrefabs/Global_UI.prefab", GlobalUiTemplate());
    root.Write("builtin/LoadPrefabs/UpdatePanel.prefab", UpdatePanelTemplate());
}

}  // namespace testsupport
