#include "resources/hotupdate/UpdatePanel.h"

#include <any>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/mvc/notices/IMessage.h"
#include "frame/settings/AppConst.h"
#include "frame/startup/AppRoot.h"
#include "frame/startup/GameManager.h"
#include "frame/util/Util.h"
#include "framework/extend/ExtendGameObject.h"
#include "resources/bundles/paths/Global.h"
#include "resources/hotupdate/check/AssetCheck_Config.h"
#include "resources/hotupdate/download/NotiConst.h"
#include "resources/progress/ProgressFactory.h"
#include "resources/progress/ValueFollowProgress.h"

using DravikGame::NotiConst;
using Ostrel::Framework::ExtendGameObject;

namespace {

// Two decimals, thousands grouped by ",".
std::string Megabytes(float value) {
    if (!std::isfinite(value)) value = 0.0f;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(std::fabs(value)));
    std::string digits(buffer);
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<std::size_t>(i), ",");
    return (value < 0.0f && std::fabs(value) >= 0.005f ? "-" : "") + whole + digits.substr(point);
}

}  // namespace

const std::vector<std::string>& UpdatePanel::MessageList() const {
    static const std::vector<std::string> kList{NotiConst::UPDATE_TIPS, NotiConst::NEWVERSION_TIPS,
                                                NotiConst::UNWANTED_UPDATE, NotiConst::CHECK_PROGRESS};
    return kList;
}

std::string UpdatePanel::ProgressText(const std::string& label, float loadedMb, float totalMb) {
    return label + "(" + Megabytes(loadedMb) + "MB" + "/" + Megabytes(totalMb) + "MB" + ")";
}

bool UpdatePanel::IsWebAddress(const std::string& url) {
    std::string scheme;
    for (char c : url.substr(0, url.find("://")))
        scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (url.find("://") == std::string::npos || (scheme != "http" && scheme != "https")) return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

void UpdatePanel::Start() {
    engine::GameObject* self = gameObject();
    tipMessageBox = ExtendGameObject::M_findChildByPath(self, "UpdateMessageBox");
    engine::GameObject* tips = ExtendGameObject::M_findChildByPath(self, "UpdateMessageBox/txt_tips");
    engine::GameObject* ok = ExtendGameObject::M_findChildByPath(self, "UpdateMessageBox/but_ok");
    txt_tips = tips ? tips->GetComponent<engine::Text>() : nullptr;
    but_ok = ok ? ok->GetComponent<engine::Button>() : nullptr;
    engine::Ref<UpdatePanel> panel(this);
    if (engine::Button* button = but_ok.Get()) {
        button->onClick().AddListener([panel] {
            if (panel) panel->OnOKButtonFun();
        });
    } else {
        engine::Debug::LogError("UpdatePanel: the template has no button \"UpdateMessageBox/but_ok\"");
    }
    if (tipMessageBox) tipMessageBox->SetActive(false);
    engine::GameObject* secret = ExtendGameObject::M_findChildByPath(self, "SecretLogOpen");
    if (engine::Button* button = secret ? secret->GetComponent<engine::Button>() : nullptr) {
        button->onClick().AddListener([panel] {
            if (panel) panel->OnButSecretLogOpenClick();
        });
    }
    if (tipMessageBox) tipMessageBox->SetActive(false);
    ShowBar(0.0f);
    RemoveMessage(this, MessageList());
    RegisterMessage(this, MessageList());
    InitProgress();
}

void UpdatePanel::InitProgress() {
    isProgress = true;
    AppRoot* root = AppRoot::GetInstance();
    if (root != nullptr && root->progressFactory) {
        valueFollowProgress = root->progressFactory->Create(App::ProgressType::ValueFollow, 3600.0f);
    } else {
        // Without the app root nothing steps it; the bar then moves only when set.
        engine::Debug::LogWarning("UpdatePanel: no progress factory steps the bar");
        valueFollowProgress = std::make_shared<ValueFollowProgress>();
    }
    if (auto* follow = dynamic_cast<ValueFollowProgress*>(valueFollowProgress.get()))
        follow->frameStep = kFrameStep;
}

void UpdatePanel::ShowBar(float value) {
    if (engine::Slider* slider = mSlider.Get()) slider->set_value(value);
}

void UpdatePanel::StopProgress(float progress) {
    if (valueFollowProgress) valueFollowProgress->SetProgress(progress);
    ShowBar(progress);
    isProgress = false;
}

void UpdatePanel::SetProgress(float progress) {
    ShowBar(progress);
}

void UpdatePanel::LuaSetProgress(float progress, float speed) {
    if (!valueFollowProgress) InitProgress();
    if (auto* follow = dynamic_cast<ValueFollowProgress*>(valueFollowProgress.get()))
        follow->frameStep = speed;
    valueFollowProgress->SetProgress(progress);
    isProgress = true;
}

void UpdatePanel::FixedUpdate() {
    if (!isProgress || !valueFollowProgress) return;
    const float p = valueFollowProgress->GetProgress();
    if (p <= 1.0f) ShowBar(p);
    if (p >= 1.0f) {
        ShowBar(1.0f);
        isProgress = false;
    }
}

void UpdatePanel::OnMessage(DravikGame::IMessage& message) {
    const std::string& name = message.Name();
    const std::any& body = message.Body();
    const auto text = [&body]() -> std::string {
        if (const auto* s = std::any_cast<std::string>(&body)) return *s;
        if (const auto* c = std::any_cast<const char*>(&body)) return *c ? *c : "";
        return {};
    };
    if (name == NotiConst::CHECK_PROGRESS) {
        std::vector<float> values;
        if (const auto* f = std::any_cast<std::vector<float>>(&body))
            values = *f;
        else if (const auto* d = std::any_cast<std::vector<double>>(&body))
            values.assign(d->begin(), d->end());
        if (values.size() < 3) {
            engine::Debug::LogError("UpdatePanel: " + name + " needs three numbers");
            return;
        }
        const std::string line = ProgressText(
            Ostrel::AssetCheck::AssetCheck_Config::LanguageText("Lan5", "Downloading"), values[1], values[2]);
        if (engine::Text* load = LoadText.Get()) load->set_text(line);
        engine::Debug::Log("UpdatePanel: " + line);
        if (valueFollowProgress) valueFollowProgress->SetProgress(values[0]);
    } else if (name == NotiConst::UPDATE_TIPS) {
        tipMessageBoxActivite(TipMsgBox::reuse_check_cfg, text());
    } else if (name == NotiConst::NEWVERSION_TIPS) {
        tipMessageBoxActivite(TipMsgBox::have_version, text());
    } else if (name == NotiConst::UNWANTED_UPDATE) {
        isProgress = false;
    }
}

void UpdatePanel::tipMessageBoxActivite(TipMsgBox type, const std::string& tips) {
    m_current = type;
    if (tipMessageBox) tipMessageBox->SetActive(true);
    if (engine::Text* t = txt_tips.Get()) t->set_text(tips);
    engine::Debug::Log("UpdatePanel: " + tips);
}

void UpdatePanel::OnOKButtonFun() {
    Util::Log("==========提示框按钮事件方法===========");
    switch (m_current) {
        case TipMsgBox::reuse_check_cfg: {
            if (tipMessageBox) tipMessageBox->SetActive(false);
            auto* game = facade().GetManager<DravikGame::GameManager>("GameManager");
            if (game != nullptr) game->ClickTipBtnReloadSource();
            break;
        }
        case TipMsgBox::have_version:
            engine::Debug::Log("AppConst.apk_url =>" + AppConst::apk_url);
            // The address comes from the content server: only a web page is opened.
            if (IsWebAddress(AppConst::apk_url)) {
                engine::Application::OpenURL(AppConst::apk_url);
            } else {
                engine::Debug::LogError(
                    "UpdatePanel: the app download address is not an http or https address: " +
                    AppConst::apk_url);
            }
            break;
        case TipMsgBox::reuse_check_home:
            break;
    }
}

void UpdatePanel::OnButSecretLogOpenClick() {
    ++m_index;
    if (m_index < AppConst::SecretLogTaps) return;
    Ostrel::Game::Global::log_on_screen = true;
    if (engine::GameObject* debugLog = engine::GameObject::Find("DebugLog")) {
        if (debugLog->transform()->childCount() > 0)
            debugLog->transform()->GetChild(0)->gameObject()->SetActive(true);
    }
}

void UpdatePanel::OnDestroy() {
    if (valueFollowProgress) {
        if (AppRoot* root = AppRoot::GetInstance(); root != nullptr && root->progressFactory)
            root->progressFactory->Remove(valueFollowProgress.get());
        valueFollowProgress.reset();
    }
    RemoveMessage(this, MessageList());
}
