// Which boosts the current mode offers: the lucky star only where the level state's lucky-star
// check allows it (remote switch on, not the ball mode), ghost tapping only where its
// ghost-tapping check does (not the ball or shooting modes); the others everywhere.
#pragma once

#include "frame/views/Boosts.h"

namespace game {

bool BoostAvailableNow(BoostType type);

}  // namespace game
