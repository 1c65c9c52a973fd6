// Tap-area templates built in code from a generated note skin ("notes/<skin>.png" + ".xml":
// frames tap<Lane> at rest, tap<Lane>Pressed, tap<Lane>Confirm0000..0002 for the lanes Left,
// Down, Up, Right):
//
//   TapArea        the root, with a TapAreaController
//     LaneBacking  a dark translucent strip behind the four lanes (laneBacking, nine-sliced)
//     Target<n>    layer 1: lane n's target (tap<Lane>), scaled to the note size
//     Backing<n>   layer 2: the same lane's pressed picture, faint, glowing on each beat
//     LaneEffect<n> the lane's flash (see battle/effects/LaneEffects.h)
//
// A skin that is missing or lacks frames is logged once (with its file) and its lanes show
// nothing, so a tap area is always whole. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Templates;
class TextureCache;
}  // namespace engine

namespace game {

/// The template the battle uses when a map has no tap area of its own.
inline constexpr const char* kDefaultTapAreaTemplate = "TapArea/Default";

/// One skin's tap-area pictures by lane (four entries each; null where a frame is missing).
struct TapAreaSprites {
  std::vector<engine::SpritePtr> targets, backings;
  engine::SpritePtr laneBacking;  // null when the skin has none
};

/// Reads "notes/<skinId>.*" through `textures` (null: four empty lanes).
TapAreaSprites LoadTapAreaSprites(engine::TextureCache* textures, const std::string& skinId);

/// Fills `root` as a tap area of `skinId` (layout at the top). `textures` may be null: the
/// parts then exist without pictures.
void BuildTapArea(engine::GameObject& root, engine::TextureCache* textures, const std::string& skinId);

/// Registers `name` as the tap area of `skinId`, drawn through the render system's texture
/// cache when there is one.
void RegisterTapAreaTemplate(engine::Templates& templates, const std::string& name, const std::string& skinId);

}  // namespace game
