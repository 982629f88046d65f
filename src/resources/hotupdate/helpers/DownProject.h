#pragma once
// Downloads and installs a newer app package. For now only its place among the components of the manager
// object; its work comes with the package download.

#include "engine/scene/Behaviour.h"

namespace DravikGame {

class DownProject : public engine::Behaviour {
public:
    DownProject() = default;
};

}  // namespace DravikGame
