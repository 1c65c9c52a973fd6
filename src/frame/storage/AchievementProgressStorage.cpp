/*
 * Runs each change to a no-miss list as read, edit and write back of one joined text. Saving and
 * removing both go through GetNoMissedSongsInWeek, so the copy from the shared list happens before
 * the first edit. Counters and collected marks are single ints under key prefixes of their own and
 * leave the lists alone.
 */
#include "frame/storage/AchievementProgressStorage.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "frame/storage/IdList.h"
#include "frame/views/AnalyticsTrackers.h"

namespace game {

std::string AchievementProgressStorage::WeekKey(std::string_view achievementId, std::string_view week) {
  return fmt::format("NoMissedSongsInWeekKey_{}_{}", achievementId, week);
}
std::string AchievementProgressStorage::SharedWeekKey(std::string_view week) {
  return fmt::format("NoMissedSongsInWeekKey_{}", week);
}
std::string AchievementProgressStorage::CounterKey(std::string_view id) { return fmt::format("AchievementCounterKey_{}", id); }
std::string AchievementProgressStorage::CollectedKey(std::string_view id) {
  return fmt::format("AchievementStorage_Collected_{}", id);
}

std::vector<std::string> AchievementProgressStorage::GetNoMissedSongsInWeek(std::string_view achievementId,
                                                                            std::string_view week) {
  const std::string own = WeekKey(achievementId, week);
  // The presence of the key decides, not its content: once an achievement has a list, even one
  // emptied by removals, the shared list is not consulted again.
  if (!Prefs().HasKey(own)) {
    const std::string shared = SharedWeekKey(week);
    if (!Prefs().HasKey(shared)) return {};
    SetValue(own, GetValue<std::string>(shared, ""));  // this achievement's copy from now on
  }
  return WithoutDuplicates(SplitIdList(GetValue<std::string>(own, "")));
}

std::vector<std::string> AchievementProgressStorage::SaveNoMissedStoryModeSong(std::string_view achievementId,
                                                                               std::string_view week, std::string_view songId) {
  auto songs = GetNoMissedSongsInWeek(achievementId, week);
  // Tested after the read, so an empty id can still trigger the copy from the shared list, though
  // it adds nothing.
  if (songId.empty()) return songs;
  songs.emplace_back(songId);
  songs = WithoutDuplicates(songs);
  SetValue(WeekKey(achievementId, week), JoinIdList(songs));
  return songs;
}

void AchievementProgressStorage::RemoveMissedStoryModeSong(std::string_view achievementId, std::string_view week,
                                                           std::string_view songId) {
  if (songId.empty()) return;
  // Starts from the achievement's own copy, so the removal does not affect the shared list or
  // other achievements.
  auto songs = GetNoMissedSongsInWeek(achievementId, week);
  std::erase(songs, std::string(songId));
  SetValue(WeekKey(achievementId, week), JoinIdList(songs));
}

int AchievementProgressStorage::GetCounter(std::string_view id) const { return GetValue<int32_t>(CounterKey(id), 0); }

void AchievementProgressStorage::IncrementCounter(std::string_view id) {
  const int now = GetCounter(id);
  // The limit is tested before adding because signed overflow is undefined; at the maximum nothing
  // is written.
  if (now < std::numeric_limits<int>::max()) SetValue(CounterKey(id), now + 1);  // saturates, never wraps
}

void AchievementProgressStorage::MarkCollected(std::string_view id) {
  // IsCollected is not consulted here, so a repeated call reports the achievement to the tracker
  // again.
  SetValue(CollectedKey(id), 1);
  AnalyticsTrackers::Instance().gameplayTracker->OnCollectedAchievement(id);
}

bool AchievementProgressStorage::IsCollected(std::string_view id) const { return IsOne(CollectedKey(id)); }

}  // namespace game
