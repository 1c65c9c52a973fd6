/*
 * Keeps one mode's ranked rows in a state block owned by shared pointer. The reply callbacks hold
 * that pointer too, so a reply that arrives after the board is gone still has valid state to write
 * to. A load is answered from the cached rows or queued behind the one request in flight. A post
 * passes several filters before it is sent, and its reply refreshes the rows that later loads
 * read.
 */
#include "services/leaderboard/GameModeLeaderboard.h"

#include <algorithm>

#include "platform/prefs/Prefs.h"
#include "services/leaderboard/LeaderboardApiClient.h"
#include "services/web/ApplicationClient.h"

namespace game {

GameModeLeaderboard::GameModeLeaderboard(LeaderboardApiClient* client) : client_(client) {}

LeaderboardApiClient* GameModeLeaderboard::Client() const {
  if (client_) return client_;
  ApplicationClient* hub = ApplicationClient::Instance();  // null only while the game quits
  return hub ? &hub->LeaderboardClient() : nullptr;
}

LeaderboardRows GameModeLeaderboard::Ranked(LeaderboardRows rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const LeaderboardPlayer& a, const LeaderboardPlayer& b) {
    return a.score > b.score;
  });
  if (rows.size() > kMaxRows) rows.resize(kMaxRows);
  return rows;
}

LeaderboardRows GameModeLeaderboard::Players() const { return state_->players; }

int GameModeLeaderboard::MinimumScore() const {
  const LeaderboardRows& rows = state_->players;
  if (rows.size() < kMaxRows) return 0;
  return std::min_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.score < b.score; })
      ->score;
}

bool GameModeLeaderboard::IsQualifying(int score) const {
  // With 100 rows whose lowest score is 40, a score of 40 does not qualify and 41 does; with 99
  // rows, 1 is enough.
  return (score >= 1 && state_->players.empty()) || MinimumScore() < score;
}

std::string GameModeLeaderboard::BestScoreKey() const { return "Leaderboard" + std::string(ToString(GameMode())); }

void GameModeLeaderboard::LoadLeaderboard(std::function<void(const LeaderboardRows&)> onLoaded,
                                          std::function<void()> onFailed) {
  // Empty means not loaded, so a board whose reply held no rows is requested again on the next
  // load.
  if (!state_->players.empty()) {
    if (onLoaded) onLoaded(state_->players);
    return;
  }
  // Queued before the loading check, so the caller that starts the request is answered by the same
  // loop as those that join it.
  state_->waiters.push_back({std::move(onLoaded), std::move(onFailed)});
  if (state_->loading) return;
  state_->loading = true;
  leaderboard::GetGameModeLeaderboardRequest request;
  request.SetGameMode(GameMode());
  const auto answer = [state = state_](const LeaderboardRows* rows) {
    state->loading = false;
    if (rows) state->players = Ranked(*rows);
    // The flag is cleared and the list moved out before any callback runs, so a callback may call
    // LoadLeaderboard again without changing the list being walked.
    const std::vector<Waiter> waiters = std::move(state->waiters);
    state->waiters.clear();
    for (const Waiter& w : waiters) {
      if (rows && w.onLoaded) w.onLoaded(state->players);
      if (!rows && w.onFailed) w.onFailed();
    }
  };
  LeaderboardApiClient* client = Client();
  if (!client) {
    // Failing through the same path resets the loading flag and empties the queue.
    answer(nullptr);
    return;
  }
  client->GetGameModeLeaderboard(
      request, [answer](leaderboard::GameModeBoardResponse reply) { answer(&reply.topPlayers); },
      [answer] { answer(nullptr); });
}

void GameModeLeaderboard::PostScore(int score, std::function<void(const LeaderboardRows&)> onPosted,
                                    std::function<void()> onFailed) {
  const std::string key = BestScoreKey();
  // A stored best of 500 stops 500 and lets 501 through. This return and the next two call neither
  // callback.
  if (platform::Prefs().GetInt(key, 0) >= score) return;
  if (!state_->players.empty() && !IsQualifying(score)) return;
  if (state_->posting >= score) return;  // as good a score is already on its way
  LeaderboardApiClient* client = Client();
  if (!client) {
    if (onFailed) onFailed();
    return;
  }
  state_->posting = score;
  const auto done = [state = state_, score] {
    // A higher post may have taken over the mark: when 300 is answered while 500 is in flight, the
    // mark stays at 500.
    if (state->posting == score) state->posting = 0;
  };
  client->PostGameModeScore(
      leaderboard::PostGameModeScoreRequest::For(GameMode(), score),
      [state = state_, key, score, done, onPosted = std::move(onPosted)](leaderboard::GameModeBoardResponse reply) {
        done();
        state->players = Ranked(std::move(reply.topPlayers));
        // Replies can come back out of order; the maximum keeps a stored 500 when the answer for
        // 300 arrives later.
        platform::Prefs().SetInt(key, std::max(score, platform::Prefs().GetInt(key, 0)));
        if (onPosted) onPosted(state->players);
      },
      [done, onFailed = std::move(onFailed)] {
        done();
        if (onFailed) onFailed();
      });
}

std::vector<std::shared_ptr<ILeaderboardSource>> MakeGameModeLeaderboards(LeaderboardApiClient* client) {
  return {std::make_shared<StoryModeLeaderboard>(client), std::make_shared<FreePlayLeaderboard>(client),
          std::make_shared<NoteUpFreePlayLeaderboard>(client), std::make_shared<GlimberFreePlayLeaderboard>(client)};
}

}  // namespace game
