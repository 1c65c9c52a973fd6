/*
 * Builds up a week's completion over several plays, with the list of good songs kept in storage
 * between them. Match first turns away plays that do not belong to the week's story run, then lets
 * the miss limit decide whether the song is saved or removed, and only then looks at the whole
 * week. Each call can change the stored list, so it should be made once per finished play.
 */
#include "progression/achievements/filters/StoryModeWeekFilter.h"

#include <algorithm>

#include "frame/storage/StorageHub.h"
#include "frame/views/LevelController.h"

namespace game {

namespace {

// Match and the texts use both inner filters without a null test, so `week` must not be null.
std::shared_ptr<StoryModeWeekFilter> Unlock(std::shared_ptr<WeekFilter> week, const char* name) {
  auto f = std::make_shared<StoryModeWeekFilter>();
  f->name = name;
  f->weekFilter = std::move(week);
  f->missFilter = MissFilter::UnlimitMissFilter();
  return f;
}

/// Every song of the story week is in `played` (a week without songs never completes).
bool AllSongsIn(int week, const std::vector<std::string>& played) {
  const LevelController* level = LevelController::ins.get();
  if (!level) return false;
  const std::vector<SongPtr> songs = level->GetWeekSong(week);
  // The empty test is needed because all_of is true for an empty list.
  return !songs.empty() && std::all_of(songs.begin(), songs.end(), [&](const SongPtr& s) {
    return std::find(played.begin(), played.end(), s->id) != played.end();
  });
}

}  // namespace

bool StoryModeWeekFilter::Match(const IAchievementContext* context) {
  const PlaySession* record = RecordOf(context);
  if (!record) return false;
  // This return comes before any storage call, so a try or a play in another mode neither adds a
  // song nor takes one out.
  if (record->GetGameMode() != GameMode::StoryMode || record->tryWeek || !weekFilter->Match(context)) return false;
  IAchievementProgressStorage& storage = StorageHub::Instance().GetAchievementProgressStorage();
  // Stored under the record's week number, even when the week filter picks its week by id.
  const std::string week = std::to_string(record->week);
  if (!missFilter->Match(context)) {
    storage.RemoveMissedStoryModeSong(achievementId, week, record->songId);
    return false;
  }
  // Saved before `clearWeek` is looked at, because the earlier songs of the week must be kept too.
  // In a week of three, the first two plays save and answer false; the third, with `clearWeek`
  // set, finds all three.
  const std::vector<std::string> played = storage.SaveNoMissedStoryModeSong(achievementId, week, record->songId);
  return record->clearWeek && AllSongsIn(record->week, played);
}

// `game::` is needed in these makers: inside the class, plain WeekFilter means the accessor
// method.
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockTwoJamberFilter() {
  return Unlock(game::WeekFilter::TwoJamberWeekFilter(), "UnlockTwoJamberFilter");
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockNoteUpModeFilter() {
  return Unlock(game::WeekFilter::NoteUpWeekFilter(), "UnlockNoteUpModeFilter");
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockGlimberModeFilter() {
  return Unlock(game::WeekFilter::GlimberWeekFilter(), "UnlockGlimberModeFilter");
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockShottingModeFilter() {
  return Unlock(game::WeekFilter::ShootingWeekFilter(), "UnlockShottingModeFilter");
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockChallengeModeFilter() {
  return Unlock(game::WeekFilter::ChallengeWeekFilter(), "UnlockChallengeModeFilter");
}

}  // namespace game
