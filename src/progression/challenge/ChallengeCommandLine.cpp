/*
 * Checks a "node:goal" text step by step, each failing step returning at once with a problem text
 * and an empty scene. The steps that need only the text, the tree and the scene names come before
 * the first write to the level state. Then the mode is written, the song entered and the goal made
 * the playing one.
 */
#include "progression/challenge/ChallengeCommandLine.h"

#include "battle/songlist/CommandLineSong.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/LevelController.h"
#include "progression/challenge/ChallengeTree.h"

namespace game {

namespace {

std::string KnownGoals(const ChallengeTree& tree) {
  // The separator goes before each entry but the first, giving "n1:g1, n1:g2".
  std::string known;
  for (const auto& node : tree.nodes)
    for (const auto& goal : node->challengeAchievements) known += (known.empty() ? "" : ", ") + node->Id() + ":" + goal->Id();
  return known.empty() ? "(none)" : known;
}

/// The challenge game scenes that exist: the lane battle's and those of the modes with a
/// challenge variant (any other mode's name is only a placeholder).
bool IsChallengeGameScene(std::string_view scene) {
  for (std::string_view s : {scenes::SCENE_GAME_CHALLENGE, scenes::SCENE_GAME_CHALLENGE_NOTE_UP,
                             scenes::SCENE_GAME_CHALLENGE_GLIMBER, scenes::SCENE_GAME_CHALLENGE_SHOOTING_GAME})
    if (scene == s) return true;
  return false;
}

}  // namespace

ChallengeStart EnterChallengeFromCommandLine(std::string_view text, ChallengeTree& tree) {
  const std::size_t colon = text.find(':');
  // The first colon splits, so "a:b:c" means node "a" and goal "b:c"; ":g" and "a:" are refused
  // because both ids must be non-empty.
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size())
    return {{}, "expected <challenge id>:<goal id>, got '" + std::string(text) + "'"};
  const std::string_view nodeId = text.substr(0, colon);
  const std::string_view goalId = text.substr(colon + 1);
  auto [node, goal] = tree.FindGoal(nodeId, goalId);
  if (!node) return {{}, "no challenge '" + std::string(nodeId) + "'; the goals are: " + KnownGoals(tree)};
  if (!goal)
    return {{}, "challenge '" + std::string(nodeId) + "' has no goal '" + std::string(goalId) +
                    "'; the goals are: " + KnownGoals(tree)};
  const std::string songId = goal->SongId();
  if (songId.empty()) return {{}, "goal '" + std::string(goalId) + "' names no song of the catalogue"};
  const GameMode mode = goal->GameModes().front();
  if (!IsChallengeGameScene(scenes::GetSceneGameName(GameMode::Challenge, mode)))
    return {{}, "goal '" + std::string(goalId) + "' is played in " + std::string(ToString(mode)) +
                    ", which has no challenge game"};
  LevelController* level = LevelController::ins.get();
  if (!level) return {{}, "no level state: the song catalogue is not loaded"};
  level->gameModeChallenge = mode;
  const std::string problem = EnterSongFromCommandLine(songId, goal->DifficultMode(), GameMode::Challenge);
  if (!problem.empty()) return {{}, problem};
  // A song problem has returned by now, so the goal becomes the playing one only with its song
  // entered.
  node->SetPlaying(goal);
  return {level->GetSceneGameChallengeName(), {}};
}

}  // namespace game
