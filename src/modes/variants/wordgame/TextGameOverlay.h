// The word game's overlay, built in code, and its templates. A word game is described in
// data, "wordgame/<name>.json" under the asset folders, registered as the template
// "WordGame/<name>" (a map lists it in "listTick"):
//
//   {"dataConfig": [{"time": 8, "percent": 3, "listText": ["BEAT", ...]}, ...],
//    "onCompleteText": [{"message": "ChangeMainPlayerHealth", "argument": {"int": 10}}, ...],
//    "onOutOfTime": [...], "onWrongText": [...], "onTrueText": [...], "onClose": [...]}
//
// The events' written calls go to the overlay's root (target "" or a path under it), which
// carries the animation tool, so the bindings use its operations (health, sounds).
//
// The overlay: a canvas (the controller's), its panel (first child, hidden until a round)
// with a title, the countdown badge, kSlots letter slots (picture plus cover) and kSlots key
// plates, each with its tappable letter. Pictures come from the sheet "modes/letters" when a
// renderer runs; without one the pieces keep plain colours. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

namespace game {

class TextGameController;

/// Slots and buttons of the overlay.
inline constexpr int kTextGameSlots = 8;

/// Builds the overlay on `root` from a description (as above); `where` names it in warnings.
/// With `autoSolve` an autoplay helper solves every round.
TextGameController& BuildTextGameOverlay(engine::GameObject& root, const nlohmann::json& description,
                                         std::string_view where, bool autoSolve);

/// Registers "WordGame/<name>" for every wordgame/*.json of the asset folders (the first
/// folder holding a name wins; a file that is not a JSON object is logged and skipped);
/// returns the names, sorted.
std::vector<std::string> RegisterTextGameTemplates(engine::Templates& templates,
                                                   const std::vector<std::filesystem::path>& assetRoots,
                                                   bool autoSolve);

}  // namespace game
