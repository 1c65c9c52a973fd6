// TwoJamberHealthBar: the health bar of the two-player battle. Nobody loses on health, so every
// health change of the battle does nothing (Decrease, Increase, UpdateBar) and the bar never
// reports an empty bar. It shows the share of the two scores instead: UpdateBar(match) moves
// the border to first / (first + second) (the middle while the total is below 1), gives the
// player's character its defeated icon at a share of 0.25 or less and the opponent its own at
// 0.75 or more, and writes both scores.
// Main thread only.
#pragma once

#include "battle/health/HealthBar.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class ITwoPlayerMatch;

class TwoJamberHealthBar : public HealthBar {
 public:
  void Decrease(float /*amount*/) override {}
  void Increase(float /*count*/) override {}
  void UpdateBar() override {}
  void Decrease(float /*amount*/, float /*floor*/) override {}

  /// The first counter's share of the two scores (0.5 while they add up to less than 1).
  static float ScoreShare(int first, int second);
  void UpdateBar(const ITwoPlayerMatch& match);
  /// The parts' multipliers, kept for the score text.
  void UpdateScoreRatioText(float playerRatio, float opponentRatio);

  float playerRatio = 1;
  float opponentRatio = 1;

 private:
  engine::TweenHandle fill_{};
  engine::TweenHandle slider_{};
};

}  // namespace game
