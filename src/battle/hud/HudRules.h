// The battle HUD's rules that need no scene: the information line, the choice between the two
// revive panels and the time bar's reading. The HUD component feeds them the live values.
// Pure functions; any thread.
#pragma once

#include <string>

namespace game {

/// What the information line shows.
struct ScoreInfo {
  /// The run's earlier songs plus this play (the level state's currentScore + the score).
  int score = 0;
  int misses = 0;
  float accuracy = 0;
  float speedRate = 1;
  std::string singer;
  std::string songName;
};

/// "<singer> | <song> | Speed:x<speed, one decimal at most>\n Score:<grouped> | Misses:<n> |
/// Accuracy:<shortest form>%". The game has one locale: "," groups and "." decimals.
std::string FormatScoreInfo(const ScoreInfo& info);

/// `value` with at most one decimal, half away from zero, no trailing ".0" ("1.3", "2", "-0.5").
std::string FormatOneDecimal(float value);

/// The two revive panels of a lost song.
enum class ReplayPanel { Plain, Automatic };

struct ReplayPanelInputs {
  /// The plain panel was already shown in this run of the app.
  bool plainShownThisRun = false;
  /// Games played so far (the stored counter).
  int gamePlayCount = 0;
  /// Up to this many games played the first loss gets the plain panel ("TIMEPGFR").
  int freeReplayPlayCount = 3;
  /// Music time of the loss (seconds).
  double musicTime = 0;
  /// A loss this early in the song gets the plain panel ("TIMEPSFR").
  float freeRevivalTime = 5;
  bool rewardedInterstitialReady = false;
  /// 0 lets the automatic panel be offered ("REPLDLGTYPE").
  int replayDialogType = 1;
};

struct ReplayPanelChoice {
  ReplayPanel panel = ReplayPanel::Plain;
  /// The run's "plain panel shown" flag is set by this choice.
  bool marksShown = false;
};

ReplayPanelChoice ChooseReplayPanel(const ReplayPanelInputs& in);

/// The time bar at one moment.
struct TimeBarReading {
  /// Played share of the song, 0..1 (0 when the song has no length).
  float slider = 0;
  /// Whole seconds left, rounded up (0 when the song has no length).
  int secondsLeft = 0;
  /// Seconds played, cut to tenths.
  float elapsed = 0;
};

/// The song runs from `startTime` to `endTime` when `endTime` > 0 (never past the clip's end),
/// else to the end of the clip of `clipLength` seconds. A song of no length (an end at or
/// before the start, a clip shorter than the start) reads slider 0 and 0 seconds left.
/// Before the start the bar reads the whole length left, past the end slider 1 and 0 left.
TimeBarReading ReadTimeBar(double playTime, float startTime, float endTime, double clipLength);

}  // namespace game
