#pragma once
// The module switcher: one current module at a time, switched by type.
// Main thread only.

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "framework/core/SingleT.h"
#include "framework/log/Log.h"
#include "framework/modules/ModuleBase.h"

namespace Ostrel::Framework {

class ModuleManager : public SingleT<ModuleManager> {
public:
    ModuleBase* CurrentModule() const { return current_module.get(); }

    // Switching to the type already current (by class name) logs "ModuleManager
    // M_loadModule Repeat Module" and keeps it. Otherwise the current module
    // exits and goes, and a new T is made current and entered.
    template <class T>
    void M_switchModule() {
        static_assert(std::is_base_of_v<ModuleBase, T>, "modules derive from ModuleBase");
        if (current_module && engine::ShortTypeName(typeid(*current_module)) == engine::ShortTypeName<T>()) {
            Log::M_error("ModuleManager M_loadModule Repeat Module");
            return;
        }
        if (current_module) {
            current_module->M_exit();
            current_module.reset();
        }
        current_module = std::make_unique<T>();
        current_module->M_enter();
    }

private:
    std::unique_ptr<ModuleBase> current_module;
};

}  // namespace Ostrel::Framework
