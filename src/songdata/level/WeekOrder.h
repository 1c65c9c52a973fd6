// The story's week order: a list of week digits (the remote "SDWEEKSRT", 123456789 by
// default) puts the weeks it names first, in its order; every other week follows in catalogue
// order; then the weeks are numbered 0, 1, 2... along the list.
//
// The order is built from the week each song was authored with (Song::authoredWeek), never
// from `week` as an earlier run renumbered it, so the same digits give the same order however
// often it runs. Digit d names authored week d - 1: 0 names nothing, a digit naming a week
// without songs adds nothing, a digit already seen is skipped (its week is placed once), and
// any other character (a minus sign) is skipped.
#pragma once

#include <vector>

#include "frame/views/Song.h"

namespace game {

struct WeekOrder {
  /// The songs of `catalogue` in the order `digits` gives (the decimal text of the number).
  static std::vector<SongPtr> Ordered(const std::vector<SongPtr>& catalogue, long long digits);
  /// Writes `week` of every song along `ordered`: 0 for the first, one more at each change
  /// of authored week from the song before.
  static void Renumber(const std::vector<SongPtr>& ordered);
};

}  // namespace game
