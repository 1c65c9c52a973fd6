// What every screen's scene builder starts with: the screen canvas, the scene's controller
// (a SceneController subclass), the scene's GameStatic and its toast holder; a dialog and the
// error panel on demand. Also the registry of every scene name: a name whose screen is not
// built yet gets a plain placeholder screen (its title and a button back to mode select).
//
// Registering a real screen: call RegisterScene(scenes, "Home", builder) (or the engine's
// SceneManager::Register) at start-up, before or after RegisterPlaceholderScenes: a builder
// registered later replaces the placeholder, and RegisterPlaceholderScenes never replaces a
// builder that is already there. RegisterScene adds the failure guard below.
//
// A builder (yours or a placeholder) starts with
//   SceneBase base = BuildSceneBase<MyController>(scene, ScreenKind::...);
// and puts its screen under base.canvas.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/scenes/SceneController.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/popups/ToastHolder.h"

namespace engine {
class SceneManager;
}

namespace game {
class CommonPopup;
class SomethingWentWrong;
}  // namespace game

namespace game::scenes {

struct SceneBase {
  engine::GameObject& canvas;
  SceneController& controller;
  GameStatic& gameStatic;
  /// The screen's toasts (its own canvas above the screen and its dialogs).
  ToastHolder& toastHolder;
};

/// The canvas object "Canvas" (screen overlay, the game's scaler) of a scene being built.
engine::GameObject& MakeScreenCanvas(engine::Scene& scene);

/// Builds the common part of a screen with a `Controller` (a SceneController subclass).
template <typename Controller>
SceneBase BuildSceneBase(engine::Scene& scene, ScreenKind screen = ScreenKind::MAIN_MENU_SCREEN) {
  static_assert(std::is_base_of_v<SceneController, Controller>);
  engine::GameObject& canvas = MakeScreenCanvas(scene);
  auto& gameStatic = scene.Create("GameStatic").AddComponent<GameStatic>();
  gameStatic.currentScreen = screen;
  auto& controller = scene.Create("SceneController").AddComponent<Controller>();
  return {canvas, controller, gameStatic, CreateToastHolder()};
}

/// The screen's general dialog (CommonPopup::ins), closed, on its own canvas above the screen.
CommonPopup& AddCommonPopup(const SceneBase& base);
/// The screen's error panel, closed.
SomethingWentWrong& AddSomethingWentWrong(const SceneBase& base);

/// Registers `builder` under `name`, guarded: when the builder throws, the error is logged,
/// the loading overlay hidden, what it built is destroyed, and the screen goes back to the
/// scene that was active before (at the end of the frame); with no scene to go back to (or
/// outside a frame), the placeholder screen of `name` is built instead.
void RegisterScene(engine::SceneManager& scenes, const std::string& name, std::function<void(engine::Scene&)> builder);

/// Every scene name of the game: the 25 constants, and every game scene a mode (and, for
/// challenges, a challenge mode) names. No duplicates.
std::vector<std::string> AllSceneNames();

/// Registers a placeholder screen for every name of AllSceneNames that has no builder yet.
/// Returns how many it registered.
int RegisterPlaceholderScenes(engine::SceneManager& scenes);

/// The controller of a placeholder screen: it ends the loading overlay when it starts.
class PlaceholderScreen : public SceneController {
 public:
  void Start() override;
};

/// The placeholder screen: title `name`, a button "Back" that changes scene to "ModeSelect2".
void BuildPlaceholderScene(engine::Scene& scene, const std::string& name);

}  // namespace game::scenes
