/*
 * Tests the mode of a play and supplies that mode's coloured name for texts.
 */
#include "progression/achievements/filters/GameModeFilter.h"

#include "progression/achievements/filters/FilterColors.h"
#include "progression/achievements/filters/GameModeDescriptions.h"

namespace game {

bool GameModeFilter::Match(const IAchievementContext* context) {
  const PlaySession* record = RecordOf(context);
  if (!record) return false;
  // With `playedInMode` false the test is inverted: a Food play passes when `gameMode` is
  // StoryMode.
  return (record->GetGameMode() == gameMode) == playedInMode;
}

std::string GameModeFilter::ModeText() const { return FilterColors::Tag(FilterColors::Pass, EnumDescription(gameMode)); }

}  // namespace game
