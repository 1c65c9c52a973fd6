// ITwoPlayerMatch: the two counters of a two-player song and its outcome, as the battle and
// the result screen use it. It is the frame's TwoPlayerMatchView, so the match travels to the
// result screen in DataTransaction::twoJamberGamePlay.
#pragma once

#include "battle/notes/BonusState.h"
#include "frame/views/PlaySession.h"
#include "modes/variants/twoplayer/scoring/IPlayerScoreCounter.h"
#include "modes/variants/twoplayer/scoring/MatchResult.h"

namespace game {

class ITwoPlayerMatch : public TwoPlayerMatchView {
 public:
  virtual IPlayerScoreCounter& First() = 0;
  virtual IPlayerScoreCounter& Second() = 0;
  virtual const IPlayerScoreCounter& First() const = 0;
  virtual const IPlayerScoreCounter& Second() const = 0;
  /// Settles the outcome from the scores, stores it in Result and returns it.
  virtual MatchResult ComputeResult() = 0;
  /// Draw until ComputeResult has run.
  virtual MatchResult Result() const = 0;
  virtual void AddJudgementFirst(int touched, BonusState rating) = 0;
  virtual void AddMissFirst() = 0;
  virtual void AddJudgementSecond(int touched, BonusState rating) = 0;
  virtual void AddMissSecond() = 0;
};

}  // namespace game
