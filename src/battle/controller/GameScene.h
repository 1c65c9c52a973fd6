// The "Game" scene: the lane battle in free play and the story. Code-built, as every scene:
//   Main Camera      orthographic, fitted to the window by the song loading
//   Background       the stage (the map object goes under it; the camera focus moves it)
//   BoxsContainer    parent of every note; it scrolls, staying at world x 0
//   Lane0..Lane3     the lane anchors, 1.6 units apart across the 6.4 units the camera fit
//                    guarantees, above the top of the view
//   the tap areas    built by the song loading (LoadTapArea) from the map and the note skin
//                    in use ("TapArea/Default" when neither has one), at "LINEPOSY"
//   Bottom1, Top     the lines notes leave the field through
//   the controller, the music controller and the health bar on the screen canvas
// A background load of the scene first decodes the pictures its build and its song loading
// take (GameScenePictures) on workers, so the frame that builds it only cuts sheets.
// With `autoplay` an AutoPlayer plays the player's side; with a summary sink the result of
// the battle is reported when it is over (or never starts or ends). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/health/HealthBar.h"
#include "battle/health/HealthBarView.h"
#include "battle/hud/GameHudView.h"
#include "engine/core/GameObject.h"
#include "frame/scenes/SceneBuilder.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class GameController;
class GameUI;
class HealthBar;
class MusicController;

struct GameSceneOptions {
  bool autoplay = false;
  /// Called once with the summary line and true when the song was played to its end, or
  /// false (with the reason) when the battle never started or never ended in time.
  std::function<void(const std::string& summary, bool ok)> onBattleReport;
};

/// World geometry of the battle.
struct BattleLayout {
  static constexpr float kLaneSpacing = 1.6f;
  static constexpr int kLanes = 4;
  /// Lane anchors start this far above the perfect line.
  static constexpr float kTravel = 9.6f;
  static constexpr float kBottomLineY = -7.5f;
  static constexpr float kTopLineY = 8.0f;
  static float LaneX(int lane) { return (lane - (kLanes - 1) * 0.5f) * kLaneSpacing; }
};

/// The classes a battle scene is made of: the scene base with its controller (a GameController)
/// and the health bar's component. A mode's scene passes its own (GameScenePartsOf); the
/// music controller and the HUD may be a mode's own too (empty: the battle's).
struct GameSceneParts {
  std::function<scenes::SceneBase(engine::Scene&)> base;
  AddHealthBar addHealthBar;
  /// The music controller's component on its object; empty: the battle's MusicController.
  std::function<MusicController&(engine::GameObject&)> addMusic;
  AddGameHud addHud;
};

template <typename Controller, typename Bar>
GameSceneParts GameScenePartsOf() {
  static_assert(std::is_base_of_v<GameController, Controller> && std::is_base_of_v<HealthBar, Bar>);
  return {[](engine::Scene& scene) { return scenes::BuildSceneBase<Controller>(scene, ScreenKind::GAME_SCREEN); },
          [](engine::GameObject& o) -> HealthBar& { return o.template AddComponent<Bar>(); },
          {},
          {}};
}

/// Builds the battle into `scene`; returns its controller.
GameController& BuildGameScene(engine::Scene& scene, const GameSceneOptions& options = {});
/// The same with a mode's controller and health bar: the world, the HUD, the lose flow, the
/// autoplayer and the report are the battle's.
GameController& BuildGameScene(engine::Scene& scene, const GameSceneOptions& options, const GameSceneParts& parts);
/// The battle with a mode's own controller and the battle's health bar (a challenge
/// controller, a test's recording controller).
template <typename Controller>
Controller& BuildGameSceneAs(engine::Scene& scene, const GameSceneOptions& options = {}) {
  return static_cast<Controller&>(BuildGameScene(scene, options, GameScenePartsOf<Controller, HealthBar>()));
}
/// The interface art of the battle (kit, icons, ratings) and the note skin in use.
std::vector<std::string> GameScenePictures();
/// Registers "Game" with these options.
void RegisterGameScene(engine::SceneManager& scenes, GameSceneOptions options = {});

}  // namespace game
