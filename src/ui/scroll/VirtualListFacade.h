#pragma once
// A driver that feeds a virtual list with the integers 0 .. ListCout - 1 when
// it starts. Both settings are static, set by the scripts beforehand.
// Disabling or destroying it removes it.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class VirtualList;

class VirtualListFacade : public engine::Behaviour {
public:
    static inline engine::Ref<VirtualList> uiList;
    static inline int ListCout = 0;

protected:
    void Start() override;
    void OnDisable() override;
};
