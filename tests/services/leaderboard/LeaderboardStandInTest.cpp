// The leaderboard's stand-in: the table's rules, its file in the data folder, and the game's
// client reaching it with no network.
#include "services/standin/LeaderboardStandIn.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/files/TempFolder.h"
#include "services/OnlineServices.h"
#include "services/leaderboard/GameModeLeaderboard.h"
#include "services/leaderboard/LeaderboardFixture.h"

namespace {

using game::LeaderboardTable;

nlohmann::json PostBody(const std::string& id, const std::string& name, int score,
                        const std::string& package = lbtest::kPackage, const std::string& mode = "StoryMode") {
  return {{"gameModeName", mode},
          {"gameMode", 1},
          {"player", {{"name", name}, {"playerId", id}, {"gamePackageId", package}}},
          {"score", score}};
}

TEST(LeaderboardTable, KeepsOneBestRowPerPlayerAndTheTop100PerBoard) {
  LeaderboardTable table;
  EXPECT_EQ(table.Handle("POST", "/player", {}, PostBody("p1", "Ann", 300).dump()).status, 200);
  EXPECT_EQ(table.Handle("POST", "/player", {}, PostBody("p1", "Ann B", 200).dump()).status, 200);
  auto answer = table.Handle("POST", "/player", {}, PostBody("p2", "Bo", 250).dump());
  ASSERT_EQ(answer.status, 200);
  ASSERT_EQ(answer.body["topPlayers"].size(), 2u);
  EXPECT_EQ(answer.body["topPlayers"][0]["name"], "Ann B") << "the latest name";
  EXPECT_EQ(answer.body["topPlayers"][0]["score"], 300) << "the best score";
  // Scores 0 to 119 bring the board to 122 players with Ann and Bo, so the answer has to be cut to
  // 100.
  for (int i = 0; i < 120; ++i) table.Handle("POST", "/player", {}, PostBody("q" + std::to_string(i), "Q", i).dump());
  // This row and the next score 999 and would lead the story board if the package or the mode were
  // ignored.
  table.Handle("POST", "/player", {}, PostBody("other", "O", 999, "com.other.app").dump());
  table.Handle("POST", "/player", {}, PostBody("free", "F", 999, lbtest::kPackage, "FreePlay").dump());
  answer = table.Handle("GET", "/", {{"os", "android"}, {"deviceId", "x"}, {"gamePackageId", lbtest::kPackage},
                                     {"gameModeName", "StoryMode"}}, "");
  ASSERT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body["gameMode"], 1);
  EXPECT_EQ(answer.body["topPlayers"].size(), 100u);
  for (const auto& row : answer.body["topPlayers"]) EXPECT_NE(row["playerId"], "other") << "per package and mode";
}

TEST(LeaderboardTable, RefusesBadInput) {
  struct Case {
    const char* what;
    const char* method;
    const char* path;
    platform::QueryParams query;
    std::string body;
    long status;
  };
  // Each of these bodies is valid but for one field, so a refusal can only come from that field.
  auto noId = PostBody("", "A", 1);
  auto negative = PostBody("p", "A", -5);
  auto textScore = PostBody("p", "A", 1);
  textScore["score"] = "10";
  const Case cases[] = {
      {"not JSON", "POST", "/player", {}, "{score", 400},
      {"an array", "POST", "/player", {}, "[1]", 400},
      {"no player id", "POST", "/player", {}, noId.dump(), 400},
      {"a negative score", "POST", "/player", {}, negative.dump(), 400},
      {"a score as text", "POST", "/player", {}, textScore.dump(), 400},
      {"GET without a mode", "GET", "/", {{"gamePackageId", "p"}}, "", 400},
      {"an unknown path", "GET", "/admin", {}, "", 404},
  };
  LeaderboardTable table;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto answer = table.Handle(c.method, c.path, c.query, c.body);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body["success"], false);
  }
  EXPECT_EQ(table.size(), 0u) << "nothing kept";
}

class LeaderboardStandInTest : public lbtest::LeaderboardTest {
 protected:
  /// Installs from `services` with no service address named (as in a data folder of a player).
  std::shared_ptr<game::StandInService> Install(const std::string& services) {
    settings = platform::BuildSettings();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(tmp / "services.json") << services;
    const auto all = game::InstallStandIns(tmp / "services.json", tmp / "services", http, settings);
    // Null when nothing was installed. The cast in the tests passes null on, and their ASSERT
    // stops there.
    return all.empty() ? nullptr : all.front();
  }
  nlohmann::json File() const {
    std::ifstream in(tmp / "services" / "leaderboard.json");
    // With exceptions turned off, a missing or broken file gives a discarded value, for which
    // is_object() is false.
    return nlohmann::json::parse(in, nullptr, false);
  }
  testsupport::TempFolder tmp;
};

TEST_F(LeaderboardStandInTest, SeedsItsBoardsAndKeepsPostsInItsFile) {
  auto standIn = std::dynamic_pointer_cast<game::LeaderboardStandIn>(Install(R"({"leaderboard": {"seedPlayers": 40}})"));
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn->table().size(), 160u) << "40 on each of the four boards";
  ASSERT_TRUE(File().is_object());
  EXPECT_EQ(File()["rows"].size(), 160u);

  game::LeaderboardApiClient standInClient(NewHost());  // reads the stand-in's address and key
  game::StoryModeLeaderboard board(&standInClient);
  bool loaded = false, posted = false;
  // The failure callback is left empty: after a failure `loaded` stays false and the wait below
  // reports it.
  board.LoadLeaderboard([&](const game::LeaderboardRows& rows) { loaded = rows.size() == 40; }, {});
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  board.PostScore(3'000'000, [&](const game::LeaderboardRows& rows) { posted = rows.front().IsMainPlayer(); }, {});
  ASSERT_TRUE(StepUntil([&] { return posted; }));
  bool inFile = false;
  // Kept in a named value, because looping over a member of the temporary from File() would read
  // it after its destruction.
  const nlohmann::json file = File();
  for (const auto& row : file["rows"]) inFile |= row["playerId"] == lbtest::kMyId && row["score"] == 3'000'000;
  EXPECT_TRUE(inFile);
  EXPECT_EQ(Requests(), 0) << "the loopback test server was never asked";

  http.RemoveLocalRoute("https://leaderboard.standin.invalid");
  auto again = std::dynamic_pointer_cast<game::LeaderboardStandIn>(Install(R"({"leaderboard": {"seedPlayers": 40}})"));
  ASSERT_NE(again, nullptr);
  // The 160 seeded rows and the one posted above.
  EXPECT_EQ(again->table().size(), 161u) << "read back from the file, not seeded again";
}

TEST_F(LeaderboardStandInTest, ACorruptFileStartsAnEmptyBoard) {
  std::filesystem::create_directories(tmp / "services");
  // One text is not JSON at all; the other is valid JSON whose row has a number for a name.
  for (const char* text : {"{not json", R"({"rows": [{"name": 3}]})"}) {
    SCOPED_TRACE(text);
    // Opening the file for writing clears what the previous pass left, and it has to be done
    // before Install reads it.
    std::ofstream(tmp / "services" / "leaderboard.json") << text;
    http.RemoveLocalRoute("https://leaderboard.standin.invalid");
    testsupport::LogCapture log;
    auto standIn = std::dynamic_pointer_cast<game::LeaderboardStandIn>(Install(R"({"leaderboard": {"seedPlayers": 5}})"));
    ASSERT_NE(standIn, nullptr);
    // A file that cannot be used still counts as present, so the 5 players asked for are not
    // seeded.
    EXPECT_EQ(standIn->table().size(), 0u);
    EXPECT_TRUE(log.Contains("leaderboard")) << "one line about the file";
  }
}

}  // namespace
