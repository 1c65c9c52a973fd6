/*
 * Picks a round's word by weight and prepares its letters, using only the arguments and the random
 * source passed in.
 */
#include "modes/variants/wordgame/TextGameTextList.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

TextGameDraw DrawText(const std::vector<TextGameTextList>& groups, int limit, engine::Random& random) {
  std::vector<const TextGameTextList*> fitting;
  float total = 0;
  for (const TextGameTextList& g : groups) {
    if (g.time > static_cast<float>(limit)) continue;
    fitting.push_back(&g);
    total += std::max(0.0f, g.percent);
  }
  const TextGameDraw fallback{kFallbackWord, kFallbackSeconds};
  if (fitting.empty()) return fallback;
  float r = random.Range(0.0f, total);
  for (const TextGameTextList* g : fitting) {
    const float weight = std::max(0.0f, g->percent);
    // With weights 3 and 1 and r = 3.5, the first group fails, r becomes 0.5, and the second group
    // is taken.
    if (r < weight) {
      if (g->listText.empty()) return fallback;
      // The upper bound is exclusive, so the empty list has to be ruled out first.
      const int pick = random.Range(0, static_cast<int>(g->listText.size()));
      return {g->listText[static_cast<std::size_t>(pick)], static_cast<int>(g->time)};
    }
    r -= weight;
  }
  return fallback;
}

std::string PlayableWord(const std::string& word, std::size_t slots) {
  std::string out;
  for (char c : word)
    if (c != ' ') out += c;
  if (out.size() > slots) out.resize(slots);
  return out;
}

// Letters are taken by position, not by value, so a doubled letter comes out twice.
std::string ShuffleLetters(const std::string& word, engine::Random& random) {
  std::string pool = word, out;
  while (!pool.empty()) {
    const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())));
    out += pool[at];
    pool.erase(at, 1);
  }
  return out;
}

}  // namespace game
