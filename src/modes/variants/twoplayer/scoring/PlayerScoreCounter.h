// PlayerScoreCounter: the score of one player of a two-player song. Every hit adds the
// rating's points times the part's multiplier (taken to the nearest integer, an exact half to
// the even one); a perfect hit earns a streak bonus of the combo so far, up to
// "perfectStreakBonusCap". Only a miss breaks the streak. `hit` counts the notes hit, less one
// per miss, so it may go below 0.
#pragma once

#include <string>

#include "modes/variants/twoplayer/scoring/IPlayerScoreCounter.h"

namespace game {

class PlayerScoreCounter final : public IPlayerScoreCounter {
 public:
  /// A new counter with a fresh id; `multiplier` is the part's share from the chart stats.
  PlayerScoreCounter(std::string name, std::string tag, int totalUnits, int noteCount, engine::SpritePtr icon,
                     float multiplier);

  const std::string& Id() const override { return id_; }
  const std::string& Name() const override { return name_; }
  const std::string& Tag() const override { return tag_; }
  engine::SpritePtr Icon() const override { return icon_; }
  int Miss() const override { return miss_; }
  int Perfect() const override { return perfect_; }
  int Good() const override { return good_; }
  int Cool() const override { return cool_; }
  int Bad() const override { return bad_; }
  int Score() const override { return score_; }
  int Combo() const override { return combo_; }
  int Hit() const { return hit_; }
  int TotalUnits() const { return totalUnits_; }
  int NoteCount() const { return noteCount_; }
  float Multiplier() const { return multiplier_; }
  /// "playerScoreBase" / total units (0 for a part without units).
  float NoteScore() const { return noteScore_; }

  void AddJudgement(int touched, BonusState rating) override;
  void AddMiss() override;
  std::string ToString() const override;

 private:
  std::string id_;
  std::string name_;
  std::string tag_;
  engine::SpritePtr icon_;
  int totalUnits_ = 0;
  int noteCount_ = 0;
  int miss_ = 0;
  int hit_ = 0;
  int perfect_ = 0;
  int good_ = 0;
  int cool_ = 0;
  int bad_ = 0;
  float noteScore_ = 0;
  int score_ = 0;
  int combo_ = 0;
  float multiplier_ = 1;
};

/// `value` to the nearest integer, an exact half to the even integer (2.5 -> 2, 7.5 -> 8).
int RoundHalfToEven(double value);

}  // namespace game
