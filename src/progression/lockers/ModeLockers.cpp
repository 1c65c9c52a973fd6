/*
 * Gives each locked mode its two answers: the week it needs and the text its locked button shows.
 * Every week is a GameConfig value passed through CappedWeek on each call, so nothing is stored
 * here. Every text goes through StoryWarning, which puts the week's label in front of the
 * description, and then to the warning panel.
 */
#include "progression/lockers/ModeLockers.h"

#include "frame/config/GameConfig.h"

namespace game {

// With a tuned week of 5 and a last week of 4 this answers 4, and the mode opens once the unlocked
// week reaches 5.
int TwoJamberModeLocker::GetRequiredWeek() const { return CappedWeek(GameConfig::twoPlayerUnlockWeek); }
void TwoJamberModeLocker::ShowLockedWarning() {
  ShowWarningText(StoryWarning("2 Player vs offline in single screen."));
}

int GlimberModeLocker::GetRequiredWeek() const { return CappedWeek(GameConfig::glimberUnlockWeek); }
void GlimberModeLocker::ShowLockedWarning() { ShowWarningText(StoryWarning("Hop the ball follow the music.")); }

int ShottingGameModeLocker::GetRequiredWeek() const { return CappedWeek(GameConfig::shootingUnlockWeek); }
void ShottingGameModeLocker::ShowLockedWarning() {
  ShowWarningText(StoryWarning("Hold and drag the Gun follow the rhythm (music)"));
}

int NodeUpModeLocker::GetRequiredWeek() const { return CappedWeek(GameConfig::noteUpUnlockWeek); }
void NodeUpModeLocker::ShowLockedWarning() {
  ShowWarningText(StoryWarning("Music note will move from bottom to top like original game."));
}

int ChallengeModeLocker::GetRequiredWeek() const { return CappedWeek(GameConfig::challengeUnlockWeek); }
void ChallengeModeLocker::ShowLockedWarning() {
  ShowWarningText(StoryWarning("Hard mode with multi target, dare you to play."));
}

int CharacterTestModeLocker::GetRequiredWeek() const { return CappedWeek(GameConfig::characterTestUnlockWeek); }
void CharacterTestModeLocker::ShowLockedWarning() { ShowWarningText(StoryWarning("Play test your character")); }

}  // namespace game
