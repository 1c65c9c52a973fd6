// The food mode's rules that need no scene: the health a food gives, the food matched to an
// opponent, the song pool the plates draw from, the 30-second window of a song and the texts
// of the information line and the result. FoodGameController, FoodMusicController and the
// result panel call these; the tests call them directly.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "frame/views/Song.h"
#include "modes/variants/food/Food.h"

namespace game {

class Character;
class MusicController;

/// difficulty (0 easy .. 2 hard) + the whole part of the speed rate + the level offset.
int FoodHealth(int difficulty, float speedRate, int levelOffset);

/// Index of the first colour nearest to `target` by red, green and blue (alpha ignored);
/// -1 for an empty list. Logs "ClosestColor <count> target <target> colordiff <distance>".
int ClosestColor(const std::vector<engine::Color>& colors, engine::Color target);

/// The food for a song whose opponent is `opponent`: none without an opponent or foods; the
/// food whose colour is closest to a custom health-bar colour; else one at random (`pick`
/// gets the list size and returns an index below it).
std::optional<Food> GetFood(const std::vector<Food>& foods, const Character* opponent,
                            const std::function<int(int)>& pick);

/// The health after a meal: the food's health added, never past the bar's maximum.
float HealthAfterMeal(float current, int foodHealth, float maxHealth);

/// The songs not yet given to a plate. Refilled from the catalogue's offline songs only
/// when it runs empty, so no song comes twice before every other one came once.
class FoodSongPool {
 public:
  /// `catalogue` gives the songs to refill with (online songs are left out).
  explicit FoodSongPool(std::function<std::vector<SongPtr>()> catalogue) : catalogue_(std::move(catalogue)) {}
  /// Refills when empty, then removes one song at random (`pick` as in GetFood) and returns
  /// a copy of it; none when the catalogue has no offline song.
  SongPtr Pick(const std::function<int(int)>& pick);
  void Refill();
  std::size_t size() const { return songs_.size(); }
  const std::vector<SongPtr>& songs() const { return songs_; }

 private:
  std::function<std::vector<SongPtr>()> catalogue_;
  std::vector<SongPtr> songs_;
};

/// The part of a song a plate plays.
struct SongWindow {
  double start = 0;
  double end = 0;
};
/// `randomStart` is drawn from [0, max(0, length - window)]. It moves to the first opponent
/// note after the first player note after it (the window opens at a change of turn), when
/// both exist; the end (start + window) moves the same way from the first note of either
/// part after it to the first note of the other part after that. The end never passes
/// `length`.
SongWindow PickSongWindow(const MusicController& music, double length, double window, double randomStart);
/// The latest start PickSongWindow may be given: length - window, and 0 for a clip shorter
/// than the window.
double LatestWindowStart(double length, double window);

/// "{song} | Speed:x{speed}\n Score:{score} | Misses:{misses} | Accuracy:{accuracy}%".
std::string FoodInfoLine(const std::string& songName, float speedRate, int score, int misses, float accuracy);
/// "\nDisk:{eaten} - <color=#FBEF73>Best : {best}</color>".
std::string FoodDiskLine(int eaten, int best);
/// "\nScore:{score} - <color=#FBEF73>High score: {best}</color>".
std::string FoodScoreLine(int score, int best);

}  // namespace game
