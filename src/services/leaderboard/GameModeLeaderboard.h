// GameModeLeaderboard: the online board of one game mode. It caches the board's rows for the
// run (best first, at most 100), serves loads from that cache once it holds rows, and posts
// a score only when it is worth it: above the best this device has posted for the mode (the
// int preference "Leaderboard" + the mode's name, written only after a post succeeded, so a
// failed post is sent again next time) and, once rows are cached, good enough to enter them.
//
// Requests in flight are shared: a load asked for while one runs waits for its answer, and
// a post not above the one in flight sends nothing. Every row list a reply brings replaces
// the cache; a failure leaves the cache and the best-score key as they were.
//
// The four boards differ only in their mode. Requests go through the hub's leaderboard
// client unless a client is given (tests). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/views/OnlineViews.h"

namespace game {

class LeaderboardApiClient;

class GameModeLeaderboard : public ILeaderboardSource {
 public:
  static constexpr std::size_t kMaxRows = 100;

  /// `client` must outlive the board; null: the hub's client.
  explicit GameModeLeaderboard(LeaderboardApiClient* client = nullptr);

  LeaderboardRows Players() const override;
  /// 0 with fewer than kMaxRows rows, else the lowest score among them.
  int MinimumScore() const;
  /// score >= 1 on an empty board, else above MinimumScore.
  bool IsQualifying(int score) const;
  /// "Leaderboard" + the mode's name: the last score posted with success.
  std::string BestScoreKey() const;

  void LoadLeaderboard(std::function<void(const LeaderboardRows&)> onLoaded, std::function<void()> onFailed) override;
  void PostScore(int score, std::function<void(const LeaderboardRows&)> onPosted,
                 std::function<void()> onFailed) override;

  /// Rows best first (equal scores in the order received), cut to kMaxRows.
  static LeaderboardRows Ranked(LeaderboardRows rows);

 private:
  struct Waiter {
    std::function<void(const LeaderboardRows&)> onLoaded;
    std::function<void()> onFailed;
  };
  struct State {
    LeaderboardRows players;
    bool loading = false;
    std::vector<Waiter> waiters;
    int posting = 0;  // the highest score in flight; 0: none
  };
  LeaderboardApiClient* Client() const;

  LeaderboardApiClient* client_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A board of one fixed mode.
template <game::GameMode M>
class LeaderboardOfMode final : public GameModeLeaderboard {
 public:
  using GameModeLeaderboard::GameModeLeaderboard;
  game::GameMode GameMode() const override { return M; }
};
using FreePlayLeaderboard = LeaderboardOfMode<GameMode::FreePlay>;
using StoryModeLeaderboard = LeaderboardOfMode<GameMode::StoryMode>;
using GlimberFreePlayLeaderboard = LeaderboardOfMode<GameMode::GlimberFreePlay>;
using NoteUpFreePlayLeaderboard = LeaderboardOfMode<GameMode::FreePlayNoteUp>;

/// The boards of the run, in the order the registry looks them up: story, free play,
/// note-up free play, bounce free play.
std::vector<std::shared_ptr<ILeaderboardSource>> MakeGameModeLeaderboards(LeaderboardApiClient* client = nullptr);

}  // namespace game
