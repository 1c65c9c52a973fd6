// The names of the game's scenes (the scenes are registered under exactly these names) and the
// game scene that plays each mode. Every name gets a placeholder screen at start-up
// (scenes::RegisterPlaceholderScenes, SceneBuilder.h); registering a real screen under a name,
// before or after, replaces its placeholder.
#pragma once

#include <string>
#include <string_view>

#include "frame/views/GameModes.h"

namespace game::scenes {

inline constexpr std::string_view SCENE_HOME = "Home";
inline constexpr std::string_view SCENE_MODE_SELECT = "ModeSelect2";
inline constexpr std::string_view SCENE_LEVEL_SELECT = "LevelSelect2";
inline constexpr std::string_view SCENE_LEVEL_SELECT_TWO_JAMBER = "LevelSelectTwoJamber";
inline constexpr std::string_view SCENE_GAME = "Game";
inline constexpr std::string_view SCENE_GAME_NOTE_UP = "GameDownToUp";
inline constexpr std::string_view SCENE_GAME_TWO_JAMBER = "GameTwoJamber";
inline constexpr std::string_view SCENE_GAME_CHALLENGE = "GameChallenge";
inline constexpr std::string_view SCENE_GAME_GLIMBER = "GlimberGame";
inline constexpr std::string_view SCENE_LEVEL_SELECT_GLIMBER = "LevelSelectGlimber";
inline constexpr std::string_view SCENE_LEVEL_SELECT_SHOTTING_GAME = "LevelSelectShottingGame";
inline constexpr std::string_view SCENE_GAME_SHOTTING_GAME = "ShottingGame";
inline constexpr std::string_view SCENE_CHALLENGE = "Challenge";
inline constexpr std::string_view SCENE_LEVEL_SELECT_CHARACTER_TEST = "CharacterSelect";
inline constexpr std::string_view SCENE_GAME_CHARACTER_TEST = "GameCharTestSimulator";
inline constexpr std::string_view SCENE_GAME_RESULT = "GameResult";
inline constexpr std::string_view SCENE_CHALLENGE_GAME_RESULT = "ChallengeGameResult";
inline constexpr std::string_view SCENE_LEADERBOARD = "Leaderboard";
inline constexpr std::string_view SCENE_TWO_JAMBER_GAME_RESULT = "TwoJamberGameResult";
inline constexpr std::string_view SCENE_GAME_CHALLENGE_NOTE_UP = "GameChallengeDownToUp";
inline constexpr std::string_view SCENE_GAME_CHALLENGE_GLIMBER = "GameChallengeGlimber";
inline constexpr std::string_view SCENE_GAME_CHALLENGE_SHOOTING_GAME = "GameChallengeShooting";
inline constexpr std::string_view SCENE_FOOD_GAME_RESULT = "GameResultFood";
inline constexpr std::string_view SCENE_LEVEL_SELECT_CHARACTER_TEST_V2 = "LevelSelectCharTestSimulatorV2";
inline constexpr std::string_view SCENE_GAME_CHARACTER_TEST_V2 = "GameCharTestSimulatorV2";

/// The game scene of `mode`; for Challenge it follows `challengeMode`. A mode outside the
/// enum gives "Game" + its number.
std::string GetSceneGameName(GameMode mode, GameMode challengeMode);

}  // namespace game::scenes
