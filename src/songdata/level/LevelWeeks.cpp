// The level state's song and week queries over listSong.
#include <algorithm>

#include "frame/config/GameConfig.h"
#include "frame/views/LevelController.h"
#include "frame/views/OnlineViews.h"

namespace game {

namespace {

// Keeps the list's order, which callers rely on when they take front() as a week's first song.
// Entries must not be null, since each is dereferenced.
template <typename Pred>
std::vector<SongPtr> Filter(const std::vector<SongPtr>& list, Pred pred) {
  std::vector<SongPtr> out;
  std::copy_if(list.begin(), list.end(), std::back_inserter(out), [&](const SongPtr& s) { return pred(*s); });
  return out;
}

}  // namespace

// Looks in the current mode's list, so a song the mode filters out gives null, without a log line.
SongPtr LevelController::GetSong(std::string_view id) const {
  const auto it = std::find_if(listSong.begin(), listSong.end(), [&](const SongPtr& s) { return s->id == id; });
  return it == listSong.end() ? nullptr : *it;
}

SongPtr LevelController::GetNextSong() const {
  // Tested before the cast to an unsigned type; index -1 would otherwise come out as "next is 0".
  if (currentSongId < 0) return nullptr;
  const auto next = static_cast<std::size_t>(currentSongId) + 1;
  return next < listSong.size() ? listSong[next] : nullptr;
}

std::vector<SongPtr> LevelController::GetWeekSong(std::string_view weekId) const {
  return Filter(listSong, [&](const Song& s) { return s.weekId == weekId; });
}

// The mode argument, not gameMode, decides whether songs without a voice track are left out.
std::vector<SongPtr> LevelController::GetWeekSong(int week, GameMode mode) const {
  const bool needsVocal = mode == GameMode::CharacterTestV2;
  return Filter(listSong, [&](const Song& s) { return s.week == week && (!needsVocal || s.hasVocal); });
}

std::vector<SongPtr> LevelController::GetWeekSong(std::string_view weekId, GameMode) const { return GetWeekSong(weekId); }

// Takes the last song's week as the highest, so it depends on listSong being in week order. A last
// week of 7 with maxWeekShown 5 gives 5.
int LevelController::GetMaxWeekLocal() const {
  if (listSong.empty()) return 0;
  return std::min(listSong.back()->week, GameConfig::maxWeekShown);
}

// With 5 local weeks and 3 banners this is 8; week 6 is then banner record 6 - 5 - 1 = 0.
int LevelController::GetMaxWeek() const { return GetMaxWeekLocal() + static_cast<int>(BannerAds::listWeekBanner.size()); }

// Banner weeks come after the last local week; the first of them is record 0.
int LevelController::GetWeekBannerIndex() const { return currentWeek - GetMaxWeekLocal() - 1; }

// Each week is named after the singer of its first song in the list. Weeks without songs are
// skipped, so a position in the result need not equal the week number.
std::vector<std::string> LevelController::GetListWeekName() const {
  std::vector<std::string> names;
  const int last = GetMaxWeekLocal();
  for (int week = 0; week < last; ++week) {
    const auto it = std::find_if(listSong.begin(), listSong.end(), [&](const SongPtr& s) { return s->week == week; });
    if (it != listSong.end()) names.push_back((*it)->singer);
  }
  return names;
}

}  // namespace game
