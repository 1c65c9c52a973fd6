// TwoPlayerMatch: the match of one two-player song: the first counter (the chart's player
// part) and the second (the opponent part). Equal scores draw, 0 to 0 too; there is no other
// tie-break.
#pragma once

#include <memory>

#include "modes/variants/twoplayer/scoring/ITwoPlayerMatch.h"

namespace game {

class TwoPlayerMatch final : public ITwoPlayerMatch {
 public:
  TwoPlayerMatch(std::unique_ptr<IPlayerScoreCounter> first, std::unique_ptr<IPlayerScoreCounter> second);

  IPlayerScoreCounter& First() override { return *first_; }
  IPlayerScoreCounter& Second() override { return *second_; }
  const IPlayerScoreCounter& First() const override { return *first_; }
  const IPlayerScoreCounter& Second() const override { return *second_; }
  MatchResult ComputeResult() override;
  MatchResult Result() const override { return result_; }
  void AddJudgementFirst(int touched, BonusState rating) override { first_->AddJudgement(touched, rating); }
  void AddMissFirst() override { first_->AddMiss(); }
  void AddJudgementSecond(int touched, BonusState rating) override { second_->AddJudgement(touched, rating); }
  void AddMissSecond() override { second_->AddMiss(); }

 private:
  std::unique_ptr<IPlayerScoreCounter> first_;
  std::unique_ptr<IPlayerScoreCounter> second_;
  MatchResult result_ = MatchResult::Draw;
};

}  // namespace game
