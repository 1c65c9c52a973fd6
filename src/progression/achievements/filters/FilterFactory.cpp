/*
 * Turns content definitions into filter objects by a switch on the definition's kind. Create makes
 * the object through Named and copies in the fields that kind uses; for groups it goes through
 * CreateAll, which calls Create again for each member, so nested definitions come out as a tree of
 * the same shape. Week, Miss and Combined return their concrete types because some filters take
 * them as members.
 */
#include "progression/achievements/filters/FilterFactory.h"

#include "progression/achievements/filters/CombinedFilters.h"
#include "progression/achievements/filters/CountingLimitFilters.h"
#include "progression/achievements/filters/GameModeFilter.h"
#include "progression/achievements/filters/GroupFilters.h"
#include "progression/achievements/filters/PlayConditionFilters.h"
#include "progression/achievements/filters/SongFilter.h"
#include "progression/achievements/filters/StoryModeWeekFilter.h"
#include "progression/achievements/filters/TopPercentFilters.h"
#include "progression/achievements/filters/WeekFilter.h"

namespace game {

namespace {

template <typename F>
std::shared_ptr<F> Named(const FilterDefinition& d) {
  auto f = std::make_shared<F>();
  // Without a path the kind's text takes its place, so log lines can still tell what sort of
  // filter spoke.
  f->name = d.path.empty() ? std::string(ToString(d.type)) : d.path;
  return f;
}

// `limit` points to the member that receives the value, and F is deduced from it. T is deduced
// from both the member and `value`, so a definition field of another type fails to compile instead
// of being converted.
template <typename F, typename T>
FilterPtr Limit(const FilterDefinition& d, T F::*limit, T value) {
  auto f = Named<F>(d);
  (*f).*limit = value;
  f->compareModes = d.compareModes;
  return f;
}

std::shared_ptr<WeekFilter> Week(const FilterDefinition& d) {
  auto f = Named<WeekFilter>(d);
  f->week = d.week;
  f->weekId = d.weekId;
  f->useWeekId = d.useWeekId;
  return f;
}

std::shared_ptr<MissFilter> Miss(const FilterDefinition& d) {
  // The cast holds because `totalMiss` is declared in MissFilter itself, which makes Limit build a
  // MissFilter; were the field moved to a base class, F would become that base.
  return std::static_pointer_cast<MissFilter>(Limit(d, &MissFilter::totalMiss, d.totalMiss));
}

std::shared_ptr<CombinedFilter> Combined(const FilterDefinition& d) {
  auto f = Named<CombinedFilter>(d);
  // Recursion ends at definitions whose `filters` list is empty; such a group matches everything.
  f->filters = FilterFactory::CreateAll(d.filters);
  return f;
}

template <typename F>
FilterPtr Counting(const FilterDefinition& d) {
  auto f = Named<F>(d);
  f->count = d.count;
  f->compareModes = d.compareModes;
  f->targets = FilterFactory::CreateAll(d.targets);
  return f;
}

}  // namespace

FilterPtr FilterFactory::Create(const FilterDefinition& d) {
  // There is no default case, so compilers that warn about unhandled enumerators can point out a
  // newly added kind. One left out would fall through to Combined below.
  switch (d.type) {
    case FilterKind::ScoreFilter: return Limit(d, &ScoreFilter::score, d.score);
    case FilterKind::MissFilter: return Miss(d);
    case FilterKind::PerfectFilter: return Limit(d, &PerfectFilter::perfect, d.perfect);
    case FilterKind::CoolFilter: return Limit(d, &CoolFilter::cool, d.cool);
    case FilterKind::GoodFilter: return Limit(d, &GoodFilter::good, d.good);
    case FilterKind::AccuracyFilter: return Limit(d, &AccuracyFilter::accuracy, d.accuracy);
    case FilterKind::TopPercentFilter: {
      auto f = Named<TopPercentFilter>(d);
      f->rating = d.rating;
      return f;
    }
    case FilterKind::MaxTopPercentFilter: return Named<MaxTopPercentFilter>(d);
    case FilterKind::SongFilter: {
      auto f = Named<SongFilter>(d);
      f->targetSpecificSong = d.targetSpecificSong;
      f->songIndex = d.songIndex;
      f->songId = d.songId;
      return f;
    }
    case FilterKind::GameModeFilter: {
      auto f = Named<GameModeFilter>(d);
      f->gameMode = d.gameMode;
      f->playedInMode = d.playedInMode;
      return f;
    }
    case FilterKind::DifficultyModeFilter: {
      auto f = Named<DifficultyModeFilter>(d);
      f->difficultMode = d.difficultMode;
      return f;
    }
    case FilterKind::PlayAtDayOfWeekFilter: {
      auto f = Named<PlayAtDayOfWeekFilter>(d);
      f->dayOfWeek = d.dayOfWeek;
      f->fromHour = d.fromHour;
      f->toHour = d.toHour;
      return f;
    }
    case FilterKind::LimitLaneFilter: {
      auto f = Named<LimitLaneFilter>(d);
      f->limitLane = d.limitLane;
      return f;
    }
    case FilterKind::WeekFilter: return Week(d);
    case FilterKind::StoryModeWeekFilter: {
      auto f = Named<StoryModeWeekFilter>(d);
      // An absent part leaves the member as StoryModeWeekFilter's own construction set it.
      if (d.weekFilter) f->weekFilter = Week(*d.weekFilter);
      if (d.missFilter) f->missFilter = Miss(*d.missFilter);
      return f;
    }
    case FilterKind::ActionEventFilter: {
      auto f = Named<ActionEventFilter>(d);
      f->eventId = d.eventId;
      return f;
    }
    case FilterKind::VolatineCountableFilter: return Counting<VolatineCountableFilter>(d);
    case FilterKind::NoneVolatineCountableFilter: return Counting<NoneVolatineCountableFilter>(d);
    case FilterKind::MultipleFilter: {
      auto f = Named<MultipleFilter>(d);
      f->conditionMode = d.conditionMode;
      f->targets = CreateAll(d.targets);
      return f;
    }
    case FilterKind::CombinedFilter: return Combined(d);
    case FilterKind::OrFilter: {
      auto f = Named<OrFilter>(d);
      // Alternatives go straight to Combined whatever their `type` says, since `orCollection`
      // holds only CombinedFilters; a single condition must therefore be written inside the
      // alternative's `filters`.
      for (const FilterDefinition& alternative : d.orCollection) f->orCollection.push_back(Combined(alternative));
      return f;
    }
  }
  return Combined(d);  // not reached: every kind is built above
}

FilterList FilterFactory::CreateAll(const std::vector<FilterDefinition>& definitions) {
  FilterList out;
  out.reserve(definitions.size());
  // Order is kept because groups ask their members in list order.
  for (const FilterDefinition& d : definitions) out.push_back(Create(d));
  return out;
}

}  // namespace game
