// The "ModeSelect2" scene: a header with the home and settings buttons, one tile per mode
// (each behind its remote switch), the difficulty chooser and the exit popup (the menus add
// the story week panel). Main thread only.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "frame/scenes/SceneBuilder.h"
#include "frame/screens/ModeSelectController.h"

namespace engine::ui {
class Button;
}
namespace game::screens {
class ScreenArt;
}

namespace game {

/// Name of the tile of each mode button ("Mode Story", "Mode Food" ...), for tests and scripts.
inline constexpr std::string_view kModeTilePrefix = "Mode ";

void BuildModeSelectScene(engine::Scene& scene);
/// The pictures mode select's own parts show from its first frame, fetched while it loads.
std::vector<std::string> ModeSelectPictures();

/// One tile of the mode grid ("Modes"), named kModeTilePrefix + `name`: the kit frame
/// `frame`, the badge `badgeArt` of "ui/modes" and the label. The caller gives it its action.
engine::ui::Button& MakeModeTile(engine::GameObject& grid, const screens::ScreenArt& art, std::string_view name,
                                 std::string_view label, std::string_view badgeArt, std::string_view frame);
/// Places a tile's badge and label for a tile `scale` times the full height.
void PlaceModeTileParts(engine::GameObject& tile, float scale);

/// Dresses a mode-select scene whose base (canvas, controller) is built.
void DressModeSelect(scenes::SceneBase& base);
/// The same screen with a ModeSelectController subclass (tests record what it plays).
template <typename Controller>
void BuildModeSelectSceneAs(engine::Scene& scene) {
  static_assert(std::is_base_of_v<ModeSelectController, Controller>);
  scenes::SceneBase base = scenes::BuildSceneBase<Controller>(scene);
  DressModeSelect(base);
}

}  // namespace game
