#include "frame/storage/AchievementProgressStorage.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "frame/storage/IdList.h"
#include "frame/views/AnalyticsTrackers.h"

namespace game {

std::string AchievementProgressStorage::WeekKey(std::string_view week) {
  return fmt::format("{0}_{1}", "NoMissedSongsInWeekKey", week);
}
std::string AchievementProgressStorage::CounterKey(std::string_view id) { return fmt::format("AchievementCounterKey_{}", id); }
std::string AchievementProgressStorage::CollectedKey(std::string_view id) {
  return fmt::format("AchievementStorage_Collected_{}", id);
}

std::vector<std::string> AchievementProgressStorage::GetNoMissedSongsInWeek(std::string_view, std::string_view week) const {
  return SplitIdList(GetValue<std::string>(WeekKey(week), ""));
}

std::vector<std::string> AchievementProgressStorage::SaveNoMissedStoryModeSong(std::string_view achievementId,
                                                                               std::string_view week, std::string_view songId) {
  auto songs = GetNoMissedSongsInWeek(achievementId, week);
  if (songId.empty()) return songs;
  songs.emplace_back(songId);
  songs = WithoutDuplicates(songs);
  SetValue(WeekKey(week), JoinIdList(songs));
  return songs;
}

void AchievementProgressStorage::RemoveMissedStoryModeSong(std::string_view achievementId, std::string_view week,
                                                           std::string_view songId) {
  if (songId.empty()) return;
  auto songs = GetNoMissedSongsInWeek(achievementId, week);
  std::erase(songs, std::string(songId));
  SetValue(WeekKey(week), JoinIdList(songs));
}

int AchievementProgressStorage::GetCounter(std::string_view id) const { return GetValue<int32_t>(CounterKey(id), 0); }

void AchievementProgressStorage::IncrementCounter(std::string_view id) {
  const int now = GetCounter(id);
  if (now < std::numeric_limits<int>::max()) SetValue(CounterKey(id), now + 1);  // saturates, never wraps
}

void AchievementProgressStorage::MarkCollected(std::string_view id) {
  SetValue(CollectedKey(id), 1);
  AnalyticsTrackers::Instance().gameplayTracker->OnCollectedAchievement(id);
}

bool AchievementProgressStorage::IsCollected(std::string_view id) const { return IsOne(CollectedKey(id)); }

}  // namespace game
