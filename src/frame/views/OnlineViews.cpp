/*
 * Holds the installed boards in one process-wide list and finds them by mode with a linear search.
 */
#include "frame/views/OnlineViews.h"

namespace game {
namespace {

std::vector<std::shared_ptr<ILeaderboardSource>>& Boards() {
  static std::vector<std::shared_ptr<ILeaderboardSource>> boards;
  return boards;
}

}  // namespace

std::shared_ptr<ILeaderboardSource> LeaderboardRegistry::GetGameModeLeaderboard(GameMode mode) {
  // Null entries are skipped, and the fallback below means callers never receive a null source.
  for (const auto& board : Boards())
    if (board && board->GameMode() == mode) return board;
  return std::make_shared<EmptyLeaderboardSource>();
}

void LeaderboardRegistry::Install(std::vector<std::shared_ptr<ILeaderboardSource>> boards) {
  Boards() = std::move(boards);
}

}  // namespace game
