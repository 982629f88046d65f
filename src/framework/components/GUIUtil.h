#pragma once
// The registry of immediate-mode GUI hooks. A GUI pass calls M_onGUI, which
// calls every registered hook in order. Hooks are not owned: a hook removes
// itself before it goes (OnGUI does so in its destructor). Main thread only.

#include <vector>

#include "framework/frame/IOnGUI.h"

namespace Ostrel::Framework {

class GUIUtil {
public:
    GUIUtil() = delete;

    static inline std::vector<IOnGUI*> gui_list;

    static void M_register(IOnGUI* _gui);
    // Removes the first entry of that hook, when there is one.
    static void M_unregister(IOnGUI* _gui);
    // The count is taken at the start; a hook that removes others during the
    // pass makes the pass skip the indexes that no longer exist.
    static void M_onGUI();
};

}  // namespace Ostrel::Framework
