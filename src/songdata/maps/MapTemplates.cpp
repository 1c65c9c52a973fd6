/*
 * Turns a map file's text into builders that fill an object with MapData, stage layers, characters
 * and template instances. The work has two phases. MakeMapTemplate parses the text, reads the
 * stage layout, charts and event texts and lists the pictures; the builders it returns share those
 * results and create the objects later, once per instance. MapSharedReads carries stage layouts
 * and dressing art lists from one map to the next. Pictures are listed under their whole names
 * first, and PicturesToLoad then swaps in cropped names from LayerPicture, the function BuildStage
 * also uses, so both ask for the same texture.
 */
#include "songdata/maps/MapTemplates.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <system_error>

#include "platform/json/JsonGet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "platform/files/Files.h"
#include "frame/views/characters/CharacterArtOnShow.h"
#include "frame/views/characters/ChartEvents.h"
#include "songdata/chart/TextResources.h"
#include "songdata/maps/ArtDrawScale.h"
#include "songdata/maps/MapData.h"
#include "songdata/maps/MultiMapLoader.h"
#include "songdata/maps/StageCrop.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Keeps the list in first-seen order without duplicates; the search is linear. The name is taken
// by value so that it can be moved in.
void AddPicture(std::vector<std::string>& pictures, std::string picture) {
  if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) pictures.push_back(std::move(picture));
}

using JsonVisit = std::function<void(const std::string&, const nlohmann::json&)>;

/// Calls `visit` with every string in `j`, with its key ("" in an array), depth first.
void WalkStrings(const nlohmann::json& j, const JsonVisit& visit) {
  // A string is visited by its parent, which knows the key; the recursive call on it then does
  // nothing. {"a": "x", "b": ["y"]} gives ("a", "x") and then ("", "y"). A value left over from a
  // failed parse is neither object nor array, so it gives no visit.
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if (value.is_string()) visit(key, value);
      WalkStrings(value, visit);
    }
  } else if (j.is_array()) {
    for (const auto& value : j) {
      if (value.is_string()) visit({}, value);
      WalkStrings(value, visit);
    }
  }
}

/// Every "art" of dressing/<name>.json (DressingArtsOf); none when the file is missing (the
/// template's own build names what is missing).
std::vector<std::string> ReadDressingArts(const fs::path& assetsFolder, const std::string& name) {
  std::ifstream in(assetsFolder / "dressing" / (name + ".json"));
  if (!in) return {};
  // With exceptions turned off, broken text becomes a discarded value, in which the walk finds no
  // strings, so the list comes back empty.
  return DressingArtsOf(nlohmann::json::parse(in, nullptr, false));
}

/// The sheets of the dressing templates ("Dressing/<name>", from "dressing/<name>.json") that the
/// map file names anywhere: every "art" of a description and of its children, as "<art>.png"
/// named for the dressing's use.
void AddDressingPictures(std::string_view mapText, const fs::path& assetsFolder, std::vector<std::string>& pictures,
                         MapSharedReads* shared) {
  constexpr std::string_view kDressing = "Dressing/";
  // The raw text is parsed again here because MapFileDef keeps known fields only, while a dressing
  // name counts under any key.
  const nlohmann::json map = nlohmann::json::parse(mapText, nullptr, false);
  WalkStrings(map, [&](const std::string&, const nlohmann::json& value) {
    const std::string& name = value.get_ref<const std::string&>();
    if (!name.starts_with(kDressing)) return;
    const std::string dressing = name.substr(kDressing.size());
    std::vector<std::string> read;
    // Points at this call's own list or at the shared entry, so a cached list is not copied.
    // Nothing is added to the cache while the loop below reads through it.
    const std::vector<std::string>* arts = &read;
    if (shared) {
      // An empty list is stored too, so a dressing without a readable file is looked for once per
      // set of shared reads.
      auto at = shared->dressingArts.find(dressing);
      if (at == shared->dressingArts.end())
        at = shared->dressingArts.emplace(dressing, ReadDressingArts(assetsFolder, dressing)).first;
      arts = &at->second;
    } else {
      read = ReadDressingArts(assetsFolder, dressing);
    }
    for (const std::string& art : *arts) {
      // A sheet the map's singers load already serves the crowd too (see TextureCache).
      const std::string sheet = art + ".png";
      // The dressing's entry has a different name from the plain sheet, so AddPicture's own check
      // would miss the plain one. Both names are tested: the plain one here, the dressing one
      // inside AddPicture.
      if (std::find(pictures.begin(), pictures.end(), sheet) == pictures.end())
        AddPicture(pictures, engine::UseName(sheet, kDressingArtUse));
    }
  });
}

/// The map's stage layout: read now, or taken from `shared` when another map read it.
std::optional<StageLayout> StageOf(const fs::path& assetsFolder, const std::string& stageId, MapSharedReads* shared) {
  if (stageId.empty()) return std::nullopt;
  if (!shared) return LoadStageLayout(assetsFolder, stageId);
  // A layout that failed to load is stored as an empty optional, so maps that name the same broken
  // stage cause one read and one warning between them.
  auto at = shared->stages.find(stageId);
  if (at == shared->stages.end()) at = shared->stages.emplace(stageId, LoadStageLayout(assetsFolder, stageId)).first;
  return at->second;
}

// What the helpers below need for one build. It holds references only, so it must not outlive the
// BuildMap or BuildMapPlayer call that made it.
struct Build {
  engine::GameObject& root;
  const MapFileDef& def;
  engine::Templates& templates;
};

/// An instance of a template field under the map; none (debug line) for an unknown name.
MapData::ObjectHandle Instance(Build& b, const std::string& name) {
  if (name.empty()) return {};
  if (!b.templates.Has(name)) {
    engine::Debug().debug("Map {}: no template \"{}\" yet", b.root.name(), name);
    return {};
  }
  return b.templates.Instantiate(name, &b.root);
}

// Names that give no instance are left out, so positions need not match the name list: with three
// names and the second unknown, the third one's handle is at index 1.
std::vector<MapData::ObjectHandle> Instances(Build& b, const std::vector<std::string>& names) {
  std::vector<MapData::ObjectHandle> out;
  for (const std::string& name : names)
    if (auto h = Instance(b, name)) out.push_back(h);
  return out;
}

// Creates the character from its template, then sets scale, position, drawing order, tags and
// active state on the instance. The handle is empty when the template is unknown or its object has
// no Character, and the build goes on without it.
MapData::CharacterHandle PlaceCharacter(Build& b, const MapCharacterDef& def) {
  const std::string name = "Characters/" + def.character;
  if (!b.templates.Has(name)) {
    engine::Log().warn("Map {}: no character \"{}\"; its place stays empty", b.root.name(), def.character);
    return {};
  }
  engine::GameObject* object = nullptr;
  if (def.active) {
    object = b.templates.Instantiate(name, &b.root);
  } else {
    // The deferral lasts as long as this object, so it covers the instantiation in this branch and
    // no later character.
    const DeferCharacterArt hidden;  // its sheet is read when it first shows
    object = b.templates.Instantiate(name, &b.root);
    // Switched off at once, so the object is already hidden if the check below returns early.
    if (object) object->SetActive(false);
  }
  Character* c = object ? object->GetComponent<Character>() : nullptr;
  if (!c) {
    engine::Log().warn("Map {}: \"{}\" is not a character; its place stays empty", b.root.name(), name);
    return {};
  }
  object->transform().SetLocalScale({def.scale.x, def.scale.y, 1});
  const engine::Vec3 origin = b.root.transform().position();
  // The file gives the position from the map's origin, so the map's own position is added: with
  // the map at (10, 0), [-3, -2] becomes (7, -2). Depth is the map's.
  c->SetPosition({origin.x + def.position.x, origin.y + def.position.y, origin.z});
  // The character's own Awake runs when the whole map is built; set its renderer directly (a
  // rig moves all its parts).
  if (auto* rig = object->GetComponent<engine::SkeletonRig>()) rig->SetSortingOrder(def.sortingOrder);
  else if (auto* sprite = object->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->sortingOrder = def.sortingOrder;
  c->tag = def.tag;
  c->tags = def.tags;
  object->SetActive(def.active);
  return c;
}

// Keeps the order of the file but leaves out characters that could not be placed, so the result
// can be shorter than `defs`.
std::vector<MapData::CharacterHandle> PlaceCharacters(Build& b, const std::vector<MapCharacterDef>& defs) {
  std::vector<MapData::CharacterHandle> out;
  for (const auto& def : defs)
    if (auto h = PlaceCharacter(b, def)) out.push_back(h);
  return out;
}

/// The texture name a layer loads under: cropped to what the battle camera can reach of the
/// map (see StageCrop), or whole outside a battle; `crop` tells which part.
std::string LayerPicture(const StageLayout& stage, const StageLayout::Layer& layer, const MapFileDef& def,
                         std::optional<engine::PictureCrop>* crop = nullptr, engine::Vec2* size = nullptr) {
  const std::string path = "stages/" + stage.id + "/" + layer.file;
  // Four things are needed for a crop: a battle view, a renderer, a readable picture size and a
  // cut from LayerCrop. Without any one of them the whole picture's path is returned and the two
  // out-values stay untouched.
  const std::optional<StageView> view = BattleStageView::Get();
  if (!view || !engine::RenderSystem::Exists()) return path;
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  const std::optional<engine::Vec2> pixels = PngSize(textures.Resolve(path));
  if (!pixels) return path;
  const int w = static_cast<int>(pixels->x), h = static_cast<int>(pixels->y);
  // The cut depends on the picture's full pixel size, the stage's pixels per unit, the area the
  // camera can reach with this map's settings, and the scale the texture loads at.
  const auto cut = LayerCrop(w, h, stage.pixelsPerUnit, ReachedArea(*view, MapCameraReach(def)), textures.ScaleFor(path));
  if (!cut) return path;
  // Crop and size are written together, so a caller that finds a crop set can rely on the size.
  if (crop) *crop = cut;
  if (size) *size = *pixels;
  // The cut is part of the name, so a cropped texture is not mistaken for the whole picture under
  // the plain path.
  return engine::UseName(path, engine::CropUse(*cut));
}

// Creates one object per layer under a "stage" holder. Pictures are looked up by the name
// LayerPicture gives, so a texture loaded ahead through PicturesToLoad is found here if the battle
// view has not changed in between.
void BuildStage(engine::GameObject& root, const StageLayout& stage, const MapFileDef& def) {
  engine::GameObject& holder = root.scene().Create("stage", &root);
  const bool canDraw = engine::RenderSystem::Exists();
  for (const auto& layer : stage.layers) {
    engine::GameObject& object = root.scene().Create(layer.name, &holder);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sortingOrder = layer.order;
    // Without a renderer the objects and their drawing orders still exist, just with no sprite.
    if (!canDraw) continue;
    const std::string path = "stages/" + stage.id + "/" + layer.file;
    std::optional<engine::PictureCrop> crop;
    engine::Vec2 size;
    const std::string name = LayerPicture(stage, layer, def, &crop, &size);
    if (auto texture = engine::RenderSystem::Get().textures().Find(name)) {
      // These are the whole picture's pixels, not the cropped texture's, and they are used only
      // when there is a crop.
      const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
      // A whole picture hangs by its middle. The middle of a cut is in general another point, so a
      // cropped one needs a pivot worked out from the whole size and the cut.
      sprite.sprite = engine::Sprite::WholeTexture(texture, crop ? CroppedPivot(w, h, *crop) : engine::Vec2{0.5f, 0.5f},
                                                   stage.pixelsPerUnit);
      // The layer's object keeps the whole picture's path and size beside the cut, because the
      // cropped sprite alone no longer tells them.
      if (crop) {
        auto& guard = object.AddComponent<CroppedLayer>();
        guard.wholePath = path;
        guard.pixelsPerUnit = stage.pixelsPerUnit;
        guard.crop = *crop;
        guard.pictureWidth = w;
        guard.pictureHeight = h;
      }
    } else {
      // The layer stays as an object without a picture and the remaining layers are still built.
      // The warning gives the plain path, not the cropped name.
      engine::Log().warn("Stage {}: no picture {}", stage.id, path);
    }
  }
}

// Copies the plain values and creates no objects, which lets the full map and the player-only map
// share it. Character and template handles are left to the callers.
void FillFields(MapData& map, const MapFileDef& def, const std::vector<std::string>& chartTexts) {
  map.shortNote = def.shortNote;
  map.longNote = def.longNote;
  map.tapEffect = def.tapEffect;
  map.backgroundMusicStart = def.backgroundMusicStart;
  map.backgroundMusicEnd = def.backgroundMusicEnd;
  map.musicInst = def.musicInst;
  map.musicVoice = def.musicVoice;
  // The two fields of this name differ: the definition holds resource names, MapData gets the
  // chart texts themselves.
  map.noteDatas = chartTexts;
  // Each build makes its own copy, so a change to one instance's mapping does not reach another
  // instance or the definition.
  if (def.noteMappingData) map.noteMappingData = std::make_shared<NoteMappingData>(*def.noteMappingData);
  map.isYoutubeVideoOnly = def.isYoutubeVideoOnly;
  map.enemyDamage = def.enemyDamage;
  map.hpReduceWhenPressWrong = def.hpReduceWhenPressWrong;
  map.maxHealth = def.maxHealth;
  map.minHPRemainWhenEnemyDamage = def.minHPRemainWhenEnemyDamage;
  map.isAllowChangeCharacter = def.isAllowChangeCharacter;
  map.isAllowSwapPosition = def.isAllowSwapPosition;
  map.mapDataConfig = def.mapDataConfig;
  map.allModLoader = def.allModLoader;
  map.isShowOpNote = def.isShowOpNote;
}

/// The stage's event handler from the map's section; its items' calls start at the map.
void AddEventHandler(engine::GameObject& root, const MapEventHandlerDef& def, const MapEventTexts& texts) {
  auto& handler = root.AddComponent<DataEventHandler>();
  handler.asset = texts.asset;
  handler.eventJsonV2 = texts.eventJsonV2;
  handler.isConvertEventV1ToV2 = def.isConvertEventV1ToV2;
  handler.isShakePostion = def.isShakePostion;
  handler.isShakeRotation = def.isShakeRotation;
  handler.isShakeScale = def.isShakeScale;
  handler.listNoteEvents = def.listNoteEvents;
  // The root is set on the handler's own copies. The definition serves later instances too, and
  // each of them needs its calls to start at its own object.
  for (Zorb::NoteEventItem& item : handler.listNoteEvents) item.onTrigger.root = &root;
}

/// A resource the handler section names, or "" (one warning) when it cannot be read.
std::string ReadHandlerText(const fs::path& assetsFolder, const std::string& id, const std::string& name) {
  if (name.empty()) return {};
  SourceText text = ReadTextResource(assetsFolder, name);
  // Two failures are told apart by the type and treated alike here: no source for the name, and a
  // source whose read failed.
  if (text && *text) return text->value();
  engine::Log().warn("Map {}: chart events \"{}\" cannot be read; the song's are used", id, name);
  return {};
}

// Reduces a failed read to an empty optional; the callers log it in their own words.
std::optional<std::string> ReadFile(const fs::path& path) {
  auto text = platform::Files().ReadText(path);
  if (!text) return std::nullopt;
  return std::move(text).value();
}

}  // namespace

std::optional<StageLayout> LoadStageLayout(const fs::path& assetsFolder, std::string_view stageId) {
  // The join and the name check must both pass before the path is used. The name goes on into
  // picture paths as the stage's id, so it is checked by itself as well.
  auto path = platform::SafeJoin(assetsFolder / "stages", std::string(stageId) + "/stage.json");
  if (!path || !IsSafeResourceName(stageId)) {
    engine::Log().warn("Stage \"{}\" is not a plain name", stageId);
    return std::nullopt;
  }
  auto text = ReadFile(path.value());
  // An unreadable file becomes a null value and broken text a discarded one. Neither is an object,
  // so both end in the same warning below.
  nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!json.is_object() || !json.contains("layers") || !json["layers"].is_array()) {
    engine::Log().warn("Stage {}: {} is missing or broken", stageId, path.value().string());
    return std::nullopt;
  }
  StageLayout stage;
  stage.id = std::string(stageId);
  stage.pixelsPerUnit = platform::GetFloat(json, "pixelsPerUnit", 100.f);
  // Written as "not greater than zero" so that a NaN is caught along with zero and negative
  // numbers. At the default of 100, a picture 1920 pixels high covers 19.2 units.
  if (!(stage.pixelsPerUnit > 0)) stage.pixelsPerUnit = 100;
  for (const auto& layer : json["layers"]) {
    if (!layer.is_object() || !layer.contains("file") || !layer["file"].is_string()) continue;
    StageLayout::Layer l{layer["file"].get<std::string>(), layer.value("name", std::string("layer")),
                         platform::GetInt(layer, "order", 0)};
    // A layer with a refused file name is dropped by itself. A stage left with no layers still
    // counts as loaded.
    if (IsSafeResourceName(l.file)) stage.layers.push_back(std::move(l));
  }
  return stage;
}

// Builds the whole map under `root`. MapData comes first because the later steps store their
// handles in it. No chart, event or stage description file is read here; those texts arrive as
// arguments.
void BuildMap(engine::GameObject& root, const MapFileDef& def, const std::optional<StageLayout>& stage,
              const std::vector<std::string>& chartTexts, engine::Templates& templates,
              const MapEventTexts& eventTexts) {
  auto& map = root.AddComponent<MapData>();
  FillFields(map, def, chartTexts);
  if (def.dataEventHandler) AddEventHandler(root, *def.dataEventHandler, eventTexts);
  if (def.allModLoader) root.AddComponent<AllModLoaderComponent>().Configure(*def.allModLoader);
  if (stage) BuildStage(root, *stage, def);
  Build b{root, def, templates};
  if (def.myPlayer) map.myPlayer = PlaceCharacter(b, *def.myPlayer);
  if (def.opPlayer) map.opPlayer = PlaceCharacter(b, *def.opPlayer);
  if (def.partnerPlayer) map.partnerPlayer = PlaceCharacter(b, *def.partnerPlayer);
  map.myPlayers = PlaceCharacters(b, def.myPlayers);
  map.opPlayers = PlaceCharacters(b, def.opPlayers);
  map.partnerPlayers = PlaceCharacters(b, def.partnerPlayers);
  // Template names are looked up now, not when the map was registered, so templates registered in
  // between are found. A field that is absent or names an unknown template gets an empty handle.
  map.textScoreBonusEffect = Instance(b, def.textScoreBonusEffect);
  map.tapArea = Instance(b, def.tapArea);
  map.perfectArea = Instance(b, def.perfectArea);
  map.videoPlayer = Instance(b, def.videoPlayer);
  map.animCustomGameOver = Instance(b, def.animCustomGameOver);
  map.healthBarCustom = Instance(b, def.healthBarCustom);
  map.timeBarCustom = Instance(b, def.timeBarCustom);
  map.food = Instance(b, def.food);
  map.listStartAnimation = Instances(b, def.listStartAnimation);
  map.listEndAnimation = Instances(b, def.listEndAnimation);
  map.listLoseAnimation = Instances(b, def.listLoseAnimation);
  map.listTick = Instances(b, def.listTick);
}

// A reduced map with the same plain values but just `myPlayer` placed. It has no stage, event
// handler, other characters or template instances, and its chart list is empty.
void BuildMapPlayer(engine::GameObject& root, const MapFileDef& def, engine::Templates& templates) {
  auto& map = root.AddComponent<MapData>();
  FillFields(map, def, {});
  Build b{root, def, templates};
  if (def.myPlayer) map.myPlayer = PlaceCharacter(b, *def.myPlayer);
}

// On text that gives no map the result is null and nothing is registered under the name;
// MakeMapTemplate has logged the reason.
RegisteredMapPtr RegisterMapTemplate(engine::Templates& templates, const std::string& id, std::string_view text,
                                  const fs::path& assetsFolder, MapSharedReads* shared) {
  auto registered = MakeMapTemplate(templates, id, text, assetsFolder, shared);
  if (registered) templates.Register("maps/" + id, registered->builder);
  return registered;
}

// Does all the reading for a map without registering it, so a caller can keep the builder under a
// name of its own. `shared` may be null; stages and dressings are then read for this map alone.
RegisteredMapPtr MakeMapTemplate(engine::Templates& templates, const std::string& id, std::string_view text,
                                 const fs::path& assetsFolder, MapSharedReads* shared) {
  auto parsed = ParseMapFile(text, id);
  if (!parsed) {
    engine::Log().error("Map {} gives no template: {}", id, parsed.error());
    return nullptr;
  }
  // Held by shared pointer because both builders use it: copying a builder then copies a pointer,
  // not the definition.
  auto def = std::make_shared<const MapFileDef>(std::move(parsed).value());
  auto stage = std::make_shared<const std::optional<StageLayout>>(StageOf(assetsFolder, def->stage, shared));
  auto charts = std::make_shared<std::vector<std::string>>();
  for (const std::string& name : def->noteDatas) {
    SourceText chart = name.empty() ? SourceText{} : ReadTextResource(assetsFolder, name);
    if (!chart || !*chart) engine::Log().warn("Map {}: chart \"{}\" cannot be read; that difficulty uses the song's", id, name);
    // A chart that cannot be read still takes its place as an empty text, because the index is the
    // difficulty: ["a", "", "c"] gives [text of a, "", text of c], and hard stays at index 2.
    charts->push_back(chart && *chart ? chart->value() : std::string());
  }
  auto eventTexts = std::make_shared<MapEventTexts>();
  // Without a handler section both texts stay empty, and BuildMap does not use them then.
  if (def->dataEventHandler) {
    eventTexts->asset = ReadHandlerText(assetsFolder, id, def->dataEventHandler->asset);
    eventTexts->eventJsonV2 = ReadHandlerText(assetsFolder, id, def->dataEventHandler->eventJsonV2);
  }
  auto registered = std::make_shared<RegisteredMap>();
  registered->def = *def;
  if (*stage)
    for (const auto& layer : (*stage)->layers) registered->pictures.push_back("stages/" + (*stage)->id + "/" + layer.file);
  // A character placed hidden reads its sheet when it first shows, not ahead of the build.
  auto addCharacter = [&](const MapCharacterDef& c) {
    if (c.active) registered->pictures.push_back("chars/" + c.character + ".png");
  };
  for (const auto* c : {&def->myPlayer, &def->opPlayer, &def->partnerPlayer})
    if (*c) addCharacter(**c);
  for (const auto* list : {&def->myPlayers, &def->opPlayers, &def->partnerPlayers})
    for (const auto& c : *list) addCharacter(c);
  // Must come after the characters: a dressing sheet is skipped when a character's entry for the
  // same picture is already in the list.
  AddDressingPictures(text, assetsFolder, registered->pictures, shared);
  // The speakers' portrait sheets of the sequences played around the song
  // ("Sequences/Portrait/<id>/<mood>"), each once.
  constexpr std::string_view kPortrait = "Sequences/Portrait/";
  for (const auto* list : {&def->listStartAnimation, &def->listEndAnimation, &def->listLoseAnimation})
    for (const std::string& name : *list) {
      if (!name.starts_with(kPortrait)) continue;
      // Takes the part between the prefix and the next slash. In "Sequences/Portrait/bob/happy"
      // the prefix is 19 long and the slash is at 22, so 3 characters give "bob". With no further
      // slash the length becomes huge and substr stops at the end of the name.
      const std::string id = name.substr(kPortrait.size(), name.find('/', kPortrait.size()) - kPortrait.size());
      const std::string picture = "portraits/" + id + ".png";
      // Several moods of one speaker lead to the same sheet, which is added once. An empty id, as
      // in "Sequences/Portrait//happy", adds nothing.
      if (!id.empty() && std::find(registered->pictures.begin(), registered->pictures.end(), picture) == registered->pictures.end())
        registered->pictures.push_back(picture);
    }
  // PicturesToLoad needs the layers again later to work out their crops, so the record keeps its
  // own copy.
  registered->stage = *stage;
  // The builder shares ownership of the parsed data, so it works even after the RegisteredMap is
  // gone. `templates` is held by reference and must outlive it.
  registered->builder = [def, stage, charts, eventTexts, &templates](engine::GameObject& root) {
    BuildMap(root, *def, *stage, *charts, templates, *eventTexts);
  };
  registered->playerBuilder = [def, &templates](engine::GameObject& root) { BuildMapPlayer(root, *def, templates); };
  // A player placed hidden reads the same sheet when it first shows.
  if (def->myPlayer) registered->playerPictures.push_back("chars/" + def->myPlayer->character + ".png");
  return registered;
}

namespace {
// Created at the first call and kept until the program ends. There is no lock, so notes and
// lookups belong on one thread.
std::map<std::string, RegisteredMapPtr>& BundleMaps() {
  static std::map<std::string, RegisteredMapPtr> maps;
  return maps;
}
}  // namespace

// A second map under the same name replaces the first. Whoever still holds the earlier pointer
// keeps that map alive.
void NoteBundleMap(const std::string& name, RegisteredMapPtr map) { BundleMaps()[name] = std::move(map); }

// Uses find, not the index operator, so asking for an unknown name returns null without adding an
// empty entry.
RegisteredMapPtr BundleMap(const std::string& name) {
  const auto it = BundleMaps().find(name);
  return it == BundleMaps().end() ? nullptr : it->second;
}

// Works on a copy, so the registered list keeps its whole names and can be matched again for
// another battle view.
std::vector<std::string> PicturesToLoad(const RegisteredMap& map) {
  std::vector<std::string> pictures = map.pictures;
  if (!map.stage) return pictures;
  for (const auto& layer : map.stage->layers) {
    const std::string whole = "stages/" + map.stage->id + "/" + layer.file;
    // If no crop applies, the name is replaced by itself. If two layers use one file, the first
    // pass changes both entries and the second finds none left.
    std::replace(pictures.begin(), pictures.end(), whole, LayerPicture(*map.stage, layer, map.def));
  }
  return pictures;
}

std::vector<std::string> DressingArtsOf(const nlohmann::json& dressing) {
  std::vector<std::string> arts;
  WalkStrings(dressing, [&](const std::string& key, const nlohmann::json& art) {
    // The walk visits strings only, so an "art" that is an object or a list is not taken itself,
    // though its contents are still searched. Repeated names stay in; AddDressingPictures drops
    // them.
    if (key == "art") arts.push_back(art.get<std::string>());
  });
  return arts;
}

std::map<std::string, RegisteredMapPtr> RegisterMapTemplates(engine::Templates& templates, const fs::path& assetsFolder,
                                                          MapSharedReads known) {
  std::error_code ec;
  std::map<std::string, RegisteredMapPtr> maps;
  // One set of reads serves the whole loop and ends with this call. The maps keep copies of what
  // they took, so nothing points into it afterwards.
  MapSharedReads shared = std::move(known);
  // With the error code passed in, a missing folder gives no entries instead of an exception, and
  // the result is an empty table.
  for (const auto& entry : fs::directory_iterator(assetsFolder / "maps", ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") continue;
    auto text = ReadFile(entry.path());
    if (!text) {
      engine::Log().error("Map file {} cannot be read", entry.path().string());
      continue;
    }
    // The file name without its extension is the id: "maps/abc.json" becomes "abc" and the
    // template "maps/abc".
    const std::string id = entry.path().stem().string();
    // A file that gives no map is left out of the table, and the loop goes on with the next one.
    if (auto def = RegisterMapTemplate(templates, id, *text, assetsFolder, &shared)) maps.emplace(id, std::move(def));
  }
  return maps;
}

}  // namespace game
