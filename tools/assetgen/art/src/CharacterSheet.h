// A character's outputs: chars/<id>.png + .xml (every pose frame, the two health-bar icons),
// chars/<id>.json (the animator), portraits/<id>.png + .xml (dialogue expressions).
#pragma once

#include "Generator.h"

namespace art {

// Frame box of every body frame, and the feet point inside it.
constexpr int kCharFrameW = 500, kCharFrameH = 600;
constexpr int kCharAnchorX = 250, kCharAnchorY = 570;
constexpr int kIconSize = 150;
constexpr int kPortraitSize = 460;

void BuildCharacter(JobContext& ctx, const CharacterDesign& d);

}  // namespace art
