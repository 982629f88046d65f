#pragma once
// The head-image component on the manager object: picks, uploads and downloads
// the player's head image. For now it only makes itself the instance when it
// wakes; the image work comes with the head-image work.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace DravikGame {

class HeadImagePro : public engine::Behaviour {
public:
    HeadImagePro() = default;
    // The component that woke last, or null.
    static HeadImagePro* Instance() { return _instance.Get(); }

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Ref<HeadImagePro> _instance;
};

}  // namespace DravikGame
