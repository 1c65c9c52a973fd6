// The top-percent pair: the play's place among all players (the record's `rating`, the top
// percent it reached). Two-player records never match: their rating is not one player's.
//   TopPercentFilter     rating below the filter's: "Get into 10% of top players"
//   MaxTopPercentFilter  rating of 1 or less:       "Get into 1% of top players"
// The place is only known at the end, so the live line is always in the unmet colour and the
// goal never breaks during play.
#pragma once

#include <string>

#include "progression/achievements/filters/BaseAchievementFilter.h"

namespace game {

class TopPercentFilterBase : public BaseAchievementFilter, public IPlaySessionFilter {
 public:
  bool Match(const IAchievementContext* context) override;
  std::string Description() const override { return "Get into " + PercentText() + "% of top players"; }
  IPlaySessionFilter* AsPlaySessionFilter() override { return this; }
  bool IsBroke(const PlaySession&) const override { return false; }
  std::string LiveUpdate(const PlaySession&) const override { return Line(false); }
  std::string EndUpdate(const PlaySessionContext& context) const override;

 protected:
  virtual bool RatingPasses(float rating) const = 0;
  virtual std::string PercentText() const = 0;

 private:
  bool Passes(const PlaySession& record) const;
  std::string Line(bool pass) const;
};

class TopPercentFilter final : public TopPercentFilterBase {
 public:
  float rating = 0;

 protected:
  bool RatingPasses(float played) const override { return played < rating; }
  std::string PercentText() const override { return NumberText(rating); }
};

class MaxTopPercentFilter final : public TopPercentFilterBase {
 protected:
  bool RatingPasses(float played) const override { return played <= 1; }
  std::string PercentText() const override { return "1"; }
};

}  // namespace game
