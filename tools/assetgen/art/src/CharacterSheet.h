// A character's outputs: chars/<id>.png + .xml (every pose frame, the two health-bar icons),
// chars/<id>.json (the animator), portraits/<id>.png + .xml (dialogue expressions).
#pragma once

#include "Generator.h"

namespace art {

// Frame box of every body frame, and the feet point inside it.
constexpr int kCharFrameW = 720, kCharFrameH = 620;
constexpr int kCharAnchorX = 360, kCharAnchorY = 590;
constexpr int kIconSize = 150;
constexpr int kPortraitSize = 460;

void BuildCharacter(JobContext& ctx, const CharacterDesign& d);
// A design with a "rig" id drawn as parts: rigs/<rig>.png + .xml (the parts, the icons) and
// rigs/<rig>.json (the animator with picture-less clips, the parts' joints and every frame's
// pose of each part).
void BuildRig(JobContext& ctx, const CharacterDesign& d);

}  // namespace art
