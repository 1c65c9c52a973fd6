// RecordingBallHost: a BallHost that writes down every call as one line ("score 0.12",
// "miss 2", "sing 1 player"...) and keeps its own game state and music time. Tests read the
// lines; the developer bench logs them and counts hits and misses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modes/action/ball/world/BallHost.h"

namespace game {

class RecordingBallHost : public BallHost {
 public:
  GameState state = GameState::PLAYING;
  double musicTime = 0;
  std::vector<std::string> calls;
  int hits = 0;    // AddScore calls
  int misses = 0;  // MissPressButton calls
  int passed = 0;  // countBoxPass calls
  /// Called with each line as it is written (the bench logs them).
  std::function<void(const std::string&)> onCall;

  GameState gameState() const override { return state; }
  double MusicTime() const override { return musicTime; }
  void SetMusicTime(double seconds) override;
  void AddScore(float distance) override;
  void MissPressButton(int lane, bool downToUp) override;
  void PlayCharacterSing(int lane, bool player) override;
  void PlayCharacterSingLongStart(int lane, bool player) override;
  void PlayCharacterSingLongEnd(int lane, bool player) override;
  void PlayCharacterMiss(int lane, bool player) override;
  void OnBoxTriggerPrefectLine(const GlimberNoteData& note) override;
  void IncreaseHealth(float amount) override;
  void TruePressButton(bool opponent) override;
  void countBoxPass(bool passed) override;

  void Clear();

 private:
  void Write(std::string line);
};

}  // namespace game
