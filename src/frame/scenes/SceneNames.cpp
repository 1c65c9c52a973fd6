/*
 * Maps a game mode to the registered name of the scene that plays it. One switch covers the mode
 * itself, and for Challenge a second one looks at the mode being challenged.
 */
#include "frame/scenes/SceneNames.h"

namespace game::scenes {
namespace {

std::string ChallengeScene(GameMode challengeMode) {
  switch (challengeMode) {
    case GameMode::FreePlay:
    case GameMode::StoryMode: return std::string(SCENE_GAME_CHALLENGE);
    case GameMode::GlimberFreePlay: return std::string(SCENE_GAME_CHALLENGE_GLIMBER);
    case GameMode::FreePlayShottingGame: return std::string(SCENE_GAME_CHALLENGE_SHOOTING_GAME);
    case GameMode::FreePlayNoteUp: return std::string(SCENE_GAME_CHALLENGE_NOTE_UP);
    // A challenge mode without a case of its own gets a derived name, "GameChallenge" followed by
    // the mode's text, so its scene must be registered under exactly that spelling.
    default: return std::string(SCENE_GAME_CHALLENGE) + std::string(ToString(challengeMode));
  }
}

}  // namespace

std::string GetSceneGameName(GameMode mode, GameMode challengeMode) {
  switch (mode) {
    case GameMode::FreePlay:
    case GameMode::StoryMode: return std::string(SCENE_GAME);
    case GameMode::EventMode: return std::string(SCENE_GAME) + "EventMode";
    // The only case that reads challengeMode; for the others its value has no effect.
    case GameMode::Challenge: return ChallengeScene(challengeMode);
    case GameMode::GlimberFreePlay: return std::string(SCENE_GAME_GLIMBER);
    case GameMode::FreePlayShottingGame: return std::string(SCENE_GAME_SHOTTING_GAME);
    case GameMode::CharacterTest: return std::string(SCENE_GAME_CHARACTER_TEST);
    case GameMode::FreePlayNoteUp:
    case GameMode::StoryModeNoteUp: return std::string(SCENE_GAME_NOTE_UP);
    case GameMode::TwoJamber: return std::string(SCENE_GAME_TWO_JAMBER);
    case GameMode::Food: return std::string(SCENE_GAME) + "Food";
    case GameMode::CharacterTestV2: return std::string(SCENE_GAME_CHARACTER_TEST_V2);
  }
  // Reached only by a value no case lists: 99 gives "Game99".
  return std::string(SCENE_GAME) + std::to_string(static_cast<int>(mode));
}

}  // namespace game::scenes
