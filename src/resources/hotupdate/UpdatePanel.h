#pragma once
// The update screen shown while the hot update runs (a Lua behaviour
// component on the template "UpdatePanel"): a bar that follows the download
// smoothly, a line with the downloaded and total megabytes, a message box
// with an OK button for failures and for a required app update, and a hidden
// button that switches on-screen logging and the debug console on after
// AppConst::SecretLogTaps taps.
//
// The hot update and the game manager reach it only through the four notices
// of NotiConst. Its own start, physics-step and destroy handlers replace the
// Lua behaviour component's; creation, enabling, disabling and the frame tick
// stay the component's. What the panel shows is also written to the log
// ("UpdatePanel: ..."), since a headless player has no screen.
//
// Template: children "UpdateMessageBox" (with "txt_tips" holding a text and
// "but_ok" holding a button) and "SecretLogOpen" (holding a button); the
// fields LoadText and mSlider are linked by the template. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "frame/lua/behaviour/LuaBehaviour.h"

namespace App {
class IProgress;
}
namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

class UpdatePanel : public DravikGame::LuaBehaviour {
public:
    enum class TipMsgBox : std::int32_t { reuse_check_cfg = 0, have_version = 1, reuse_check_home = 2 };

    // The frame step of the bar's progress, per frame.
    static constexpr float kFrameStep = 0.002f;

    UpdatePanel() = default;

    engine::Ref<engine::GameObject> tipMessageBox;
    engine::Ref<engine::Text> txt_tips;
    engine::Ref<engine::Button> but_ok;
    engine::Ref<engine::Text> LoadText;
    engine::Ref<engine::Slider> mSlider;
    std::shared_ptr<App::IProgress> valueFollowProgress;
    bool isProgress = false;
    TipMsgBox m_current = TipMsgBox::reuse_check_cfg;
    std::int32_t m_index = 0;

    // The four notice names, in order.
    const std::vector<std::string>& MessageList() const;

    void InitProgress();
    void StopProgress(float progress);
    void SetProgress(float progress);
    void LuaSetProgress(float progress, float speed);
    void OnMessage(DravikGame::IMessage& message) override;
    void tipMessageBoxActivite(TipMsgBox type, const std::string& tips);
    void OnOKButtonFun();
    void OnButSecretLogOpenClick();

    // "Downloading(1.50MB/12.00MB)": the language's "Lan5" text and the two
    // sizes with two decimals and thousands separated by ",".
    static std::string ProgressText(const std::string& label, float loadedMb, float totalMb);
    // Whether the app download address may be opened: http or https only.
    static bool IsWebAddress(const std::string& url);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void ShowBar(float value);
};
