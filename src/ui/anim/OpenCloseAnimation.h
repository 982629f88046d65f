#pragma once
// The open and close clips of a panel on its legacy animation, with a
// completion callback for the close. Without a close clip (or animation) the
// close completes at once. The audio names are only carried for the scripts,
// which play the sounds themselves.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/helpers/ScriptAction.h"

namespace SenmorGame {

class OpenCloseAnimation : public engine::Behaviour {
public:
    engine::AnimationClipPtr openAnimation;
    engine::AnimationClipPtr closeAnimation;
    std::string openAudioName = "openwindow";
    std::string closeAudioName = "closewindow";
    engine::Ref<engine::Animation> animationComponent;
    bool playingClose = false;
    bool previewOpen = false;
    bool previewClose = false;
    DravikGame::ScriptAction<> OnCloseCompleted;

    void PlayOpenAnimation();
    void PlayCloseAnimation();

    void Awake() override;
    void Update() override;
};

}  // namespace SenmorGame
