// The step both physics worlds end with: compare this step's overlapping pairs with the last
// step's, remember the new set, then report the pairs that separated and then those that met.
#pragma once

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// The overlapping pairs among `entries` (each with a collider `c` and its `body`), keyed by
/// the colliders' handle ids. Only triggers and colliders on bodies report, so pairs start from
/// those (a scene full of resting colliders costs little); parts of one body never pair; each
/// pair is found once. `overlaps(a, b)` tests two entries.
template <typename PairKey, typename Pair, typename Entry, typename Overlaps>
std::map<PairKey, Pair> FindOverlappingPairs(const std::vector<Entry>& entries, Overlaps&& overlaps) {
  std::vector<bool> reports(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) reports[i] = entries[i].c->isTrigger || entries[i].body;
  std::map<PairKey, Pair> pairs;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!reports[i]) continue;
    for (std::size_t j = 0; j < entries.size(); ++j) {
      if (j == i || (reports[j] && j < i)) continue;  // two resting colliders never report
      const Entry& a = entries[std::min(i, j)];
      const Entry& b = entries[std::max(i, j)];
      if (a.body && a.body == b.body) continue;
      if (!overlaps(a, b)) continue;
      HandleId ka = a.c->handleId(), kb = b.c->handleId();
      if (std::tie(kb.index, kb.generation) < std::tie(ka.index, ka.generation)) std::swap(ka, kb);
      pairs[{ka, kb}] = {a.c, b.c, a.c->isTrigger || b.c->isTrigger};
    }
  }
  return pairs;
}

/// `notify(pair, entered)` runs for every pair that left (false) and then every pair that
/// came (true). Reports come after `overlapping` is updated, so listeners may query it.
template <typename PairMap, typename Notify>
void ApplyPairChanges(PairMap& overlapping, PairMap now, Notify&& notify) {
  using Pair = typename PairMap::mapped_type;
  std::vector<Pair> exits, enters;
  for (const auto& [key, pair] : overlapping)
    if (!now.count(key)) exits.push_back(pair);
  for (const auto& [key, pair] : now)
    if (!overlapping.count(key)) enters.push_back(pair);
  overlapping = std::move(now);
  for (const Pair& p : exits) notify(p, false);
  for (const Pair& p : enters) notify(p, true);
}

}  // namespace engine
