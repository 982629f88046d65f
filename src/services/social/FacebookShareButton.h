#pragma once
// Share button: hides itself (scale zero), captures the screen to a file in the
// persistent data folder and hands the picture to the Android share sheet
// (AndroidAuxiliary.OnSharePhoto). The file name comes from the scripts and is
// deleted and written there, so only a plain file name is accepted; anything
// else logs an error and does nothing. Main thread.

#include <string>

#include "brevin/core/state/LuaFunction.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

class FacebookShareButton : public engine::Behaviour {
public:
    brevin::LuaFunction OnShareCallback;

    void _OnButtonClick();
    void OnShareButton(const std::string& sType, const std::string& sSubject, const std::string& sTitle,
                       const std::string& screenshotFileName);
    // The native side's share result, called by name.
    void OnFacebookShareNativeCallback(const std::string& result);

private:
    engine::Routine Share(std::string sType, std::string sSubject, std::string sTitle, std::string fileName,
                          std::string path);
};
