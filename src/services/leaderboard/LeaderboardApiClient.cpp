/*
 * Turns the two typed requests into HTTP exchanges and runs both through one Send, which checks
 * the parsed reply before the caller sees it.
 */
#include "services/leaderboard/LeaderboardApiClient.h"

#include "engine/core/Log.h"
#include "services/web/ApplicationClient.h"

namespace game {

LeaderboardApiClient& ApplicationClient::LeaderboardClient() { return Client<LeaderboardApiClient>(); }

void LeaderboardApiClient::GetGameModeLeaderboard(const leaderboard::GetGameModeLeaderboardRequest& request,
                                                  OnBoard onSuccess, std::function<void()> onFailed) {
  Send(sender->Get(Url("/"), KeyHeaders(), request.Query()), std::move(onSuccess), std::move(onFailed));
}

void LeaderboardApiClient::PostGameModeScore(const leaderboard::PostGameModeScoreRequest& request, OnBoard onSuccess,
                                             std::function<void()> onFailed) {
  Send(sender->Post(Url("/player"), request, KeyHeaders()), std::move(onSuccess), std::move(onFailed));
}

void LeaderboardApiClient::Send(HttpExchange exchange, OnBoard onSuccess, std::function<void()> onFailed) {
  SendRequest<leaderboard::GameModeBoardResponse>(
      std::move(exchange),
      [onSuccess = std::move(onSuccess), onFailed](leaderboard::GameModeBoardResponse reply) {
        // Without this check such a reply would reach the board as an empty list, clearing its
        // cached rows and recording the score as posted.
        if (!reply.topPlayersGiven) {
          engine::Log().error("leaderboard: the reply has no \"topPlayers\" list; taken as a failure");
          if (onFailed) onFailed();
          return;
        }
        if (onSuccess) onSuccess(std::move(reply));
      },
      onFailed);
}

}  // namespace game
