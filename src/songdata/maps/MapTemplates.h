// Map templates: "maps/<id>" builds a song's map object from our map file (MapFile.h). The
// file is parsed once, when the template is registered; every instantiation builds a fresh
// tree: MapData at the root, the stage's background layers under "stage" (from
// stages/<id>/stage.json), then the characters ("Characters/<id>" templates) where the file
// puts them, then the objects of the other template fields. A map with a "dataEventHandler"
// section gets the stage's DataEventHandler on its root, holding the section's chart and
// events texts (read when the template is registered) and its response items, whose written
// callbacks start their target paths at the map's root.
//
// A map file that does not parse registers nothing and logs one error. Inside a map that
// parses, a character or template that does not exist leaves its field empty: a missing
// character with a warning, a template of a later subsystem with a debug line. A chart
// resource that cannot be read leaves an empty text at its difficulty (the chart lookup then
// falls through). Nothing throws. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "songdata/maps/MapFile.h"

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

namespace game {

/// One stage's layout from the stages content.
struct StageLayout {
  struct Layer {
    std::string file;  // relative to the stage's folder
    std::string name;
    int order = 0;
  };
  std::string id;
  std::vector<Layer> layers;
  float pixelsPerUnit = 100;
};

/// Reads stages/<id>/stage.json under the assets folder; none (logged once) when it is
/// missing or broken.
std::optional<StageLayout> LoadStageLayout(const std::filesystem::path& assetsFolder, std::string_view stageId);

/// The texts a map's event handler section names, as read from the resources ("" when it
/// names none or the resource cannot be read).
struct MapEventTexts {
  std::string asset;
  std::string eventJsonV2;
};

/// The map's object tree under `root` (see the top). `templates` builds the characters and
/// the other objects; layer textures come from the render system when there is one.
void BuildMap(engine::GameObject& root, const MapFileDef& def, const std::optional<StageLayout>& stage,
              const std::vector<std::string>& chartTexts, engine::Templates& templates,
              const MapEventTexts& eventTexts = {});

/// The map's root with only its player ("myPlayer") under it, placed, sized and ordered as
/// BuildMap places it, and its MapData holding that player and the file's fields: for a screen
/// that shows the song's player away from its stage (nothing else of the map is built, so no
/// stage layer or other sheet is read). An empty MapData when the file names no player.
void BuildMapPlayer(engine::GameObject& root, const MapFileDef& def, engine::Templates& templates);

/// A registered map: what its file holds, and the builder registered as its template.
struct RegisteredMap {
  MapFileDef def;
  std::function<void(engine::GameObject&)> builder;
  /// The pictures its build draws, as texture paths (stage layers, the characters' sheets),
  /// for decoding ahead of the build.
  std::vector<std::string> pictures{};
  /// BuildMapPlayer over this map, and the pictures its player draws once shown (its sheet).
  std::function<void(engine::GameObject&)> playerBuilder{};
  std::vector<std::string> playerPictures{};
  /// Its stage's layout, when it has one.
  std::optional<StageLayout> stage{};
};
using RegisteredMapPtr = std::shared_ptr<const RegisteredMap>;

/// The files several maps name, read once for all the maps made with it from one assets folder:
/// the stages' layouts by stage id, and the sheets ("art") each dressing template names, in the
/// order it names them, by dressing name. The game's maps share five stages and their dressing.
/// The dressing templates read every dressing file at start already and hand their sheets on
/// here (RegisterDressingTemplates), so the maps read none of those files again.
struct MapSharedReads {
  std::map<std::string, std::optional<StageLayout>, std::less<>> stages;
  std::map<std::string, std::vector<std::string>, std::less<>> dressingArts;
};

/// Parses `text` into the map named `id` and its builder, registering nothing (the maps of
/// pack bundles come this way); null (one error line) when it does not parse. Chart and stage
/// files are read now, from `assetsFolder`; with `shared`, a stage or dressing file another map
/// read already is taken from there. `templates` must outlive the builder (it builds the map's
/// children).
RegisteredMapPtr MakeMapTemplate(engine::Templates& templates, const std::string& id, std::string_view text,
                                 const std::filesystem::path& assetsFolder, MapSharedReads* shared = nullptr);

/// The sheets ("art") a dressing description names, of itself and of its children, in order:
/// what the maps fetch ahead for a dressing they list.
std::vector<std::string> DressingArtsOf(const nlohmann::json& dressing);

/// MakeMapTemplate, then registers the builder as "maps/<id>"; returns what was registered, or
/// null (one error line) when it does not parse.
RegisteredMapPtr RegisterMapTemplate(engine::Templates& templates, const std::string& id, std::string_view text,
                                  const std::filesystem::path& assetsFolder, MapSharedReads* shared = nullptr);

/// The pictures a build of `map` now draws: `pictures` with each stage layer named as it loads
/// in a battle (cropped, see StageCrop) or whole outside one.
std::vector<std::string> PicturesToLoad(const RegisteredMap& map);

/// The maps made from pack bundles (MapBundleKind notes each as its bundle builds its template),
/// by map name: the song's load fetches the pictures a build of one draws before it builds it.
/// Null for a name no bundle has made.
void NoteBundleMap(const std::string& name, RegisteredMapPtr map);
RegisteredMapPtr BundleMap(const std::string& name);

/// Registers every maps/<id>.json of the assets folder, each stage and dressing file read once
/// (none of those `known` holds already); the maps registered, by id.
std::map<std::string, RegisteredMapPtr> RegisterMapTemplates(engine::Templates& templates,
                                                          const std::filesystem::path& assetsFolder,
                                                          MapSharedReads known = {});

}  // namespace game
