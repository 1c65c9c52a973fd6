// The makers of the five built-in achievements (declared with GeneralAchievement).
#include "progression/achievements/AchievementKinds.h"
#include "progression/achievements/filters/StoryModeWeekFilter.h"

namespace game {

namespace {

// A name without extension; AchievementIcons adds ".png".
constexpr const char* kUnlockModeIcon = "achievements/unlock_mode_icon";

// The id is the key under which the collected mark is stored, while the mode only appears in the
// texts: "Shooting" gives "Shooting mode is unlocked". The two may differ in spelling.
std::shared_ptr<GeneralAchievement> ModeUnlock(const char* id, const char* mode, FilterPtr filter) {
  auto a = std::make_shared<GeneralAchievement>();
  a->id = id;
  a->show = false;
  a->excludeTutorial = false;
  a->usedSongOrWeekSprite = false;
  a->iconName = kUnlockModeIcon;
  a->title = std::string(mode) + " mode is unlocked";
  a->content = std::string("You unlock ") + mode + " mode! Let's enjoy!";
  // The only filter, so its match alone completes the achievement. It must not be null: AskFilters
  // skips null entries, and then any clear would complete it.
  a->filters = {std::move(filter)};
  return a;
}

}  // namespace

std::shared_ptr<GeneralAchievement> GeneralAchievement::TwoJamberModeAchievement() {
  return ModeUnlock("TwoJamberModeAchievement", "Two Jamber", StoryModeWeekFilter::UnlockTwoJamberFilter());
}
// Changing the spelling of this id would orphan the marks already stored under it; the shown text
// can change freely.
std::shared_ptr<GeneralAchievement> GeneralAchievement::ShottingModeAchievement() {
  return ModeUnlock("ShottingModeAchievement", "Shooting", StoryModeWeekFilter::UnlockShottingModeFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::GlimberModeAchievement() {
  return ModeUnlock("GlimberModeAchievement", "Glimber", StoryModeWeekFilter::UnlockGlimberModeFilter());
}
std::shared_ptr<GeneralAchievement> GeneralAchievement::ChallengeModeAchievement() {
  return ModeUnlock("ChallengeAchievement", "Challenge", StoryModeWeekFilter::UnlockChallengeModeFilter());
}
// As above, the id keeps its own spelling and the player reads "Note Up".
std::shared_ptr<GeneralAchievement> GeneralAchievement::NodeUpModeAchievement() {
  return ModeUnlock("NodeUpModeAchievement", "Note Up", StoryModeWeekFilter::UnlockNoteUpModeFilter());
}

}  // namespace game
