// LeaderboardTable: what the leaderboard service keeps and answers, for the game's offline
// stand-in and the tests' loopback server alike. Rows are kept per package and mode, one per
// player id (the player's best score, under the name of their latest post), and every answer
// lists the top 100 of the asked board, best first.
//  - GET "/" with the query gameModeName and gamePackageId (os and deviceId are accepted and
//    not needed): {"gameMode", "topPlayers"}.
//  - POST "/player" with {"gameModeName", "gameMode", "player": {"name", "playerId",
//    "gamePackageId"}, "score"}: the row is kept, then the same answer.
// A request that is not one of these gets 404, a bad query or body 400 (nothing kept), both
// with {"success": false, "error"}. Names are kept to 40 letters. Not thread-safe: the test
// server's routes lock around it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/HttpTypes.h"

namespace game {

class LeaderboardTable {
 public:
  struct Row {
    std::string name;
    std::string playerId;
    std::string gamePackageId;
    std::string gameModeName;
    int gameMode = 0;
    int score = 0;
  };
  struct Answer {
    long status = 200;
    nlohmann::json body;
  };

  static constexpr std::size_t kTopRows = 100;
  static constexpr std::size_t kMaxNameLetters = 40;

  Answer Handle(std::string_view method, std::string_view path, const platform::QueryParams& query,
                const std::string& body);

  /// Keeps `row` (the player's best; the latest name). False (nothing kept) for a row
  /// without a player id, package or mode name, or with a negative score.
  bool Keep(Row row);
  /// The top rows of one board, best first (equal scores: the earlier first).
  std::vector<Row> Top(std::string_view package, std::string_view modeName) const;
  std::size_t size() const { return rows_.size(); }

  /// Every row, for the stand-in's file: {"rows": [...]}.
  nlohmann::json ToJson() const;
  /// Rows read back from ToJson's form; false (and an empty table) when it is not that form.
  bool FromJson(const nlohmann::json& json);

  /// `count` made-up players on each of `modes` of `package`, scores falling with rank.
  void Seed(int count, const std::string& package, const std::vector<std::pair<std::string, int>>& modes);

 private:
  static Answer Refuse(long status, std::string_view why);
  Answer Board(std::string_view package, std::string_view modeName, int mode) const;

  std::vector<Row> rows_;  // in arrival order
};

}  // namespace game
