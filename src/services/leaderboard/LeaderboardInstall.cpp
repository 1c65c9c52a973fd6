/*
 * Connects the online boards to the registry and the scene manager; the boards are made with no
 * client given, so each looks up the hub's client when it needs to send a request.
 */
#include "services/leaderboard/LeaderboardInstall.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "services/leaderboard/GameModeLeaderboard.h"
#include "services/leaderboard/screen/LeaderboardButtonController.h"
#include "services/leaderboard/screen/LeaderboardController.h"

namespace game {

void InstallLeaderboard(engine::SceneManager& scenes) {
  LeaderboardRegistry::Install(MakeGameModeLeaderboards());
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_LEADERBOARD), BuildLeaderboardScene);
  scenes.Extend(std::string(scenes::SCENE_MODE_SELECT), AddModeSelectLeaderboardButton);
}

}  // namespace game
