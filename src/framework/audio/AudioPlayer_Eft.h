#pragma once
// A pooled effect player for templates (see PooledAudioPlayer).

#include "framework/audio/PooledAudioPlayer.h"

namespace Ostrel::Framework {

class AudioPlayer_Eft : public PooledAudioPlayer {};

}  // namespace Ostrel::Framework
