// The generated character art: "chars/<id>.png" + ".xml" (the sprite sheet) + ".json" (the
// animator controller, with the feet anchor and the health-bar colour), turned into engine
// templates "Characters/<id>" that build a GameObject with a SpriteRenderer, an Animator and a
// Character, its position on the feet.
//
// Missing or broken art is logged once with the file and the template still builds: the sprite
// is the render device's missing-texture placeholder box (2 units wide) and the animator has
// no controller, so every trigger is skipped. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteSheet.h"

namespace engine {
class GameObject;
class TextureCache;
class Templates;
}  // namespace engine

namespace game {

class Character;
class ResourceManager;

struct CharacterArt {
  std::string id;
  std::optional<engine::SpriteSheet> sheet;
  engine::AnimatorControllerPtr controller;  // null when the art is missing or broken
  engine::SpritePtr icon, iconDie;           // null when absent
  bool hasHealthBarColor = false;
  engine::Color healthBarColor = engine::Color::white();
  /// The placeholder box stands in for the body.
  bool missing = false;
};

/// The picture of the sheet LoadCharacterArt reads ("<folder>/<id>.png", named for `use`), for
/// fetching it ahead.
std::string CharacterSheetPicture(const std::string& id, const std::string& folder = "chars",
                                  const std::string& use = {});

/// Reads "<folder>/<id>.*" through `textures` (its asset roots), the sheet's picture named for
/// `use` when there is one (engine::UseName: a background dancer's sheet loads at the scale of
/// its use). Never fails: see the top.
CharacterArt LoadCharacterArt(engine::TextureCache& textures, const std::string& id,
                              const std::string& folder = "chars", const std::string& use = {});

/// A still frame of a character that a screen shows alone (a picker's cell, a week's figure).
enum class CharacterStill {
  Icon,       // the art's health-bar icon (its "icons" entry)
  FirstIdle,  // the first frame of its "idle" animation
};

/// `which` of character `id` ("<folder>/<id>.*") as a sprite of a small texture of its own
/// (engine::SpriteSheet::CutFrame), placed as LoadCharacterArt's sheet places that frame: a
/// screen showing it neither decodes nor holds the whole sheet. Null (logged) when the art, its
/// description or the frame is missing.
engine::SpritePtr CutCharacterStill(engine::TextureCache& textures, const std::string& id, CharacterStill which,
                                    const std::string& folder = "chars");
/// The texture CutCharacterStill loads for it, to decode it ahead; empty when it has none.
std::string CharacterStillPicture(engine::TextureCache& textures, const std::string& id, CharacterStill which,
                                  const std::string& folder = "chars");

/// The clips whose lengths set the character's speeds: "idle", and "sing<Lane>Hold" for each
/// pose index (Left, Down, Up, Right for 0-3 and again for 4-7).
void SetCharacterClips(Character& character, const engine::AnimatorController& controller);

/// Fills `object` with the character's components from `art` (see the top).
void BuildCharacter(engine::GameObject& object, const CharacterArt& art);
/// Puts `art` on the components BuildCharacter added to `object` (its sprite, controller,
/// icons and colour); nothing when they are not there.
void ApplyCharacterArt(engine::GameObject& object, const CharacterArt& art);
/// A costume change during play: the character's animator takes `art`'s controller (from its
/// default state, its first frame shown at once), and its icons and speed clips come from `art`
/// where it has them, so nothing of the costume it wore before stays drawn through it. Nothing
/// when `art` has no controller.
void ChangeCostume(Character& character, const CharacterArt& art);

/// Registers "<templateFolder>/<id>" for every resource of `resources`. The art is read when a
/// template is instantiated, through the RenderSystem's texture cache (while a
/// DeferCharacterArt is alive, when the object first shows: CharacterArtOnShow); its sheet's
/// texture is shared through the cache. The templates keep no pixels, so a character's sheet
/// goes with the last object drawing it. Without a render system the object has no sprite and
/// no controller.
void RegisterCharacterTemplates(engine::Templates& templates, const ResourceManager& resources);

}  // namespace game
