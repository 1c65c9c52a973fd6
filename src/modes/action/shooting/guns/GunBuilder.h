// The gun objects of a GunTemplate and the pictures of "modes/guns" (gun-1.., sight,
// muzzle0000.., bullet):
//   <gunID>        GunController, the gun's sound (AudioSourceComponent)
//     Barrel       gunTrans: the aim (pitch, yaw) the controller turns
//       BarrelArt  the gun's picture, turned towards the sight in the view plane
//         Muzzle   the muzzle particles at the barrel's tip (flashes and bullets)
//     Sight        gunSightTrans: the sight's picture
// Without a renderer the objects are made without pictures. Main thread only.
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace game {

class GunController;
struct GunTemplate;

/// A frame of "modes/guns" (null without a renderer or the frame; a missing frame is logged once).
engine::SpritePtr GunPicture(std::string_view frame);

/// The gun of `gun` under `parent` (the controller starts when its object first updates).
GunController& BuildGun(engine::GameObject& parent, const GunTemplate& gun);

}  // namespace game
