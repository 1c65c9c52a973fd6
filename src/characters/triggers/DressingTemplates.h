// Dressing templates: stage objects described in data, "dressing/<name>.json" under the asset
// folders, registered as templates "Dressing/<name>" (map files list them in "listTick" and
// the other object lists). A description is one object:
//
//   {"name": "Speakers", "position": [x, y], "scale": 1.2 or [x, y], "rotation": degrees,
//    "active": true,
//    "art": "dressing/props",            // a sheet + animator: <folder>/<id>.png/.xml/.json
//    "frame": "speaker",                 // a still sprite of the art, or
//    "animated": true, "state": "Off",   // the art's animator on a sprite renderer
//    "sortingOrder": 3, "color": [r, g, b, a], "flipX": false,
//    "components": [{"type": "ImageScaleTick", "scale": [1.12, 1.12], "time": 0.12}, ...],
//    "children": [ ...objects of the same form... ]}
//
// Components take every field of the trigger and animation pieces by name (see Describe in
// the source for the table). A reference to another component is the path of its object from
// the template's root ("" the root, "Crowd/Dancer1"): "animators", "animations",
// "listTrigger", "triggers", "logicTrigger", "animator". Callback lists are written calls,
// [{"target": path, "message": name, "argument": {"text": "0,0,-360:4:-1"}}] (or "int",
// "float", "object", "asset"). Positions are units from the parent, art pixels at the art's
// pixels-per-unit.
//
// A file that is not a JSON object registers nothing (one error). Inside one, an unknown
// component type, a field of the wrong type or a path that finds nothing is skipped with a
// warning on the template's first build only. Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/CallbackList.h"
#include "songdata/maps/MapTemplates.h"

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

namespace game {

/// One written call of a callback list ({"target", "message", "argument"} as above); nothing
/// when it has no message or its argument is not one of the kinds.
std::optional<engine::PersistentCall> ReadWrittenCall(const nlohmann::json& call);

/// Builds the object described by `description` on `root` (and its children). `where` names
/// the template in warnings; `warn` false keeps them quiet.
void BuildDressing(engine::GameObject& root, const nlohmann::json& description, std::string_view where, bool warn = true);

/// Registers "Dressing/<name>" for `description`; false (one error) when it is not an object.
bool RegisterDressingTemplate(engine::Templates& templates, const std::string& name, std::string_view text);

/// Registers every dressing/**/*.json of the asset folders (the first folder holding a name
/// wins); the names registered, sorted. With `read`, the sheets each registered dressing names
/// (DressingArtsOf) go into its dressingArts by name, so the maps need not read the files again.
std::vector<std::string> RegisterDressingTemplates(engine::Templates& templates,
                                                   const std::vector<std::filesystem::path>& assetRoots,
                                                   MapSharedReads* read = nullptr);

}  // namespace game
