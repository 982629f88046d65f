#pragma once
// A test aid: an irregular (alpha-tested) button that counts its clicks in a text.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Text.h"

class IrregularButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    int count = 0;

protected:
    void Awake() override;
};
