// The level state's difficulty and the per-mode switches the game and result screens read.
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/config/RemoteConfig.h"
#include "frame/config/RemoteSwitch.h"
#include "frame/scenes/SceneNames.h"
#include "frame/state/GameStatic.h"
#include "frame/util/EnumDescription.h"
#include "frame/views/LevelController.h"

namespace game {

namespace {

bool OneOf(GameMode mode, std::initializer_list<GameMode> modes) {
  for (GameMode m : modes)
    if (m == mode) return true;
  return false;
}

}  // namespace

// 0 to 2 are accepted and cast directly, so the numbering of DifficultMode must agree with the
// config value.
void LevelController::ApplyDefaultDifficulty() {
  const int value = GameConfig::defaultDifficulty;
  if (value < 0 || value > 2) {
    engine::Log().warn("level state: default difficulty {} is not a difficulty; normal", value);
    gameDifficultMode = DifficultMode::normal;
    return;
  }
  gameDifficultMode = static_cast<DifficultMode>(value);
}

// A remote value of 1 or more switches the item on, 0 or less switches it off; GlimberFreePlay
// goes without it whatever the value.
bool LevelController::HasLuckyStarBoostItem() const {
  const int on = RemoteConfig::GetRemoteInt(EnumDescription(RemoteSwitch::LUCKY_STAR_BOOST_ITEM), 1);
  return on >= 1 && gameMode != GameMode::GlimberFreePlay;
}

// A Challenge runs another mode inside it, held in gameModeChallenge, so the inner mode is tested
// against the same list. For example, Challenge with FreePlayShottingGame inside gives false.
bool LevelController::HasGhostTappingItem() const {
  const auto noGhost = {GameMode::GlimberFreePlay, GameMode::FreePlayShottingGame};
  if (OneOf(gameMode, noGhost)) return false;
  return !(gameMode == GameMode::Challenge && OneOf(gameModeChallenge, noGhost));
}

// Direct modes and modes inside a Challenge have separate lists here, so a new mode has to be
// added to each one where it should count.
bool LevelController::IsIgnoreHealthChangeFromTool() const {
  if (OneOf(gameMode, {GameMode::GlimberFreePlay, GameMode::FreePlayShottingGame, GameMode::CharacterTest,
                       GameMode::TwoJamber, GameMode::Food, GameMode::CharacterTestV2}))
    return true;
  return gameMode == GameMode::Challenge &&
         OneOf(gameModeChallenge, {GameMode::GlimberFreePlay, GameMode::FreePlayShottingGame, GameMode::CharacterTest,
                                   GameMode::TwoJamber, GameMode::Food});
}

// Two modes turn the id into a key of their own, which keeps their records apart from those under
// the plain id. The outer mode alone decides; gameModeChallenge is not looked at.
std::string LevelController::GetSongIdKey(std::string_view id) const {
  if (gameMode == GameMode::FreePlayShottingGame) return GameStatic::MakeKeyForShottingGameMode(id);
  if (gameMode == GameMode::GlimberFreePlay) return GameStatic::MakeKeyForGlimberMode(id);
  return std::string(id);
}

std::string LevelController::GetSceneGameChallengeName() const {
  return scenes::GetSceneGameName(GameMode::Challenge, gameModeChallenge);
}

}  // namespace game
