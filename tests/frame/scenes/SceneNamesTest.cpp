/*
 * Checks the mapping from a game mode to the name of its game scene, using two tables of pairs.
 * The first table passes modes other than Challenge, with FreePlay as the second argument. The
 * second holds the mode at Challenge and varies that second argument, which then decides the name.
 */
#include <gtest/gtest.h>

#include "frame/scenes/SceneNames.h"

namespace {

using game::GameMode;
using game::scenes::GetSceneGameName;

TEST(SceneNamesTest, GameSceneOfEveryMode) {
  // The last row passes the bare number 42, and the expected name carries it: Game42.
  const std::vector<std::pair<GameMode, std::string>> modes = {
      {GameMode::FreePlay, "Game"},
      {GameMode::StoryMode, "Game"},
      {GameMode::EventMode, "GameEventMode"},
      {GameMode::GlimberFreePlay, "GlimberGame"},
      {GameMode::FreePlayShottingGame, "ShottingGame"},
      {GameMode::CharacterTest, "GameCharTestSimulator"},
      {GameMode::FreePlayNoteUp, "GameDownToUp"},
      {GameMode::StoryModeNoteUp, "GameDownToUp"},
      {GameMode::TwoJamber, "GameTwoJamber"},
      {GameMode::Food, "GameFood"},
      {GameMode::CharacterTestV2, "GameCharTestSimulatorV2"},
      {static_cast<GameMode>(42), "Game42"},
  };
  // The streamed number identifies the failing row, since several rows expect the same scene.
  for (const auto& [mode, scene] : modes) EXPECT_EQ(GetSceneGameName(mode, GameMode::FreePlay), scene) << static_cast<int>(mode);
}

TEST(SceneNamesTest, ChallengeSceneFollowsChallengeMode) {
  // FreePlayNoteUp and StoryModeNoteUp share GameDownToUp in the other table but get different
  // names here.
  const std::vector<std::pair<GameMode, std::string>> modes = {
      {GameMode::FreePlay, "GameChallenge"},
      {GameMode::StoryMode, "GameChallenge"},
      {GameMode::GlimberFreePlay, "GameChallengeGlimber"},
      {GameMode::FreePlayShottingGame, "GameChallengeShooting"},
      {GameMode::FreePlayNoteUp, "GameChallengeDownToUp"},
      {GameMode::EventMode, "GameChallengeEventMode"},
      {GameMode::Challenge, "GameChallengeChallenge"},
      {GameMode::CharacterTest, "GameChallengeCharacterTest"},
      {GameMode::StoryModeNoteUp, "GameChallengeStoryModeNoteUp"},
      {GameMode::TwoJamber, "GameChallengeTwoJamber"},
      {GameMode::Food, "GameChallengeFood"},
      {GameMode::CharacterTestV2, "GameChallengeCharacterTestV2"},
  };
  for (const auto& [challenge, scene] : modes)
    EXPECT_EQ(GetSceneGameName(GameMode::Challenge, challenge), scene) << static_cast<int>(challenge);
}

}  // namespace
