#pragma once

#include "core/context.h"

namespace brinco {

// Stops the level songs, the menu song and the practice track.
void stop_music(Audio& audio);

// Stops the others of those, and loops this one unless it is already playing.
void keep_looping(Audio& audio, Sound song);

}  // namespace brinco
