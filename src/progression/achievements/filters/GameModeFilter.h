// GameModeFilter: the play was in `gameMode` (with `playedInMode` false: in any other mode).
// The mode is the record's own reading of it, so a two-player record is always TwoJamber.
// Text: "Finish song in <color=#00FF00>Note Up</color> mode"; keyword "~mode~" becomes the
// coloured name.
#pragma once

#include <string>

#include "frame/views/GameModes.h"
#include "progression/achievements/filters/BaseAchievementFilter.h"

namespace game {

class GameModeFilter final : public BaseAchievementFilter, public IKeywordFilter {
 public:
  GameMode gameMode = GameMode::FreePlay;
  bool playedInMode = true;

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override { return "Finish song in " + ModeText() + " mode"; }
  IKeywordFilter* AsKeywordFilter() override { return this; }
  std::string ReplaceKeywords(std::string text) const override { return ReplaceAll(std::move(text), "~mode~", ModeText()); }

 private:
  /// The mode's name in the met colour.
  std::string ModeText() const;
};

}  // namespace game
