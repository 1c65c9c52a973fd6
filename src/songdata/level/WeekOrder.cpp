/*
 * Ordered walks the catalogue once per accepted digit and once more for the weeks left over, so
 * songs of one week keep their catalogue order; Renumber then writes the new numbers through the
 * song pointers.
 */
#include "songdata/level/WeekOrder.h"

#include <set>
#include <string>

namespace game {

std::vector<SongPtr> WeekOrder::Ordered(const std::vector<SongPtr>& catalogue, long long digits) {
  std::vector<SongPtr> out;
  out.reserve(catalogue.size());
  std::set<int> placed;
  for (const char c : std::to_string(digits)) {
    if (c < '0' || c > '9') continue;
    const int week = c - '0' - 1;
    // For 313, the weeks are 2 and 0; the second 3 fails to insert.
    if (!placed.insert(week).second) continue;
    for (const SongPtr& s : catalogue)
      if (s->authoredWeek() == week) out.push_back(s);
  }
  for (const SongPtr& s : catalogue)
    if (!placed.count(s->authoredWeek())) out.push_back(s);
  return out;
}

void WeekOrder::Renumber(const std::vector<SongPtr>& ordered) {
  int counter = 0;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    // Authored weeks 2, 2, 0, 1 are numbered 0, 0, 1, 2.
    if (i > 0 && ordered[i]->authoredWeek() != ordered[i - 1]->authoredWeek()) ++counter;
    ordered[i]->week = counter;
  }
}

}  // namespace game
