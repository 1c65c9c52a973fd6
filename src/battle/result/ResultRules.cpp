/*
 * Holds the decisions of the result screen as functions of their arguments, with no scene or saved
 * state touched: where home leads, what an unlock costs in ads, which buttons show and what the
 * text says. The callers supply the counts and store whatever comes back.
 */
#include "battle/result/ResultRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "frame/scenes/SceneNames.h"
#include "platform/text/Numbers.h"

namespace game::result {
namespace {

std::string Grouped(int n) { return platform::FormatPattern(n, "{0:#,###0}"); }

}  // namespace

std::string GetLevelSelectSceneName(GameMode mode) {
  switch (mode) {
    case GameMode::FreePlay:
    case GameMode::FreePlayNoteUp: return std::string(scenes::SCENE_LEVEL_SELECT);
    case GameMode::GlimberFreePlay: return std::string(scenes::SCENE_LEVEL_SELECT_GLIMBER);
    case GameMode::FreePlayShottingGame: return std::string(scenes::SCENE_LEVEL_SELECT_SHOTTING_GAME);
    case GameMode::CharacterTest: return std::string(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST);
    case GameMode::TwoJamber: return std::string(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER);
    case GameMode::CharacterTestV2: return std::string(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2);
    // Modes without a song list of their own, Food among them, go home to the mode select.
    default: return std::string(scenes::SCENE_MODE_SELECT);
  }
}

bool ClearsEventIdGoingHome(GameMode mode) {
  switch (mode) {
    case GameMode::GlimberFreePlay:
    case GameMode::FreePlayShottingGame:
    case GameMode::CharacterTest:
    case GameMode::Food:
    case GameMode::CharacterTestV2: return true;
    default: return false;
  }
}

HomeTarget HomeTargetFor(GameMode mode, std::string_view eventId) {
  HomeTarget t{GetLevelSelectSceneName(mode), ClearsEventIdGoingHome(mode)};
  // A mode that clears the event id also ignores it here. Otherwise the id itself is the scene
  // name, except "note-up", which keeps the mode's own list.
  const std::string_view id = t.clearEventId ? std::string_view{} : eventId;
  if (!id.empty() && id != "note-up") t.scene = std::string(id);
  return t;
}

int AdCost(const Song& song, int defaultCost) { return song.IsOnline ? song.costAds : defaultCost; }

int AdsStillNeeded(const Song& song, int watched, int defaultCost) {
  if (song.unlock) return 0;
  // With a cost of 3 and 1 watched, 2 are left; with 5 watched the result stays 0 instead of going
  // negative.
  return std::max(0, AdCost(song, defaultCost) - watched);
}

bool IsFreePlayResultMode(GameMode mode) {
  return mode == GameMode::FreePlay || mode == GameMode::GlimberFreePlay || mode == GameMode::FreePlayShottingGame ||
         mode == GameMode::FreePlayNoteUp;
}

// Note-up shares the key mode of free play, so both look up a song's unlock under the same mode.
GameMode SongUnlockKeyMode(GameMode mode) { return mode == GameMode::FreePlayNoteUp ? GameMode::FreePlay : mode; }

ResultButtons ResultButtonsFor(const ButtonInput& in) {
  ResultButtons b;
  // Outside free play nothing is locked behind ads: a win offers only next, a loss only home and
  // replay.
  if (!IsFreePlayResultMode(in.mode)) {
    b.home = b.replay = !in.win;
    b.next = in.win;
    return b;
  }
  b.home = true;
  b.replay = in.currentUnlocked;
  b.unlockAndReplay = !in.currentUnlocked;
  if (b.unlockAndReplay) b.adsCurrentText = "x" + std::to_string(in.adsCurrent);
  // A loss shows neither next button. On a win, any state but Locked gives the plain one; a locked
  // next song with adsNext 2 gives unlockAndNext with "x2".
  if (in.win) {
    b.unlockAndNext = in.next == NextSongState::Locked;
    b.next = !b.unlockAndNext;
    if (b.unlockAndNext) b.adsNextText = "x" + std::to_string(in.adsNext);
  }
  return b;
}

// Each line after the first brings its own leading newline, so the lines can be joined without a
// separator. The " - " between items is where ItemListText may break.
std::vector<std::string> ResultLines(const ResultNumbers& n) {
  std::vector<std::string> lines;
  lines.push_back(n.singer + " - " + n.songName + " - " + std::string(ToString(n.difficulty)));
  lines.push_back("\nScore:" + Grouped(n.score) + " - <color=#FBEF73>High score: " + Grouped(n.highScore) +
                  "</color>");
  // Labels and fields differ in name: `perfect` fills Sick, `cool` fills Bad, and `bad` fills the
  // count after it.
  lines.push_back(fmt::format("\n<color=#43FFED>Sick:{}</color> - <color=#44FF46>Good:{}</color> - Bad:{} - "
                              "<color=#B3B3B3>Shit:{}</color> - <color=#FF5F5F>Misses:{}</color> - Accuracy:{}%",
                              n.perfect, n.good, n.cool, n.bad, n.miss, platform::FormatInvariant(n.accuracy)));
  if (n.topPercent < kTopLineBelow)
    lines.push_back(fmt::format("\n<color=#4BCEFF>Top {}% player</color>", n.topPercent));
  return lines;
}

std::string OutcomeWord(bool win) {
  return win ? "<color=#FBEF73>VICTORY</color>" : "<color=#FF1300>LOSE</color>";
}

AdWatched AfterRewardedAd(int cost, int watchedBefore) {
  // At cost 3 with 2 watched before, this gives 3 watched and true; with 1 before, 2 and false.
  return {watchedBefore + 1, cost - watchedBefore - 1 <= 0};
}

}  // namespace game::result
