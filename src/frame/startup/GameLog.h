#pragma once
// The system's log sink. Info and warn lines appear only while on-screen
// logging is on at the moment of the call, and are printed on the main thread
// at the frame driver's next action drain (the next frame's pass, or the same
// pass when logged from a frame object or a queued action), prefixed "C#:"
// and "C##:". Error, exception and special lines go to the platform log at
// once, whatever the switch.

#include "framework/frame/IOnGUI.h"
#include "framework/log/ILog.h"

namespace Ostrel::Game {

class GameLog : public Ostrel::Framework::IOnGUI, public Ostrel::Framework::ILog {
public:
    void M_OnGUI() override {}

    void M_info(const std::string& _msg) override;
    void M_warn(const std::string& _msg) override;
    void M_error(const std::string& _msg) override;
    void M_exception(const std::exception& _exception) override;
    void M_special(const std::string& _msg) override;
};

}  // namespace Ostrel::Game
