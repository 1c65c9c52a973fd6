/*
 * Matching compares the record with the filter's own week or id and needs no level state. The
 * face, the keywords and the number of a week given by id come from the week's first song instead,
 * looked up through FirstSong on each call, so they depend on the songs loaded at that moment. The
 * unlock makers read the level state once, while building the filter.
 */
#include "progression/achievements/filters/WeekFilter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/util/CommonExtensions.h"
#include "frame/views/LevelController.h"
#include "progression/achievements/filters/SongFaces.h"

namespace game {

namespace {

SongPtr FirstOf(const std::vector<SongPtr>& songs) { return songs.empty() ? nullptr : songs.front(); }

std::shared_ptr<WeekFilter> UnlockWeek(int tuned, const char* name) {
  auto f = std::make_shared<WeekFilter>();
  f->name = name;
  const LevelController* level = LevelController::ins.get();
  // With a tuned week of 5 and a last week of 3, the filter gets 3, so the unlock stays reachable.
  // The value is fixed here and does not follow songs listed later.
  f->week = level && !level->listSong.empty() ? std::min(tuned, level->GetMaxWeek()) : tuned;
  return f;
}

}  // namespace

SongPtr WeekFilter::FirstSong() const {
  const LevelController* level = LevelController::ins.get();
  if (!level) return nullptr;
  // The string_view picks the lookup by id; the plain `week` picks the one by number.
  return FirstOf(useWeekId ? level->GetWeekSong(std::string_view(weekId)) : level->GetWeekSong(week));
}

int WeekFilter::Week() const {
  // A week given by number is returned as it is, even if it has no songs.
  if (!useWeekId) return week;
  if (const SongPtr first = FirstSong()) return first->week;
  if (!loggedNoWeek_) {
    loggedNoWeek_ = true;
    engine::Log().error("Week filter {}: no song is in week '{}'", name, weekId);
  }
  // Stands for "no such week"; the flag above limits only the logging, so later calls still return
  // -1.
  return -1;
}

bool WeekFilter::Match(const IAchievementContext* context) {
  const PlaySession* record = RecordOf(context);
  if (!record) return false;
  // Only the chosen field counts: with `useWeekId` set, `week` is ignored, and the other way
  // round.
  return useWeekId ? record->weekId == weekId : record->week == week;
}

std::string WeekFilter::Description() const {
  if (useWeekId) return "Play at " + weekId + " week";
  // Week 0 is an ordinary value here (the unlock weeks' default): the bare number, as the
  // ordinal text gives it, without its log line.
  return "Play at " + (week < 1 ? std::to_string(week) : CommonExtensions::OrdinalText(week)) + " week";
}

engine::SpritePtr WeekFilter::Icon() const {
  const SongPtr first = FirstSong();
  return first ? SongFaces::Of(*first) : nullptr;
}

std::string WeekFilter::ReplaceKeywords(std::string text) const {
  const SongPtr first = FirstSong();
  text = ReplaceAll(std::move(text), "~singer~", first ? first->singer : "");
  // Without a first song, a week given by number still has its number to show, so `week` 4 gives
  // "4"; a week given by id has none and the keyword is replaced by nothing.
  const std::string number = first ? std::to_string(first->week) : useWeekId ? "" : std::to_string(week);
  return ReplaceAll(std::move(text), "~week~", number);
}

// Each maker returns a new filter named after itself, which is the name the log lines show.
std::shared_ptr<WeekFilter> WeekFilter::TwoJamberWeekFilter() {
  return UnlockWeek(GameConfig::twoPlayerUnlockWeek, "TwoJamberWeekFilter");
}
std::shared_ptr<WeekFilter> WeekFilter::NoteUpWeekFilter() { return UnlockWeek(GameConfig::noteUpUnlockWeek, "NoteUpWeekFilter"); }
std::shared_ptr<WeekFilter> WeekFilter::GlimberWeekFilter() {
  return UnlockWeek(GameConfig::glimberUnlockWeek, "GlimberWeekFilter");
}
std::shared_ptr<WeekFilter> WeekFilter::ShootingWeekFilter() {
  return UnlockWeek(GameConfig::shootingUnlockWeek, "ShootingWeekFilter");
}
std::shared_ptr<WeekFilter> WeekFilter::ChallengeWeekFilter() {
  return UnlockWeek(GameConfig::challengeUnlockWeek, "ChallengeWeekFilter");
}

}  // namespace game
