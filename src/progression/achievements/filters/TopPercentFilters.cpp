/*
 * Match and the result line both ask Passes, so the colour shown at the end agrees with the match
 * for the same record.
 */
#include "progression/achievements/filters/TopPercentFilters.h"

#include "progression/achievements/filters/FilterColors.h"

namespace game {

bool TopPercentFilterBase::Passes(const PlaySession& record) const {
  // The cast also catches types derived from the two-player record. With a filter rating of 10, a
  // rating of 9 passes and 10 does not.
  return !dynamic_cast<const TwoPlayerPlaySession*>(&record) && RatingPasses(static_cast<float>(record.rating));
}

bool TopPercentFilterBase::Match(const IAchievementContext* context) {
  const PlaySession* record = RecordOf(context);
  return record && Passes(*record);
}

std::string TopPercentFilterBase::EndUpdate(const PlaySessionContext& context) const {
  // A missing session shows the line as unmet.
  return Line(context.session && Passes(*context.session));
}

std::string TopPercentFilterBase::Line(bool pass) const {
  return FilterColors::Tag(FilterColors::For(pass), PercentText() + "% of top players");
}

}  // namespace game
