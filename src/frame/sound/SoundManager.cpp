#include "frame/sound/SoundManager.h"

namespace DravikGame {

void SoundManager::PlayEffect(const std::string& /*bundle*/, const std::string& /*name*/) {
    // Nothing to play through yet: the audio channels come with the sound work.
}

}  // namespace DravikGame
