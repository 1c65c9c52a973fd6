/*
 * Holds the food mode's calculations as functions that take their inputs as arguments, with
 * FoodSongPool the one piece that keeps state between calls. Random choices come in through
 * `pick`, whose result is clamped to the list, so a bad index cannot read outside it.
 */
#include "modes/variants/food/FoodRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/hud/HudRules.h"
#include "battle/music/MusicController.h"
#include "engine/core/Log.h"
#include "frame/util/TextUtils.h"
#include "frame/views/characters/Character.h"

namespace game {
namespace {

float ColorDistance(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

}  // namespace

int FoodHealth(int difficulty, float speedRate, int levelOffset) {
  // Truncation drops the fraction: difficulty 2 at speed 1.8 with offset 0 gives 2 + 1 + 0 = 3. A
  // NaN or infinite rate counts as 0, as converting it to int would be undefined.
  const int wholeRate = std::isfinite(speedRate) ? static_cast<int>(std::trunc(speedRate)) : 0;
  return difficulty + wholeRate + levelOffset;
}

int ClosestColor(const std::vector<engine::Color>& colors, engine::Color target) {
  if (colors.empty()) return -1;
  float smallest = ColorDistance(colors.front(), target);
  for (const engine::Color& c : colors) smallest = std::min(smallest, ColorDistance(c, target));
  engine::Debug().debug("ClosestColor {} target RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}) colordiff {}", colors.size(),
                        target.r, target.g, target.b, target.a, smallest);
  // The second pass repeats the same calculation, so comparing floats for equality finds the
  // minimum again, and the lowest index wins a tie. The final 0 is left for NaN distances, which
  // equal nothing.
  for (std::size_t i = 0; i < colors.size(); ++i)
    if (ColorDistance(colors[i], target) == smallest) return static_cast<int>(i);
  return 0;
}

std::optional<Food> GetFood(const std::vector<Food>& foods, const Character* opponent,
                            const std::function<int(int)>& pick) {
  if (!opponent || foods.empty()) return std::nullopt;
  if (opponent->isCustomHealthBarColor) {
    std::vector<engine::Color> colors;
    colors.reserve(foods.size());
    for (const Food& f : foods) colors.push_back(f.color);
    // The list was checked for being empty above, so ClosestColor cannot return -1 here.
    return foods[static_cast<std::size_t>(ClosestColor(colors, opponent->healthBarColor))];
  }
  const int n = static_cast<int>(foods.size());
  return foods[static_cast<std::size_t>(std::clamp(pick(n), 0, n - 1))];
}

float HealthAfterMeal(float current, int foodHealth, float maxHealth) {
  return std::min(current + static_cast<float>(foodHealth), maxHealth);
}

void FoodSongPool::Refill() {
  songs_.clear();
  for (const SongPtr& s : catalogue_ ? catalogue_() : std::vector<SongPtr>{})
    if (s && !s->IsOnline) songs_.push_back(s);
}

SongPtr FoodSongPool::Pick(const std::function<int(int)>& pick) {
  if (songs_.empty()) Refill();
  if (songs_.empty()) return nullptr;
  const int n = static_cast<int>(songs_.size());
  const auto at = songs_.begin() + std::clamp(pick(n), 0, n - 1);
  // The pool shares its songs with the catalogue by pointer; the copy lets a plate change its song
  // without touching the catalogue's. It is made before the erase, which invalidates `at`.
  SongPtr copy = std::make_shared<Song>(**at);
  songs_.erase(at);
  return copy;
}

double LatestWindowStart(double length, double window) { return std::max(0.0, length - window); }

SongWindow PickSongWindow(const MusicController& music, double length, double window, double randomStart) {
  constexpr int kAny = 0, kOpponent = 1, kPlayer = 2;
  SongWindow w{randomStart, 0};
  // Example with length 120, window 30 and randomStart 40: a player note at 41 followed by an
  // opponent note at 44 moves the start to 44. The end becomes 74, then 76 if the next change of
  // turn is there.
  if (const BoxBaseData* player = music.GetNoteByTime(w.start, kPlayer))
    if (const BoxBaseData* opponent = music.GetNoteByTime(player->start_time, kOpponent)) w.start = opponent->start_time;
  w.end = w.start + window;
  if (const BoxBaseData* turn = music.GetNextNoteSwap(w.end, kAny)) w.end = turn->start_time;
  // Moving the start can push the end past the clip: a start moved from 90 to 95 in a 120 s song
  // ends at 120, not 125, and the window is 25 s long.
  w.end = std::min(w.end, length);
  return w;
}

std::string FoodInfoLine(const std::string& songName, float speedRate, int score, int misses, float accuracy) {
  return fmt::format("{} | Speed:x{}\n Score:{} | Misses:{} | Accuracy:{}%", songName, FormatOneDecimal(speedRate),
                     TextUtils::FormatNumber(score), misses, accuracy);
}

std::string FoodDiskLine(int eaten, int best) {
  return fmt::format("\nDisk:{} - <color=#FBEF73>Best : {}</color>", eaten, TextUtils::FormatNumber(best));
}

std::string FoodScoreLine(int score, int best) {
  return "\nScore:" + TextUtils::FormatNumber(score) + " - <color=#FBEF73>High score: " + TextUtils::FormatNumber(best) +
         "</color>";
}

}  // namespace game
