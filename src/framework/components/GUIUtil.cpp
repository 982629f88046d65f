/*
 * Keeps bare hook pointers in registration order and walks them by index, because a hook may
 * change the list while it is being called.
 */
#include "framework/components/GUIUtil.h"

#include <algorithm>

namespace Ostrel::Framework {

void GUIUtil::M_register(IOnGUI* _gui) {
    gui_list.push_back(_gui);
}

void GUIUtil::M_unregister(IOnGUI* _gui) {
    auto it = std::find(gui_list.begin(), gui_list.end(), _gui);
    if (it != gui_list.end()) gui_list.erase(it);
}

void GUIUtil::M_onGUI() {
    // With two hooks at the start, a third registered by the first waits for the next pass.
    const std::size_t count = gui_list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i >= gui_list.size()) continue;
        if (IOnGUI* gui = gui_list[i]) gui->M_OnGUI();
    }
}

}  // namespace Ostrel::Framework
