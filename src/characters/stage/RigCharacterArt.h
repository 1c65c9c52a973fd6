// The generated rig characters: "rigs/<id>.png" + ".xml" (the part pictures and the two
// health-bar icons) + ".json" (the animator, whose clips carry only frame counts, and a "rig"
// section: the parts with their joint pivot, rest place and drawing order, and each clip's pose
// per frame). A template "Characters/<id>" builds a GameObject with an Animator, a
// SkeletonRig of the parts and a SkeletalCharacter, its position on the feet.
//
//   "rig": {"parts": [{"name": "legs", "frame": "legs", "pivot": [0.5, 0.1], "rest": [0, 0],
//                      "order": 0}, ...],
//           "poses": {"idle": [[[dx, dy, turn], ...one per part], ...one per frame], ...}}
//
// Rest places and offsets are pixels from the feet (y up) at the sheet's pixelsPerUnit; turns
// are degrees counter-clockwise. Broken or missing art is logged once with the file and the
// template still builds, as a frame character showing the placeholder box. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/SkeletonRig.h"
#include "frame/views/characters/CharacterArt.h"
#include "songdata/maps/MapTemplates.h"

namespace engine {
class Engine;
}

namespace game {

struct RigPartDef {
  std::string name;
  std::string frame;
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 rest{};  // units
  int order = 0;
};

struct RigCharacterArt {
  CharacterArt art;  // sheet, controller, icons, health-bar colour
  std::vector<RigPartDef> parts;
  std::map<std::string, std::vector<engine::RigPose>, std::less<>> poses;  // units and degrees
};

/// Reads "rigs/<id>.*" through `textures`. Never fails (see the top): a broken rig section
/// marks the art missing.
RigCharacterArt LoadRigCharacterArt(engine::TextureCache& textures, const std::string& id);

/// Fills `object` from `rig` (see the top).
void BuildRigCharacter(engine::GameObject& object, const RigCharacterArt& rig);

/// The ids of the rigs in the asset folders ("rigs/<id>.json"), sorted, each once.
std::vector<std::string> FindRigCharacters();

/// Registers "Characters/<id>" for every rig found, beside the frame characters' templates.
/// The art is read when a template is first instantiated.
void RegisterRigCharacterTemplates(engine::Templates& templates, const std::vector<std::string>& ids);

/// The characters module's start-up: the rig characters' templates and the stage dressing
/// templates (DressingTemplates.h), and how the pickers dress a shown model (ShownModelHook.h).
/// Returns the sheets each dressing names, read on the way, for the maps (StartMapServices).
MapSharedReads InstallStageCharacters(engine::Engine& engine);

}  // namespace game
