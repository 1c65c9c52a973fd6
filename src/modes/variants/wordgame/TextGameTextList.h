// The word pool of the timed word game and the pure steps of a round: which word is drawn for
// a countdown limit, how it is laid out over the slots, and how its letters are shuffled over
// the buttons. All draws come from the random source passed in (the engine's seeded one in
// the game), so a seeded run always plays the same words.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace game {

/// One word group: the countdown of its words, its weight in the draw, and the words.
struct TextGameTextList {
  float time = 0;
  float percent = 0;
  std::vector<std::string> listText;
};

/// The word and its countdown (whole seconds) for one round.
struct TextGameDraw {
  std::string word;
  int timeLimit = 0;
};

/// The word played when no group is drawn.
inline constexpr const char* kFallbackWord = "HAHA";
inline constexpr int kFallbackSeconds = 12;

/// Draws r from [0, total weight] of the groups whose time fits `limit` (in list order) and
/// walks them: the first group with r < its weight gives one of its words (uniformly) and its
/// time truncated; otherwise its weight is taken off r. No fitting group, r reaching the total,
/// or a drawn group without words gives the fallback. Negative weights count as 0.
TextGameDraw DrawText(const std::vector<TextGameTextList>& groups, int limit, engine::Random& random);

/// The word without spaces, cut to its first `slots` letters.
std::string PlayableWord(const std::string& word, std::size_t slots);

/// The letters of `word` in a new order: each step takes one at a uniformly random position
/// out of the remaining ones.
std::string ShuffleLetters(const std::string& word, engine::Random& random);

}  // namespace game
