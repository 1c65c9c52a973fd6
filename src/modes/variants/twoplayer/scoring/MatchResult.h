// MatchResult: how a two-player song ended, decided by the two counters' scores alone.
#pragma once

namespace game {

enum class MatchResult { Draw = 0, FirstPlayerWin = 1, SecondPlayerWin = 2 };

}  // namespace game
