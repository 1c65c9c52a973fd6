// The result screen's rules, free of scenes and services: which song list a mode goes back
// to, how many ads still unlock a song, which buttons fit the outcome, the lines of the
// result text and the step after a watched rewarded ad. All functions are pure and may be
// called from any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/views/GameModes.h"
#include "frame/views/Song.h"

namespace game::result {

/// The song-list scene of a mode ("LevelSelect2" for the free plays, a mode's own list for
/// the others that have one, "ModeSelect2" for every other mode).
std::string GetLevelSelectSceneName(GameMode mode);

/// The modes that leave their event id behind when going home.
bool ClearsEventIdGoingHome(GameMode mode);

struct HomeTarget {
  std::string scene;
  /// The level state's event id must be emptied before the scene loads.
  bool clearEventId = false;
};

/// Where Home goes: the mode's song list, or the event id itself when it is neither empty nor
/// "note-up" (after the clearing, so a cleared id never names the scene).
HomeTarget HomeTargetFor(GameMode mode, std::string_view eventId);

/// The ads a song costs: its own cost when it is online, else `defaultCost` (the tuning
/// value for songs that ship with the game).
int AdCost(const Song& song, int defaultCost);
/// Ads still to watch before the song unlocks: 0 for a song that is unlocked by itself, else
/// the cost less the ads already watched (never below 0).
int AdsStillNeeded(const Song& song, int watched, int defaultCost);

/// The modes whose result offers unlocking songs by ads.
bool IsFreePlayResultMode(GameMode mode);

/// The mode whose keys hold a song's unlock and ad count for a result of `mode`: FreePlay for
/// FreePlayNoteUp (the free-play cell unlocks a song for both directions under FreePlay's
/// keys), else `mode` itself. High scores stay under the mode's own keys.
GameMode SongUnlockKeyMode(GameMode mode);

enum class NextSongState { Missing, Locked, Unlocked };

struct ResultButtons {
  bool home = false;
  bool replay = false;
  bool unlockAndReplay = false;
  bool next = false;
  bool unlockAndNext = false;
  /// Texts of the ad counters ("x" + ads still needed); empty when their button is hidden.
  std::string adsCurrentText;
  std::string adsNextText;
};

struct ButtonInput {
  GameMode mode = GameMode::FreePlay;
  bool win = false;
  bool currentUnlocked = true;
  int adsCurrent = 0;
  NextSongState next = NextSongState::Missing;
  int adsNext = 0;
};

/// The buttons of the result panel for a mode and an outcome.
ResultButtons ResultButtonsFor(const ButtonInput& in);

/// What the result text shows.
struct ResultNumbers {
  std::string singer;
  std::string songName;
  DifficultMode difficulty = DifficultMode::normal;
  int score = 0;
  int highScore = 0;
  int perfect = 0;
  int good = 0;
  int cool = 0;
  int bad = 0;
  int miss = 0;
  float accuracy = 0;
  int topPercent = 100;
};

/// The highest top percent that still earns its line.
inline constexpr int kTopLineBelow = 91;

/// The lines appended one by one: info, score, counts, and the top line when the top
/// percent is below 91. Every line after the first starts with a line break.
std::vector<std::string> ResultLines(const ResultNumbers& n);

/// The outcome word with its colour tag: VICTORY or LOSE.
std::string OutcomeWord(bool win);

inline constexpr const char* kUnlockSuccessToast = "Unlock song success!";
inline constexpr const char* kNoAdsToast = "No ads! Please try again later!";

struct AdWatched {
  int watched = 0;    ///< ads watched for the song, this one included
  bool unlock = false;  ///< the song is paid for now
};

/// The step after a successful rewarded ad for a song of this cost.
AdWatched AfterRewardedAd(int cost, int watchedBefore);

}  // namespace game::result
