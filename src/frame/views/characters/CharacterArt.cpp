/*
 * Turns a character's picture, XML sheet and JSON description into sprites, an animator controller
 * and clips, and puts them on game objects. LoadCharacterArt gathers the files into one
 * CharacterArt and reports failure through its missing flag; ApplyCharacterArt copies that value
 * onto components which BuildCharacter has to add first. The still functions parse the text files
 * to cut a single frame, and load the whole sheet only if the cut fails.
 * RegisterCharacterTemplates ties this together: a template loads through TemplateArt when an
 * object is built, or leaves a callback in CharacterArtOnShow while a DeferCharacterArt is alive.
 */
#include "frame/views/characters/CharacterArt.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/InterfaceCut.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterArtOnShow.h"
#include "frame/views/characters/CharacterResource.h"
#include "engine/core/BuildPaths.h"

namespace game {

namespace {

// An empty file gives an empty string; only a file that cannot be opened gives nullopt.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
  auto text = ReadText(file);
  if (!text) return std::nullopt;
  // With exceptions turned off, a syntax error comes back as a discarded value, so bad JSON is
  // logged and handled like an absent file.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Log().warn("Character art: {} is not a JSON object", file.string());
    return std::nullopt;
  }
  return j;
}

std::optional<nlohmann::json> ReadJson(engine::TextureCache& textures, const std::string& path) {
  const auto file = textures.Resolve(path);
  if (file.empty()) return std::nullopt;
  return ReadJsonFile(file);
}

// The palette colour named `name` ("sky"), from "art/palette.json" (the art's source folder).
std::optional<engine::Color> PaletteColor(engine::TextureCache& textures, const std::string& name) {
  std::optional<nlohmann::json> palette = ReadJson(textures, "art/palette.json");
  // The asset roots come first; the source folder is tried only when they yield no usable palette.
  if (!palette) {
    const auto file = std::filesystem::path(engine::SourceAssetsDir()) / "art" / "palette.json";
    if (std::filesystem::exists(file)) palette = ReadJsonFile(file);
  }
  if (!palette || !palette->contains("colors")) return std::nullopt;
  const auto& colors = (*palette)["colors"];
  auto it = colors.find(name);
  if (it == colors.end() || !it->is_object() || !it->contains("hex") || !(*it)["hex"].is_string()) return std::nullopt;
  std::string hex = (*it)["hex"].get<std::string>();
  if (hex.starts_with('#')) hex.erase(0, 1);
  // Exactly six digits keep the value within 24 bits: "#3366FF" loses its "#" and becomes
  // 0x3366FF. Text that stoul cannot start to read throws and ends as nullopt.
  if (hex.size() != 6) return std::nullopt;
  try {
    return engine::Color::fromHex(static_cast<uint32_t>(std::stoul(hex, nullptr, 16)));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Without a usable frame size and anchor the pivot stays at the SheetOptions default.
engine::SheetOptions PlacementOf(const nlohmann::json& j) {
  engine::SheetOptions o;
  o.pixelsPerUnit = j.value("pixelsPerUnit", 100.0f);
  const auto frame = j.find("frameSize"), anchor = j.find("anchor");
  if (frame != j.end() && anchor != j.end() && frame->is_array() && anchor->is_array() && frame->size() == 2 &&
      anchor->size() == 2 && (*frame)[0].is_number() && (*frame)[1].is_number() && (*anchor)[0].is_number() &&
      (*anchor)[1].is_number()) {
    const float fw = (*frame)[0].get<float>(), fh = (*frame)[1].get<float>();
    // The anchor is in pixels with y counted from the top, the pivot a fraction with y counted
    // from the bottom. A 200x400 frame with anchor (100, 380) gives (0.5, 0.05).
    if (fw > 0 && fh > 0) o.pivot = {(*anchor)[0].get<float>() / fw, 1 - (*anchor)[1].get<float>() / fh};
  }
  if (o.pixelsPerUnit <= 0) o.pixelsPerUnit = 100;
  return o;
}

// ApplyCharacterArt draws the box only when the controller is null and missing is set, so both are
// set here.
void MarkMissing(CharacterArt& art, const std::string& why) {
  engine::Log().error("Character art for \"{}\": {}; drawing a placeholder box", art.id, why);
  art.missing = true;
  art.controller = nullptr;
}

}  // namespace

std::string CharacterSheetPicture(const std::string& id, const std::string& folder, const std::string& use) {
  return engine::UseName(folder + "/" + id + ".png", use);
}

CharacterArt LoadCharacterArt(engine::TextureCache& textures, const std::string& id, const std::string& folder,
                              const std::string& use) {
  CharacterArt art;
  art.id = id;
  const std::string base = folder + "/" + id;
  const auto json = ReadJson(textures, base + ".json");
  // A description that is present but not a JSON object also ends here, since ReadJson gives
  // nullopt for it.
  if (textures.Resolve(base + ".png").empty() || textures.Resolve(base + ".xml").empty() || !json) {
    MarkMissing(art, "missing " + base + ".png, .xml or .json");
    return art;
  }
  // The sheet has to load before the controller, which is built against it.
  auto sheet = engine::SpriteSheet::Load(textures, CharacterSheetPicture(id, folder, use), base + ".xml", PlacementOf(*json));
  if (!sheet) {
    MarkMissing(art, base + ".xml: " + sheet.error);
    return art;
  }
  auto controller = engine::AnimatorController::FromJson(*json, *sheet, id);
  if (!controller) {
    MarkMissing(art, base + ".json: " + controller.error);
    return art;
  }
  art.controller = std::make_shared<const engine::AnimatorController>(std::move(*controller));
  // Without an "icons" object both icons stay null, even if the sheet has an entry called "icon";
  // within the object, an absent key falls back to that default name.
  if (auto icons = json->find("icons"); icons != json->end() && icons->is_object()) {
    art.icon = sheet->Find(icons->value("icon", "icon"));
    art.iconDie = sheet->Find(icons->value("iconDie", "iconDie"));
  }
  // The value is a palette name, not a hex code. An unknown name leaves the flag false and the
  // colour white.
  if (auto name = json->find("healthBarColor"); name != json->end() && name->is_string())
    if (auto c = PaletteColor(textures, name->get<std::string>())) {
      art.hasHealthBarColor = true;
      art.healthBarColor = *c;
    }
  // Moved last, because the controller and the icon lookups above still read the sheet.
  art.sheet = std::move(*sheet);
  return art;
}

namespace {

/// Where a still of a character is cut from: the sheet's picture and description, the frame
/// and how the sheet places it.
struct StillSource {
  std::string picture;
  // The entry returned by SpriteEntryOf, so its name may differ from that of the frame asked for.
  engine::SheetEntry frame;
  engine::SheetOptions placement;
};

/// The entry the whole sheet's sprite for `frame` is made from: sheets share one sprite among
/// the entries at one position, made from the first of them.
const engine::SheetEntry& SpriteEntryOf(const std::vector<engine::SheetEntry>& entries, const engine::SheetEntry& frame) {
  // Positions are compared in whole pixels: (10.2, 5) and (10.9, 5.4) count as the same. The
  // result refers into the arguments, so it must not outlive them.
  for (const engine::SheetEntry& e : entries)
    if (std::trunc(e.x) == std::trunc(frame.x) && std::trunc(e.y) == std::trunc(frame.y)) return e;
  return frame;
}

// The number after the name's prefix, so "idle0003" gives 3 when the prefix is "idle". A name with
// no digits, or a number too large for long, gives 0 because from_chars then leaves n untouched.
long FrameNumber(std::string_view name) {
  const std::string_view digits = name.substr(engine::SpriteSheet::PrefixOf(name).size());
  long n = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return n;
}

// Works from the two text files and only checks that the picture exists, so finding a still
// decodes no pixels. Any missing piece gives nullopt; the callers decide whether to log.
std::optional<StillSource> StillOf(engine::TextureCache& textures, const std::string& id, CharacterStill which,
                                   const std::string& folder) {
  const std::string base = folder + "/" + id;
  const auto json = ReadJson(textures, base + ".json");
  const auto xml = json ? ReadText(textures.Resolve(base + ".xml")) : std::nullopt;
  if (!json || !xml || textures.Resolve(base + ".png").empty()) return std::nullopt;
  StillSource s{CharacterSheetPicture(id, folder), {}, PlacementOf(*json)};
  const auto entries = engine::SpriteSheet::ParseEntries(*xml, base + ".xml");
  if (!entries) return std::nullopt;
  // Points into entries, which stays alive and unchanged until the frame is copied into the
  // result.
  const engine::SheetEntry* pick = nullptr;
  if (which == CharacterStill::Icon) {
    const auto icons = json->find("icons");
    if (icons == json->end() || !icons->is_object()) return std::nullopt;
    const std::string name = icons->value("icon", "icon");
    for (const engine::SheetEntry& e : *entries)
      if (e.name == name) {
        pick = &e;
        break;
      }
  } else {
    // The lowest number among the idle frames, the first of equals (the sheet's order).
    for (const engine::SheetEntry& e : *entries)
      if (engine::SpriteSheet::PrefixOf(e.name) == "idle" && (!pick || FrameNumber(e.name) < FrameNumber(pick->name)))
        pick = &e;
  }
  if (!pick) return std::nullopt;
  s.frame = SpriteEntryOf(*entries, *pick);
  return s;
}

}  // namespace

engine::SpritePtr CutCharacterStill(engine::TextureCache& textures, const std::string& id, CharacterStill which,
                                    const std::string& folder) {
  const std::optional<StillSource> s = StillOf(textures, id, which, folder);
  if (!s) {
    engine::Log().warn("Character art for \"{}\": no {} frame to show", id, which == CharacterStill::Icon ? "icon" : "idle");
    return nullptr;
  }
  if (engine::SpritePtr cut = engine::CutForInterface(textures, s->picture, s->frame, s->placement)) return cut;
  // The whole sheet's frame then, the same pixels at the cost of the sheet.
  const CharacterArt art = LoadCharacterArt(textures, id, folder);
  if (which == CharacterStill::Icon) return art.icon;
  // Looks up the name of the shared entry; a failed load has no sheet and gives null.
  return art.sheet ? art.sheet->Find(s->frame.name) : nullptr;
}

std::string CharacterStillPicture(engine::TextureCache& textures, const std::string& id, CharacterStill which,
                                  const std::string& folder) {
  const std::optional<StillSource> s = StillOf(textures, id, which, folder);
  // Uses the same StillOf result as CutCharacterStill, so the name decoded ahead belongs to the
  // frame that is cut later.
  return s ? engine::InterfaceCutName(textures, s->picture, s->frame) : std::string();
}

// Also runs on a costume change. A controller without an "idle" clip leaves the previous idleClip
// in place, while the long-note clips are rebuilt from nothing.
void SetCharacterClips(Character& character, const engine::AnimatorController& controller) {
  const auto& clips = controller.clips;
  if (int i = controller.FindClip("idle"); i >= 0) character.idleClip = clips[i];
  character.singLongClip.clear();
  for (int n = 0; n < 8; ++n) {
    static constexpr const char* kLanes[4] = {"Left", "Down", "Up", "Right"};
    // Poses 4-7 reuse the names of 0-3: n = 5 gives 5 & 3 = 1, so "singDownHold".
    const int i = controller.FindClip(std::string("sing") + kLanes[n & 3] + "Hold");
    // A missing clip still takes a null slot, so that the index stays the pose number.
    character.singLongClip.push_back(i >= 0 ? clips[i] : nullptr);
  }
}

// All three components must exist before ApplyCharacterArt, which looks them up and does nothing
// if one is absent.
void BuildCharacter(engine::GameObject& object, const CharacterArt& art) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  auto& animator = object.AddComponent<engine::Animator>();
  animator.target = &sprite;
  object.AddComponent<Character>().animator = &animator;
  ApplyCharacterArt(object, art);
}

void ApplyCharacterArt(engine::GameObject& object, const CharacterArt& art) {
  auto* sprite = object.GetComponent<engine::SpriteRenderer>();
  auto* animator = object.GetComponent<engine::Animator>();
  auto* found = object.GetComponent<Character>();
  if (!sprite || !animator || !found) return;
  Character& character = *found;
  // Assigned even when null, unlike in ChangeCostume, so the object ends up with exactly what this
  // art has.
  character.icon = art.icon;
  character.iconDie = art.iconDie;
  character.isCustomHealthBarColor = art.hasHealthBarColor;
  character.healthBarColor = art.healthBarColor;
  if (art.controller) {
    animator->SetController(art.controller);
    const auto& clips = art.controller->clips;
    // Shows the first frame of the "Idle" state straight away. A state without a clip leaves the
    // sprite as it was; a clip without frames clears it.
    if (int state = art.controller->FindState("Idle"); state >= 0 && !art.controller->states.empty()) {
      const int clip = art.controller->states[state].clip;
      if (clip >= 0) sprite->sprite = clips[clip]->frames.empty() ? nullptr : clips[clip]->frames.front();
    }
    SetCharacterClips(character, *art.controller);
    return;
  }
  // Deferred art has neither a controller nor the missing flag, so it falls through here and the
  // character stays without a sprite.
  if (art.missing && engine::RenderSystem::Exists()) {
    const auto& box = engine::RenderSystem::Get().device().placeholder();
    // Half the width as pixels per unit makes the box 2 units wide at any texture size: 64 / 32 =
    // 2. The pivot at bottom centre stands it on the feet.
    if (box) sprite->sprite = engine::Sprite::WholeTexture(box, {0.5f, 0.0f}, static_cast<float>(box->width()) / 2.0f);
  }
}

void ChangeCostume(Character& character, const CharacterArt& art) {
  // Returning before any change leaves the character wholly in its old costume when the new art
  // failed to load.
  if (!art.controller) return;
  character.ChangeAnimator(art.controller);
  if (art.icon) character.icon = art.icon;
  if (art.iconDie) character.iconDie = art.iconDie;
  SetCharacterClips(character, *art.controller);
}

namespace {

// A template's art: the one read last while something still holds it (the template itself only
// looks, so it keeps no pixels), else read again. Art found missing is kept (it holds no
// pixels), so the missing files are named once.
class TemplateArt {
 public:
  explicit TemplateArt(std::string id) : id_(std::move(id)) {}
  std::shared_ptr<const CharacterArt> Get() {
    if (missing_) return missing_;
    // The lock fails once the last shared owner is gone. ApplyCharacterArt copies the sprites and
    // controller but not the CharacterArt, so the art does not live on through the objects built
    // from it.
    if (auto art = last_.lock()) return art;
    auto art = std::make_shared<const CharacterArt>(LoadCharacterArt(engine::RenderSystem::Get().textures(), id_));
    // A strong reference, so later calls return above without searching for the files or logging
    // again.
    if (art->missing) missing_ = art;
    last_ = art;
    return art;
  }

 private:
  std::string id_;
  std::weak_ptr<const CharacterArt> last_;
  std::shared_ptr<const CharacterArt> missing_;
};

}  // namespace

void RegisterCharacterTemplates(engine::Templates& templates, const ResourceManager& resources) {
  for (const auto& r : resources.allCharacters) {
    if (!r) continue;
    const std::string id = r->ArtId();
    // One TemplateArt per character, shared by the template and by each load callback it hands
    // out, so it outlives this loop.
    auto art = std::make_shared<TemplateArt>(id);
    templates.Register(r->TemplateName(), [art, id](engine::GameObject& object) {
      // Has to come before art->Get(), which needs the render system's texture cache.
      if (!engine::RenderSystem::Exists()) {
        engine::Log().warn("Character \"{}\" built without a render system: no sprite", id);
        CharacterArt none;
        none.id = id;
        none.missing = true;
        BuildCharacter(object, none);
        return;
      }
      // Tested each time an object is built, not at registration, so one template serves both
      // ways.
      if (DeferCharacterArt::active()) {
        // Placed hidden: the art is read when the character first shows.
        CharacterArt none;
        // The missing flag stays false here, which keeps the placeholder box from being drawn.
        none.id = id;
        BuildCharacter(object, none);
        auto& onShow = object.AddComponent<CharacterArtOnShow>();
        // Uses the same default folder and use as TemplateArt::Get, so FetchAhead fetches the
        // picture that load will ask for.
        onShow.picture = CharacterSheetPicture(id);
        onShow.load = [art]() -> std::shared_ptr<const CharacterArt> {
          // Checked again because the callback runs later, when the render system may be gone;
          // null leaves the character without art.
          if (!engine::RenderSystem::Exists()) return nullptr;
          return art->Get();
        };
        return;
      }
      // The temporary shared pointer keeps the art alive until BuildCharacter returns.
      BuildCharacter(object, *art->Get());
    });
  }
}

}  // namespace game
