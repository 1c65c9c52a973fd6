// PlaySession: the record of one song play, read by achievements, challenges and the result
// screens. A new record has succeeded true and no pressed lanes.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "frame/views/GameModes.h"

namespace game {

class PlaySession {
 public:
  PlaySession() = default;
  PlaySession(std::string songId_, int week_, std::string weekId_, DifficultMode difficulty_)
      : difficulty(difficulty_), week(week_), weekId(std::move(weekId_)), songId(std::move(songId_)) {}
  virtual ~PlaySession() = default;

  int score = 0;
  int perfectCount = 0;
  int goodCount = 0;
  int coolCount = 0;
  int missCount = 0;
  int rating = 0;
  std::chrono::system_clock::time_point date{};
  DifficultMode difficulty = DifficultMode::easy;
  int week = 0;
  std::string weekId;
  GameMode gameMode = GameMode::FreePlay;
  bool clearWeek = false;
  bool tryWeek = false;
  std::string songId;
  float accuracy = 0;
  bool succeeded = true;
  std::vector<int> pressedLanes;
  /// A new UUID text per play (made with the record by the game controller); every clone of
  /// the record keeps it, so activities tell the play they belong to. Empty in a bare record.
  std::string playId;

  /// Records a pressed lane once.
  void OnPressedLane(int lane);
  int PressedLaneCount() const { return static_cast<int>(pressedLanes.size()); }
  /// The mode of the play; a two-player record answers its own.
  virtual GameMode GetGameMode() const { return gameMode; }
  void SetGameMode(GameMode mode) { gameMode = mode; }
  /// "accuracy: 0.9, miss 1, rating 3, date ..., difficulty hard, ..." for the log.
  std::string ToString() const;
  /// A copy of the whole record, of its own class: what leaves the game controller (on the
  /// bus, in the result hand-over) is a clone, so later writes never reach it. Every subclass
  /// overrides this.
  virtual std::shared_ptr<PlaySession> Clone() const { return std::make_shared<PlaySession>(*this); }
};

/// The record of a two-player song: the base record whose mode always reads TwoJamber,
/// whatever mode was stored. Achievements tell two-player plays apart by this class.
class TwoPlayerPlaySession final : public PlaySession {
 public:
  using PlaySession::PlaySession;
  GameMode GetGameMode() const override { return GameMode::TwoJamber; }
  std::shared_ptr<PlaySession> Clone() const override { return std::make_shared<TwoPlayerPlaySession>(*this); }
};

/// What the frame knows of a two-player match: it is handed from the two-player battle to its
/// result screen (DataTransaction::twoJamberGamePlay); the two-player mode's ITwoPlayerMatch
/// derives from it.
class TwoPlayerMatchView {
 public:
  virtual ~TwoPlayerMatchView() = default;
};

}  // namespace game
