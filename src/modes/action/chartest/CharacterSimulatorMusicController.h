// CharacterSimulatorMusicController: the song clock of the character test. No song audio is
// loaded: the clock is a plain counter of game seconds that runs while it plays, is stopped by
// a pause and set by the controller's early jumps. The chart cursor, the note feed and the beat
// ticks are the base's. The song ends one second after the end of its last chart note (one
// second after the start for an empty chart, logged).
// Main thread only.
#pragma once

#include "battle/music/MusicController.h"

namespace game {

class CharacterSimulatorMusicController : public MusicController {
 public:
  /// Seconds after the last note's end at which the song is over.
  static constexpr double kEndMargin = 1.0;

  double playTime = 0;
  bool isPlaying = false;
  /// The song's end on this clock (set by Init).
  double songEndTime = kEndMargin;

  /// The base's set-up, then the end time from the chart.
  void Init(const Song& song, engine::Component* owner) override;
  /// No audio: the flags set, the owner asked to start (its intro decides when play begins).
  void LoadMusic(SongPtr song) override;
  void PlayMusic() override { isPlaying = true; }
  void PauseMusic() override { isPlaying = false; }
  void SetTimePlayMusic(double time) override { playTime = time; }
  double GetCurrentTimePlay() const override { return playTime; }
  float GetTotalTimePlay() const override { return static_cast<float>(songEndTime); }
  bool CheckEndSong() override;
  /// Beat ticks on the scene clock, then the clock moves on while playing.
  void Update() override;

  /// The end of the last note of `notes` + kEndMargin; kEndMargin for none.
  static double EndTimeOf(const std::vector<BoxBaseData>& notes);
};

}  // namespace game
