#include "battle/notes/NotePoolSizes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace game {

namespace {

// The most intervals [from, to] open at once (an interval ending where another starts counts
// as still open: pools give notes back a frame late at best).
std::size_t PeakOverlap(std::vector<std::pair<double, int>>& edges) {
  std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second > b.second;  // opens first
  });
  long open = 0, peak = 0;
  for (const auto& [at, step] : edges) {
    open += step;
    peak = std::max(peak, open);
  }
  return static_cast<std::size_t>(peak);
}

}  // namespace

NotePoolSizes PeakNotesInPlay(std::span<const BoxBaseData> notes, const NotePoolTimes& times,
                              const std::function<bool(const BoxBaseData&)>& isLong) {
  std::vector<std::pair<double, int>> shorts, longs, texts;
  for (const BoxBaseData& n : notes) {
    if (n.note_id < 0 || !std::isfinite(n.start_time) || !std::isfinite(n.length)) continue;
    const double start = n.start_time;
    const double end = start + std::max(0.0f, n.length);
    auto& list = isLong(n) ? longs : shorts;
    list.emplace_back(start - times.leadSeconds, 1);
    list.emplace_back(end + times.graceSeconds, -1);
    texts.emplace_back(start, 1);
    texts.emplace_back(start + times.textSeconds, -1);
  }
  return {PeakOverlap(shorts), PeakOverlap(longs), PeakOverlap(texts)};
}

}  // namespace game
