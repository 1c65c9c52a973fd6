// The battle's default hit feedback objects, built in code from the generated interface art:
//
//   "Effects/TouchEffect"  the hit splash: a TouchEffect (id "default") with a burst of
//                          sparks in the lane's colour and, per lane, a SplashFrames child
//                          playing the note skin's splash<Lane> frames
//   "Effects/RatingText"   the rating text, full layout: container > ratingContainer (the
//                          four rating pictures of "ui/ratings"), comboContainer (three
//                          digit slots num0..num9) and the timing text under them
//
// Art that is missing is logged once per load (with its file); the parts without a picture
// show nothing, so the objects still work. Main thread only.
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

inline constexpr const char* kTouchEffectTemplate = "Effects/TouchEffect";
inline constexpr const char* kRatingTextTemplate = "Effects/RatingText";

/// The rating pictures and the digits 0-9 (null where the art lacks a frame).
struct RatingArt {
  engine::SpritePtr perfect, good, cool, bad;
  std::vector<engine::SpritePtr> digits;
};

/// The splash frames of each lane (empty lists where the skin lacks them).
struct SplashArt {
  std::vector<std::vector<engine::SpritePtr>> lanes;
};

RatingArt LoadRatingArt(engine::TextureCache& textures);
SplashArt LoadSplashArt(engine::TextureCache& textures, const std::string& skinId);

/// Fills `object` as a rating text.
void BuildRatingText(engine::GameObject& object, const RatingArt& art);
/// Fills `object` as a hit splash.
void BuildTouchEffect(engine::GameObject& object, const SplashArt& art);

/// Registers both templates (the art is read through the render system's texture cache when
/// a template is first built; without one the parts have no pictures).
void RegisterHitEffectTemplates(engine::Templates& templates, const std::string& noteSkinId);

}  // namespace game
