/*
 * Turns a character described by a sheet and a JSON rig into a game object whose separate parts
 * are posed frame by frame. LoadRigCharacterArt reads the shared art first, then the parts and
 * poses; BuildRigCharacter puts the result on an object as animator, skeleton and character
 * components. Templates named "Characters/" plus the id tie the two together, loading on first
 * build and reusing that result afterwards. A rig that fails to read ends as the placeholder box,
 * so callers still get a character. InstallStageCharacters registers these templates and the stage
 * dressing.
 */
#include "characters/stage/RigCharacterArt.h"

#include "characters/pickers/ShownModelHook.h"
#include "characters/triggers/DressingTemplates.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "characters/stage/SkeletalCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"

namespace game {

namespace {

using nlohmann::json;

bool IsPair(const json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }
// Call only after IsPair has accepted the value: get<float> throws on an element that is not a
// number.
engine::Vec2 PairOf(const json& j) { return {j[0].get<float>(), j[1].get<float>()}; }

// The rig section, or the reason it does not read.
std::string ReadRig(const json& j, float ppu, RigCharacterArt& out) {
  // Fills `out` as it goes, so a returned reason can leave some parts or poses behind; the caller
  // clears them. An empty string means success.
  const auto rig = j.find("rig");
  if (rig == j.end() || !rig->is_object()) return "no \"rig\" section";
  const auto parts = rig->find("parts");
  if (parts == rig->end() || !parts->is_array() || parts->empty()) return "no parts";
  for (const json& p : *parts) {
    RigPartDef def;
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) return "a part without a name";
    def.name = p["name"].get<std::string>();
    // A part that names no frame uses the sheet frame with its own name.
    def.frame = p.value("frame", def.name);
    if (const auto pivot = p.find("pivot"); pivot != p.end() && IsPair(*pivot)) def.pivot = PairOf(*pivot);
    // The file gives rest positions in pixels: [50, 20] at 100 pixels per unit becomes (0.5, 0.2).
    // The pivot above is taken unscaled.
    if (const auto rest = p.find("rest"); rest != p.end() && IsPair(*rest)) def.rest = PairOf(*rest) * (1 / ppu);
    if (const auto order = p.find("order"); order != p.end() && order->is_number_integer()) def.order = order->get<int>();
    // Refusing an unknown frame here matters because BuildRigCharacter skips a part without a
    // sprite, which would shift the index of the parts after it.
    if (!out.art.sheet->Find(def.frame)) return "part \"" + def.name + "\" has no frame \"" + def.frame + "\"";
    out.parts.push_back(std::move(def));
  }
  const auto poses = rig->find("poses");
  if (poses == rig->end() || !poses->is_object()) return "no poses";
  for (const auto& [clip, frames] : poses->items()) {
    if (!frames.is_array()) return "the poses of \"" + clip + "\" are not a list";
    std::vector<engine::RigPose> list;
    for (const json& frame : frames) {
      if (!frame.is_array()) return "a pose of \"" + clip + "\" is not a list";
      engine::RigPose pose;
      for (const json& part : frame) {
        if (!part.is_array() || part.size() != 3 || !part[0].is_number() || !part[1].is_number() || !part[2].is_number())
          return "a part pose of \"" + clip + "\" is not [dx, dy, turn]";
        // Only the offset is scaled to units; the turn is kept as written. An entry carries no
        // part name, so its place in the list is what ties it to a part.
        pose.push_back({{part[0].get<float>() / ppu, part[1].get<float>() / ppu}, part[2].get<float>()});
      }
      list.push_back(std::move(pose));
    }
    out.poses.emplace(clip, std::move(list));
  }
  return {};
}

std::optional<json> ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // With exceptions turned off, malformed text comes back as a discarded value, so a missing file,
  // bad JSON and a non-object root all give nullopt.
  json j = json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

}  // namespace

RigCharacterArt LoadRigCharacterArt(engine::TextureCache& textures, const std::string& id) {
  RigCharacterArt rig;
  rig.art = LoadCharacterArt(textures, id, "rigs");
  if (rig.art.missing) return rig;
  const std::string file = "rigs/" + id + ".json";
  const auto j = ReadJson(textures.Resolve(file));
  // A missing pixelsPerUnit means 100, and zero or a negative number is replaced by 100 below,
  // since ReadRig divides by it.
  const float ppu = j ? j->value("pixelsPerUnit", 100.0f) : 100.0f;
  const std::string problem = j ? ReadRig(*j, ppu > 0 ? ppu : 100.0f, rig) : "does not read";
  if (!problem.empty()) {
    engine::Log().error("Rig character \"{}\": {}: {}; drawing a placeholder box", id, file, problem);
    // Marking the art missing sends BuildRigCharacter to the placeholder, and clearing both lists
    // drops whatever was read before the failure.
    rig.art.missing = true;
    rig.art.controller = nullptr;
    rig.parts.clear();
    rig.poses.clear();
  }
  return rig;
}

void BuildRigCharacter(engine::GameObject& object, const RigCharacterArt& rig) {
  if (rig.art.missing || !rig.art.controller || !rig.art.sheet) {
    BuildCharacter(object, rig.art);  // the placeholder box
    return;
  }
  // The animator first: the rig poses its parts after the animator moved on.
  auto& animator = object.AddComponent<engine::Animator>(rig.art.controller);
  auto& body = object.AddComponent<engine::SkeletonRig>();
  body.animator = &animator;
  for (const RigPartDef& part : rig.parts)
    if (const engine::SpritePtr sprite = rig.art.sheet->Find(part.frame))
      body.AddPart(part.name, engine::Sprite::WithPivot(*sprite, part.pivot), part.rest, part.order);
  body.poses = rig.poses;
  // Poses the parts at the animator's current frame straight away, once parts and poses are in
  // place, instead of waiting for its next step.
  if (const auto* clip = animator.currentClip()) body.ShowPose(clip->name, animator.currentFrame());
  auto& character = object.AddComponent<SkeletalCharacter>();
  character.animator = &animator;
  character.icon = rig.art.icon;
  character.iconDie = rig.art.iconDie;
  character.isCustomHealthBarColor = rig.art.hasHealthBarColor;
  character.healthBarColor = rig.art.healthBarColor;
  SetCharacterClips(character, *rig.art.controller);
}

std::vector<std::string> FindRigCharacters() {
  std::vector<std::string> ids;
  for (const auto& root : engine::TextureCache::DefaultAssetRoots()) {
    std::error_code ec;
    // A root without a "rigs" folder sets `ec` and yields an empty range, so it is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(root / "rigs", ec))
      if (entry.path().extension() == ".json") ids.push_back(entry.path().stem().string());
  }
  std::sort(ids.begin(), ids.end());
  // An id found under two roots is kept once; unique only removes neighbours, hence the sort
  // first.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

void RegisterRigCharacterTemplates(engine::Templates& templates, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    // Shared by every copy of the builder below, so an id's files are read once. A failed load is
    // cached too, and its error is not logged again on later builds.
    auto cached = std::make_shared<std::optional<RigCharacterArt>>();
    templates.Register("Characters/" + id, [cached, id](engine::GameObject& object) {
      if (!cached->has_value()) {
        if (!engine::RenderSystem::Exists()) {
          engine::Log().warn("Rig character \"{}\" built without a render system: no parts", id);
          // This placeholder is not cached, so a later build with a render system still loads the
          // real art.
          RigCharacterArt none;
          none.art.id = id;
          none.art.missing = true;
          BuildRigCharacter(object, none);
          return;
        }
        *cached = LoadRigCharacterArt(engine::RenderSystem::Get().textures(), id);
      }
      BuildRigCharacter(object, **cached);
    });
  }
}

MapSharedReads InstallStageCharacters(engine::Engine& engine) {
  RegisterRigCharacterTemplates(engine.templates(), FindRigCharacters());
  // The stages' dressing (dancers, speakers, lights, props, timed cheers) the maps list; the
  // sheets each names go on to the maps, which would read every file again for them.
  MapSharedReads read;
  const auto dressing = RegisterDressingTemplates(engine.templates(), engine::TextureCache::DefaultAssetRoots(), &read);
  engine::Log().info("{} stage dressing templates", dressing.size());
  InstallShownModelHook();
  return read;
}

}  // namespace game
