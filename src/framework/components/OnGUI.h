#pragma once
// An empty GUI hook: it registers itself with GUIUtil when made (and leaves
// the registry when it goes); its GUI step does nothing.

#include "framework/frame/IOnGUI.h"

namespace Ostrel::Framework {

class OnGUI : public IOnGUI {
public:
    OnGUI();
    ~OnGUI() override;
    OnGUI(const OnGUI&) = delete;
    OnGUI& operator=(const OnGUI&) = delete;

    void M_OnGUI() override;
};

}  // namespace Ostrel::Framework
