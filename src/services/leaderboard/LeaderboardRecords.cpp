/*
 * Describes the request and reply structs as JSON through shape objects, each built on the first
 * call and returned by reference afterwards. The player shape is nested in the post request and
 * the row shape in the reply. Both requests take their mode through SetGameMode, which keeps the
 * number and the name in step.
 */
#include "services/leaderboard/LeaderboardRecords.h"

namespace game::leaderboard {

const platform::JsonRecord<GamePlayer>& PlayerShape() {
  static const auto shape = platform::JsonRecord<GamePlayer>()
                                .Field("name", &GamePlayer::name)
                                .Field("playerId", &GamePlayer::playerId)
                                .Field("gamePackageId", &GamePlayer::gamePackageId);
  return shape;
}

const platform::JsonRecord<LeaderboardPlayer>& RowShape() {
  using S = std::string LeaderboardPlayer::*;
  // The first three fields are inherited, so their member pointers belong to GamePlayer; the cast
  // makes them members of LeaderboardPlayer, the type this record describes.
  static const auto shape = platform::JsonRecord<LeaderboardPlayer>()
                                .Field("name", static_cast<S>(&GamePlayer::name))
                                .Field("playerId", static_cast<S>(&GamePlayer::playerId))
                                .Field("gamePackageId", static_cast<S>(&GamePlayer::gamePackageId))
                                .Field("score", &LeaderboardPlayer::score);
  return shape;
}

GetGameModeLeaderboardRequest::GetGameModeLeaderboardRequest() : ExtendedRequest(GamePlayer::ThisPlayerId()) {}

void GetGameModeLeaderboardRequest::SetGameMode(game::GameMode mode) {
  gameMode = static_cast<int>(mode);
  // GameModeLeaderboard builds its best-score key from the same ToString, so renaming a mode
  // changes both the name sent to the service and the preference that is read.
  gameModeName = std::string(ToString(mode));
}

platform::QueryParams GetGameModeLeaderboardRequest::Query() const {
  // The mode's number is left out, so the GET tells the service which board is wanted by name
  // alone.
  return {{"os", os}, {"deviceId", deviceId}, {"gamePackageId", gamePackageId}, {"gameModeName", gameModeName}};
}

const platform::JsonRecord<GetGameModeLeaderboardRequest>& GetGameModeLeaderboardRequest::Shape() {
  // ExtendedFields supplies the inherited part of the record; only the two fields added here are
  // listed.
  static const auto shape = ExtendedFields<GetGameModeLeaderboardRequest>()
                                .Field("gameModeName", &GetGameModeLeaderboardRequest::gameModeName)
                                .Field("gameMode", &GetGameModeLeaderboardRequest::gameMode);
  return shape;
}

PostGameModeScoreRequest PostGameModeScoreRequest::For(game::GameMode mode, int score) {
  PostGameModeScoreRequest r;
  // The player is held by value, so a later change to the stored player does not alter a request
  // already made.
  r.player = GamePlayer::CurrentPlayer();
  r.SetGameMode(mode);
  r.score = score;
  return r;
}

void PostGameModeScoreRequest::SetGameMode(game::GameMode mode) {
  gameMode = static_cast<int>(mode);
  gameModeName = std::string(ToString(mode));
}

const platform::JsonRecord<PostGameModeScoreRequest>& PostGameModeScoreRequest::Shape() {
  static const auto shape = platform::JsonRecord<PostGameModeScoreRequest>()
                                .Field("gameModeName", &PostGameModeScoreRequest::gameModeName)
                                .Field("gameMode", &PostGameModeScoreRequest::gameMode)
                                .Nested("player", &PostGameModeScoreRequest::player, PlayerShape())
                                .Field("score", &PostGameModeScoreRequest::score);
  return shape;
}

const platform::JsonRecord<GameModeBoardResponse>& GameModeBoardResponse::Shape() {
  // An empty list and a missing one both leave topPlayers empty; topPlayersGiven tells them apart,
  // and LeaderboardApiClient::Send rejects the missing one.
  static const auto shape = platform::JsonRecord<GameModeBoardResponse>()
                                .Field("gameMode", &GameModeBoardResponse::gameMode)
                                .NestedList("topPlayers", &GameModeBoardResponse::topPlayers, RowShape(),
                                            &GameModeBoardResponse::topPlayersGiven);
  return shape;
}

}  // namespace game::leaderboard
