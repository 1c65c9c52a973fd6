// The "Home" scene: the title over the home backdrop, "Tap to start", the settings gear, the
// privacy button (when a link is configured), the version label and the exit popup. A tap
// anywhere outside the buttons (or Enter) enters the game. Main thread only.
#pragma once
#include "frame/scenes/SceneBuilder.h"
#include "frame/screens/HomeController.h"

namespace game {

class ExitGamePopup;

void BuildHomeScene(engine::Scene& scene);

/// Dresses a home scene whose base (canvas, controller) is built.
void DressHome(engine::Scene& scene, scenes::SceneBase& base);
/// The same screen with a HomeController subclass (tests record what it plays).
template <typename Controller>
void BuildHomeSceneAs(engine::Scene& scene) {
  static_assert(std::is_base_of_v<HomeController, Controller>);
  scenes::SceneBase base = scenes::BuildSceneBase<Controller>(scene);
  DressHome(scene, base);
}

namespace screens {
class ScreenArt;
/// The quit-confirmation popup under `canvas` (hidden), wired to its buttons.
ExitGamePopup& MakeExitGamePopup(engine::GameObject& canvas, const ScreenArt& art);
}  // namespace screens

}  // namespace game
