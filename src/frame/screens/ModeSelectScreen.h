// The "ModeSelect2" scene: a header with the home and settings buttons, one tile per mode
// (each behind its remote switch), the difficulty chooser and the exit popup (the menus add
// the story week panel). Main thread only.
#pragma once
#include <string_view>
#include "frame/scenes/SceneBuilder.h"
#include "frame/screens/ModeSelectController.h"

namespace game {

/// Name of the tile of each mode button ("Mode Story", "Mode Food" ...), for tests and scripts.
inline constexpr std::string_view kModeTilePrefix = "Mode ";

void BuildModeSelectScene(engine::Scene& scene);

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
