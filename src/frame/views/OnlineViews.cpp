#include "frame/views/OnlineViews.h"

namespace game {
namespace {

class EmptyBoard final : public ILeaderboardSource {
 public:
  std::vector<LeaderboardPlayer> Players() const override { return {}; }
  void PostScore(int, std::function<void()>, std::function<void()> onFail) override {
    if (onFail) onFail();  // nowhere to post to
  }
};

}  // namespace

std::shared_ptr<ILeaderboardSource> LeaderboardRegistry::GetGameModeLeaderboard(GameMode) {
  static const auto empty = std::make_shared<EmptyBoard>();
  return empty;
}

}  // namespace game
