// The step both physics worlds end with: compare this step's overlapping pairs with the last
// step's, remember the new set, then report the pairs that separated and then those that met.
#pragma once

#include <utility>
#include <vector>

namespace engine {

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
