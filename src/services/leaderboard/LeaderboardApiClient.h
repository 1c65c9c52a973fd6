// LeaderboardApiClient: the web client of the leaderboard service (build settings
// "leaderboard.baseUrl" and "leaderboard.accessKey", the key going only in header
// "cloudToken"), reached as ApplicationClient::Instance().LeaderboardClient().
//  - GetGameModeLeaderboard: GET base + "/" with the request as its query.
//  - PostGameModeScore: POST base + "/player" with the request as its JSON body.
// Each ends with one callback as ApiClientBase::SendRequest does, and more strictly: a
// success is a reply that carries a "topPlayers" list; a 2xx object without it fails
// (logged), so a refused post never passes for a posted one. Main thread only.
#pragma once

#include <functional>

#include "services/leaderboard/LeaderboardRecords.h"
#include "services/web/ApiClientBase.h"

namespace game {

class LeaderboardApiClient final : public ApiClientBase {
 public:
  explicit LeaderboardApiClient(engine::Component& host) : ApiClientBase(host, "leaderboard") {}

  using OnBoard = std::function<void(leaderboard::GameModeBoardResponse)>;

  void GetGameModeLeaderboard(const leaderboard::GetGameModeLeaderboardRequest& request, OnBoard onSuccess,
                              std::function<void()> onFailed);
  void PostGameModeScore(const leaderboard::PostGameModeScoreRequest& request, OnBoard onSuccess,
                         std::function<void()> onFailed);

 private:
  void Send(HttpExchange exchange, OnBoard onSuccess, std::function<void()> onFailed);
};

}  // namespace game
