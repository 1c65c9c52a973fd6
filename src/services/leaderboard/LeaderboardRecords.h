// The leaderboard service's request and reply records (JSON keys are the field names):
//  - GetGameModeLeaderboardRequest: deviceId, gamePackageId, os, gameModeName, gameMode; sent
//    as the query of GET base + "/" (Query(): os, deviceId, gamePackageId, gameModeName).
//    deviceId is the public player id, as on the rows other players read.
//  - PostGameModeScoreRequest: gameModeName, gameMode, player, score; the body of POST base +
//    "/player", player being this device's player as stored at the time of the post.
//  - both replies: gameMode, topPlayers (rows of name, playerId, gamePackageId, score);
//    topPlayersGiven tells a reply that carried the list from one that did not.
#pragma once

#include <string>

#include "frame/storage/GamePlayer.h"
#include "frame/views/GameModes.h"
#include "frame/views/OnlineViews.h"
#include "platform/net/HttpTypes.h"
#include "services/web/ExtendedRequest.h"

namespace game::leaderboard {

const platform::JsonRecord<GamePlayer>& PlayerShape();
const platform::JsonRecord<LeaderboardPlayer>& RowShape();

struct GetGameModeLeaderboardRequest : ExtendedRequest {
  std::string gameModeName;
  int gameMode = 0;

  /// deviceId = the public player id.
  GetGameModeLeaderboardRequest();
  /// gameMode = the mode's value, gameModeName = its name ("StoryMode").
  void SetGameMode(game::GameMode mode);
  /// The query of the GET, in the service's order.
  platform::QueryParams Query() const;

  static const platform::JsonRecord<GetGameModeLeaderboardRequest>& Shape();
};

struct PostGameModeScoreRequest {
  std::string gameModeName;
  int gameMode = 0;
  GamePlayer player;
  int score = 0;

  /// player = GamePlayer::CurrentPlayer() now.
  static PostGameModeScoreRequest For(game::GameMode mode, int score);
  void SetGameMode(game::GameMode mode);

  static const platform::JsonRecord<PostGameModeScoreRequest>& Shape();
};

/// Both replies have this form.
struct GameModeBoardResponse {
  int gameMode = 0;
  LeaderboardRows topPlayers;
  bool topPlayersGiven = false;

  static const platform::JsonRecord<GameModeBoardResponse>& Shape();
};
using GetGameModeLeaderboardResponse = GameModeBoardResponse;
using PostGameModeScoreResponse = GameModeBoardResponse;

}  // namespace game::leaderboard
