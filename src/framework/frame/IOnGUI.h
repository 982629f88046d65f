#pragma once
// The hook of the immediate-mode GUI registry: called once per GUI pass.

namespace Ostrel::Framework {

class IOnGUI {
public:
    virtual ~IOnGUI() = default;

    virtual void M_OnGUI() = 0;
};

}  // namespace Ostrel::Framework
