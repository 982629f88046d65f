/*
 * Ties registration in GUIUtil, which holds a bare pointer, to the hook's own lifetime.
 */
#include "framework/components/OnGUI.h"

#include "framework/components/GUIUtil.h"

namespace Ostrel::Framework {

OnGUI::OnGUI() {
    GUIUtil::M_register(this);
}

OnGUI::~OnGUI() {
    GUIUtil::M_unregister(this);
}

void OnGUI::M_OnGUI() {}

}  // namespace Ostrel::Framework
