// Lane effects: the flash of each lane at a tap area, played by the controller on every
// press (a frame animation of the note skin's tap<Lane>Confirm frames, ending on nothing, so
// the lane shows only while it flashes). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "frame/views/characters/Triggers.h"

namespace engine {
class GameObject;
class TextureCache;
}  // namespace engine

namespace game {

/// One "LaneEffect<n>" child of `tapArea` per lane at `laneX[n]`, each with a SpriteRenderer
/// and an ImageAnimate; frames come from "notes/<skinId>" through `textures` (none: the
/// effects exist but show nothing, logged once). `size` is the note size in world units.
std::vector<engine::Handle<ImageAnimate>> BuildLaneEffects(engine::GameObject& tapArea, const std::vector<float>& laneX,
                                                           engine::TextureCache* textures, const std::string& skinId,
                                                           float size);

}  // namespace game
