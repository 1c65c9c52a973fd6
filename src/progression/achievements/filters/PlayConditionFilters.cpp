/*
 * Each Match takes one fact from the context and compares it with the filter's setting, answering
 * false when the context is not of the kind it reads. The play filters get their record from
 * RecordOf, the event filter by a cast. None of them changes any state, so unlike the counting
 * filters they can be asked repeatedly without effect.
 */
#include "progression/achievements/filters/PlayConditionFilters.h"

#include <array>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace game {

namespace {

// Every call builds a separate filter, so a caller can set its achievement id without touching
// another's.
std::shared_ptr<DifficultyModeFilter> Made(DifficultMode difficulty, const char* name) {
  auto f = std::make_shared<DifficultyModeFilter>(difficulty);
  f->name = name;
  return f;
}

}  // namespace

std::shared_ptr<DifficultyModeFilter> DifficultyModeFilter::Easy() { return Made(DifficultMode::easy, "Easy"); }
std::shared_ptr<DifficultyModeFilter> DifficultyModeFilter::Normal() { return Made(DifficultMode::normal, "Normal"); }
std::shared_ptr<DifficultyModeFilter> DifficultyModeFilter::Hard() { return Made(DifficultMode::hard, "Hard"); }

bool DifficultyModeFilter::Match(const IAchievementContext* context) {
  const PlaySession* record = RecordOf(context);
  return record && record->difficulty == difficultMode;
}

std::string DifficultyModeFilter::Description() const { return "Play in " + std::string(ToString(difficultMode)) + " mode"; }

bool PlayAtDayOfWeekFilter::Match(const IAchievementContext* context) {
  const PlaySession* record = RecordOf(context);
  if (!record) return false;
  const std::time_t t = std::chrono::system_clock::to_time_t(record->date);
  std::tm local{};
  // A time that cannot be turned into local time gives null and counts as no match.
  if (!localtime_r(&t, &local)) return false;
  const auto hour = static_cast<float>(local.tm_hour);
  // The hour has no minutes, so the last hour counts in full: from 20 to 23, a play at 23:59 has
  // hour 23 and matches, while one at 19:59 has hour 19 and does not.
  return local.tm_wday == dayOfWeek && fromHour <= hour && hour <= toHour;
}

std::string PlayAtDayOfWeekFilter::DayName(int day) {
  if (day < 0 || day >= 7) return {};
  // The English name, whatever the player's locale.
  std::tm date{};
  // "%A" reads only the weekday, so the rest of the date can stay zero.
  date.tm_wday = day;
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::put_time(&date, "%A");
  return out.str();
}

std::string PlayAtDayOfWeekFilter::Description() const {
  return "Playing from " + NumberText(fromHour) + " to " + NumberText(toHour) + " on " + DayName(dayOfWeek);
}

bool LimitLaneFilter::Match(const IAchievementContext* context) {
  const PlaySession* record = RecordOf(context);
  // The count must be equal: with `limitLane` 2, a play on one lane fails as well.
  return record && record->PressedLaneCount() == limitLane;
}

bool ActionEventFilter::Match(const IAchievementContext* context) {
  // The cast gives null both for a null context and for one of another kind.
  const auto* action = dynamic_cast<const ActionEventContext*>(context);
  return action && action->event.eventId == eventId;
}

}  // namespace game
