// The maps at start-up: a template "maps/<id>" for every map file of the installed assets,
// the level state's map preload fed from them (with each map's instrumental), and the
// developer scene "MapPreview" that shows a song's map on its stage. Main thread only.
#pragma once

#include <string>

#include "songdata/maps/MapTemplates.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
class Templates;
}  // namespace engine

namespace game {

inline constexpr const char* kMapPreviewScene = "MapPreview";

/// Registers the installed maps, installs the map preload's source and the preview scene; with
/// a renderer, sets the scale the stage and character art loads at for its output (see
/// ArtDrawScale).
/// The maps take the files read already at start from `known` (the dressing templates' sheets)
/// instead of reading them again. Returns how many maps were registered (0, logged, when the
/// content has none).
int StartMapServices(engine::Engine& engine, MapSharedReads known = {});

/// The preview's content in `scene`: a camera framing the stage, and the map "maps/<mapId>"
/// under the object "StageRoot". Returns the map's object, or null (logged) when there is no
/// such map.
engine::GameObject* BuildMapPreview(engine::Scene& scene, engine::Templates& templates, const std::string& mapId);

}  // namespace game
