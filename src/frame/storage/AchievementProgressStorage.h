// Achievement progress in the preferences: the no-miss song list of each story week, counters,
// and which achievements were collected. Each achievement keeps its own no-miss list per week
// ("NoMissedSongsInWeekKey_" + achievement id + "_" + week). Older saves kept one list per week
// for every achievement ("NoMissedSongsInWeekKey_" + week): an achievement without a list of
// its own starts from a copy of that one, made the first time it is read; the old list itself
// is never written again and stays for the achievements that have not read it yet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/storage/PrefsKeyValueStore.h"

namespace game {

class IAchievementProgressStorage {
 public:
  virtual ~IAchievementProgressStorage() = default;
  /// The songs of `week` that this achievement counts as played without breaking its miss
  /// limit; empty and repeated entries dropped. The first read of an achievement that has no
  /// list yet copies the older shared list of the week into its own (hence not const).
  virtual std::vector<std::string> GetNoMissedSongsInWeek(std::string_view achievementId, std::string_view week) = 0;
  /// Adds `songId` (once) and returns the list without duplicates or empty entries; an empty
  /// id writes nothing and returns the list as stored.
  virtual std::vector<std::string> SaveNoMissedStoryModeSong(std::string_view achievementId, std::string_view week,
                                                             std::string_view songId) = 0;
  /// Removes every entry equal to `songId`; an empty id writes nothing.
  virtual void RemoveMissedStoryModeSong(std::string_view achievementId, std::string_view week, std::string_view songId) = 0;
  virtual int GetCounter(std::string_view achievementId) const = 0;
  virtual void IncrementCounter(std::string_view achievementId) = 0;
  /// Stores the collected mark, then reports the achievement to the gameplay tracker.
  virtual void MarkCollected(std::string_view achievementId) = 0;
  virtual bool IsCollected(std::string_view achievementId) const = 0;
};

class AchievementProgressStorage final : public PrefsKeyValueStore, public IAchievementProgressStorage {
 public:
  /// The achievement's own list of a week.
  static std::string WeekKey(std::string_view achievementId, std::string_view week);
  /// The list older saves shared between every achievement; read once per achievement.
  static std::string SharedWeekKey(std::string_view week);
  static std::string CounterKey(std::string_view achievementId);
  static std::string CollectedKey(std::string_view achievementId);

  std::vector<std::string> GetNoMissedSongsInWeek(std::string_view achievementId, std::string_view week) override;
  std::vector<std::string> SaveNoMissedStoryModeSong(std::string_view achievementId, std::string_view week,
                                                     std::string_view songId) override;
  void RemoveMissedStoryModeSong(std::string_view achievementId, std::string_view week, std::string_view songId) override;
  int GetCounter(std::string_view achievementId) const override;
  void IncrementCounter(std::string_view achievementId) override;
  void MarkCollected(std::string_view achievementId) override;
  bool IsCollected(std::string_view achievementId) const override;
};

}  // namespace game
