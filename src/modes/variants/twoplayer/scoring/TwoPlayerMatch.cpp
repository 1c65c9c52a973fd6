/*
 * Owns both score counters and compares their scores on request; the stored outcome does not
 * follow later score changes until ComputeResult runs again.
 */
#include "modes/variants/twoplayer/scoring/TwoPlayerMatch.h"

#include <stdexcept>

namespace game {

TwoPlayerMatch::TwoPlayerMatch(std::unique_ptr<IPlayerScoreCounter> first, std::unique_ptr<IPlayerScoreCounter> second)
    : first_(std::move(first)), second_(std::move(second)) {
  // First and Second dereference these pointers unchecked.
  if (!first_ || !second_) throw std::invalid_argument("a two-player match needs both counters");
}

MatchResult TwoPlayerMatch::ComputeResult() {
  const int a = first_->Score(), b = second_->Score();
  result_ = a == b ? MatchResult::Draw : a < b ? MatchResult::SecondPlayerWin : MatchResult::FirstPlayerWin;
  return result_;
}

}  // namespace game
