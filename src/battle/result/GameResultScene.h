// The "GameResult" scene, dressed in the menus' art kit: its controller, the outcome word on
// a title plate, the opponent's and the player's portraits, the result text on the menu frame,
// one centred row of navigation buttons (the unlock buttons with their ad counters), and the
// week-clear, game-over and boost-offer panels, built closed. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/result/GameResultSceneController.h"
#include "battle/result/ZorbGameResult.h"
#include "frame/scenes/SceneBuilder.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

/// The classes a result screen is made of: the scene base with its controller (a
/// GameResultSceneController) and the result panel's component (a ZorbGameResult). A mode's
/// result passes its own (GameResultScenePartsOf).
struct GameResultSceneParts {
  std::function<scenes::SceneBase(engine::Scene&)> base;
  std::function<ZorbGameResult&(engine::GameObject&)> addPanel;
};

template <typename Controller, typename Panel>
GameResultSceneParts GameResultScenePartsOf() {
  static_assert(std::is_base_of_v<GameResultSceneController, Controller> && std::is_base_of_v<ZorbGameResult, Panel>);
  return {[](engine::Scene& scene) { return scenes::BuildSceneBase<Controller>(scene, ScreenKind::MAIN_MENU_SCREEN); },
          [](engine::GameObject& o) -> ZorbGameResult& { return o.template AddComponent<Panel>(); }};
}

/// Builds the screen into `scene`.
void BuildGameResultScene(engine::Scene& scene);
/// The same with a mode's controller and panel.
void BuildGameResultScene(engine::Scene& scene, const GameResultSceneParts& parts);
/// The pictures a result screen's first frame draws that the song did not: the backdrop and
/// the cast's portrait sheets (big pictures), fetched while the screen loads.
std::vector<std::string> GameResultPictures();
/// Registers the screen as "GameResult" (replacing a placeholder), with its pictures fetched
/// ahead.
void RegisterGameResultScene(engine::SceneManager& scenes);

}  // namespace game
