// TwoJamberHealthBar: the health bar of the two-player battle. Nobody loses on health, so every
// health change of the battle does nothing (Decrease, Increase, UpdateBar) and the bar never
// reports an empty bar. It shows the share of the two scores instead: UpdateBar(match) moves
// the border to first / (first + second) (the middle while the total is below 1), gives the
// player's character its defeated icon at a share of 0.25 or less and the opponent its own at
// 0.75 or more, and writes both scores.
//
// Four texts go with it: each part's score and multiplier. The scene lays the player part's
// texts out for the person at the top (turned half a turn) and the opponent part's for the
// person at the bottom. When player 1 (the bottom) takes the player part, the bar starts
// flipped upside down (its y scale mirrored: what was above the bar is below it) and each text
// turns half a turn more, so each person still reads their own part.
// Main thread only.
#pragma once

#include "battle/health/HealthBar.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class ITwoPlayerMatch;

class TwoJamberHealthBar : public HealthBar {
 public:
  engine::Handle<engine::ui::Text> txtOpponentHealth{};
  engine::Handle<engine::ui::Text> txtPlayerHealth{};
  engine::Handle<engine::ui::Text> txtOpponentScoreRatio{};
  engine::Handle<engine::ui::Text> txtPlayerScoreRatio{};

  void Decrease(float /*amount*/) override {}
  void Increase(float /*count*/) override {}
  void UpdateBar() override {}
  void Decrease(float /*amount*/, float /*floor*/) override {}

  /// Both scores 0; flipped when the level state's isSelectPlayer1 is set.
  void Start() override;

  /// The first counter's share of the two scores (0.5 while they add up to less than 1).
  static float ScoreShare(int first, int second);
  /// Fill to 1 - share, slider to the share (0.5 s each), the icons, then the scores.
  void UpdateBar(const ITwoPlayerMatch& match);
  /// "Score x" + each part's multiplier.
  void UpdateScoreRatioText(float playerRatio, float opponentRatio);
  void UpdateHealthText(int playerScore, int opponentScore);
  /// Whether Start flipped the bar.
  bool isFlipped() const { return flipped_; }

 private:
  void Flip();

  engine::TweenHandle fill_{};
  engine::TweenHandle slider_{};
  bool flipped_ = false;
};

}  // namespace game
