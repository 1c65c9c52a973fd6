// The per-mode boards over the leaderboard client: what is posted and when, what a reply
// does to the cached rows and the best-score key, and the requests as the service sees them.
#include "services/leaderboard/GameModeLeaderboard.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frame/storage/StorageHub.h"
#include "platform/net/UrlPolicy.h"
#include "services/leaderboard/LeaderboardFixture.h"

namespace {

using game::GameMode;
using game::LeaderboardRows;
using game::StoryModeLeaderboard;
using testsupport::LoopbackReply;

/// What a board's callbacks saw.
struct Calls {
  // One entry for each success callback. An empty board still adds an entry, so the size counts
  // answers and not players.
  std::vector<LeaderboardRows> rows;
  int failures = 0;
  // Successes and failures together, so a wait on total() > 0 ends whichever way the request went.
  int total() const { return static_cast<int>(rows.size()) + failures; }
};

// Turns a board's two callbacks into counts in a Calls. The callbacks hold the Calls by reference,
// so it must live until the request has been answered.
class GameModeLeaderboardTest : public lbtest::LeaderboardTest {
 protected:
  void Load(game::ILeaderboardSource& board, Calls& calls) {
    board.LoadLeaderboard([&calls](const LeaderboardRows& r) { calls.rows.push_back(r); }, [&calls] { ++calls.failures; });
  }
  void Post(game::ILeaderboardSource& board, int score, Calls& calls) {
    board.PostScore(score, [&calls](const LeaderboardRows& r) { calls.rows.push_back(r); }, [&calls] { ++calls.failures; });
  }
  /// Loads `board` from the server and waits for the answer.
  void Loaded(game::ILeaderboardSource& board) {
    Calls calls;
    Load(board, calls);
    // A failed ASSERT leaves only this helper and not the calling test. The size check after it
    // tells a success from a failure, as total() counts both.
    ASSERT_TRUE(StepUntil([&] { return calls.total() > 0; }));
    ASSERT_EQ(calls.rows.size(), 1u);
  }
  /// Steps a little and says whether anything reached the server since `before`.
  bool SentSince(int before) {
    // The steps give a request time to reach the server before the counts are compared. `before`
    // has to be read from Requests() ahead of the action under test.
    Step(20);
    return Requests() != before;
  }
};

TEST_F(GameModeLeaderboardTest, QualifyingDependsOnTheCachedRows) {
  struct Case {
    const char* what;
    int rows;
    int lowest;
    int score;
    bool qualifies;
  };
  // A score qualifies when it is above 0 and either a place is free or it beats the lowest row.
  // With 99 rows the score 1 qualifies although the lowest is 500; with 100 rows down to 50, 50
  // fails and 51 passes.
  const Case cases[] = {
      {"empty board, score 0", 0, 0, 0, false}, {"empty board, score 1", 0, 0, 1, true},
      {"99 rows: any positive score", 99, 500, 1, true}, {"100 rows, equal to the lowest", 100, 50, 50, false},
      {"100 rows, above the lowest", 100, 50, 51, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The table is shared with the server's routes, so it is replaced under the book's mutex.
      // The inner block releases the lock before PutRows takes the same mutex.
      std::lock_guard lock(book->mutex);
      book->table = game::LeaderboardTable();
    }
    // Scores fall by one from lowest + rows - 1 down to `lowest`.
    PutRows("StoryMode", c.rows, c.lowest + c.rows - 1);
    StoryModeLeaderboard board(client.get());
    // With no rows the board is left unloaded, so those cases check its state before any answer.
    if (c.rows > 0) Loaded(board);
    EXPECT_EQ(board.Players().size(), static_cast<std::size_t>(c.rows));
    // Only a full board reports a minimum: 100 rows from 149 down to 50 give 50, while 99 rows
    // from 598 down to 500 give 0.
    EXPECT_EQ(board.MinimumScore(), c.rows == 100 ? c.lowest : 0);
    EXPECT_EQ(board.IsQualifying(c.score), c.qualifies);
  }
}

TEST_F(GameModeLeaderboardTest, PostsWhatBeatsTheStoredBestAndKeepsTheReply) {
  PutRows("StoryMode", 3, 900, 300);  // 900, 600, 300
  StoryModeLeaderboard board(client.get());
  EXPECT_EQ(board.BestScoreKey(), "LeaderboardStoryMode");
  // The comparison with the stored best is strict: 500 against 500 sends nothing, 700 does.
  prefs.SetInt("LeaderboardStoryMode", 500);
  Calls calls;
  int before = Requests();
  Post(board, 500, calls);
  EXPECT_FALSE(SentSince(before)) << "not above the stored best";
  Post(board, 0, calls);
  EXPECT_FALSE(SentSince(before)) << "0 is never posted";
  EXPECT_EQ(calls.total(), 0) << "and no callback";

  Post(board, 700, calls);
  ASSERT_TRUE(StepUntil([&] { return calls.total() > 0; }));
  ASSERT_EQ(calls.rows.size(), 1u);
  EXPECT_EQ(prefs.GetInt("LeaderboardStoryMode"), 700);
  // 700 ranks between 900 and 600, so the three rows become four and this device's row has index
  // 1.
  ASSERT_EQ(calls.rows[0].size(), 4u);
  EXPECT_EQ(calls.rows[0][1].playerId, lbtest::kMyId);
  EXPECT_EQ(calls.rows[0][1].score, 700);
  EXPECT_EQ(board.Players().size(), 4u) << "the reply replaces the cache";

  // Counted again, because the accepted 700 was itself a request. Its reply also stored 700 as the
  // best, which the same score does not beat.
  before = Requests();
  Post(board, 700, calls);
  EXPECT_FALSE(SentSince(before)) << "the same score twice: the second sends nothing";
}

TEST_F(GameModeLeaderboardTest, RowsAreRankedStablyCutTo100AndKeepDefaults) {
  nlohmann::json rows = nlohmann::json::array();
  rows.push_back({{"name", "first10"}, {"playerId", "a"}, {"score", 10}});
  rows.push_back({{"name", "top"}, {"playerId", "b"}, {"score", 20}});
  rows.push_back({{"name", "second10"}, {"playerId", "c"}, {"score", 10}});
  rows.push_back({{"playerId", "d"}, {"score", 5}});  // no name
  rows.push_back({{"name", "e"}, {"playerId", "e"}});  // no score: 0, below every kept row
  // A string in place of an object must not stop the rest of the list from loading.
  rows.push_back("not a row");
  // Four rows score above 1, so the best 100 are those four and 96 of these. That leaves the row
  // scored 0 outside the cut.
  for (int i = 0; i < 110; ++i) rows.push_back({{"name", "low"}, {"playerId", "x" + std::to_string(i)}, {"score", 1}});
  server.Route("/", LoopbackReply{.body = nlohmann::json{{"gameMode", 1}, {"topPlayers", rows}}.dump()});
  StoryModeLeaderboard board(client.get());
  Loaded(board);
  const LeaderboardRows got = board.Players();
  ASSERT_EQ(got.size(), 100u);
  EXPECT_EQ(got[0].name, "top");
  EXPECT_EQ(got[1].name, "first10") << "equal scores keep the order received";
  EXPECT_EQ(got[2].name, "second10");
  EXPECT_EQ(got[3].playerId, "d");
  EXPECT_EQ(got[3].name, "") << "a missing name keeps its default";
  EXPECT_EQ(got.back().score, 1) << "cut after the best 100; the row without a score was 0";
}

TEST_F(GameModeLeaderboardTest, FailuresLeaveTheKeyAndRowsAlone) {
  struct Case {
    const char* what;
    LoopbackReply reply;
    bool offline;
  };
  const Case cases[] = {
      {"status 500 with a JSON body", {.status = 500, .body = R"({"gameMode":1,"topPlayers":[]})"}, false},
      {"200 without topPlayers", {.body = R"({"success":false,"error":"refused"})"}, false},
      {"no connection", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass first loads two good rows, so there is something cached that a failure could
    // wrongly clear.
    PutRows("StoryMode", 2, 800, 100);
    StoryModeLeaderboard board(client.get());
    Loaded(board);
    prefs.SetInt("LeaderboardStoryMode", 100);
    // Both paths get the reply, since a load asks "/" and a post goes to "/player".
    server.Route("/", c.reply);
    server.Route("/player", c.reply);
    std::unique_ptr<game::LeaderboardApiClient> offline;
    if (c.offline) {
      // Points the settings at a local port where no service is expected, and builds a second
      // client under them.
      Configure("http://127.0.0.1:1", server.accessKey());
      offline = std::make_unique<game::LeaderboardApiClient>(NewHost());
    }
    // A new board has no cached rows, so its load must send a request; the one already loaded
    // would answer from its cache.
    StoryModeLeaderboard fresh(offline ? offline.get() : client.get());
    Calls load, post;
    Load(fresh, load);
    Post(board, 900, post);
    ASSERT_TRUE(StepUntil([&] { return load.total() > 0 && post.total() > 0; }));
    EXPECT_EQ(load.failures, 1);
    EXPECT_TRUE(fresh.Players().empty());
    // In the offline case only the load uses the unconnected client. The post still goes through
    // the fixture's client, so its outcome is checked for the two reply cases alone.
    if (!c.offline) {
      EXPECT_EQ(post.failures, 1);
      EXPECT_EQ(board.Players().size(), 2u) << "rows unchanged";
    }
    EXPECT_EQ(prefs.GetInt("LeaderboardStoryMode"), 100) << "key unchanged: the score is posted again next time";
    // Puts back the address, the key and the table's routes for the next pass. The book must be
    // the one returned with these routes, because PutRows writes through it.
    Configure(server.baseUrl(), server.accessKey());
    book = testsupport::AddLeaderboardRoutes(server);
  }
}

TEST_F(GameModeLeaderboardTest, RequestsCarryThePublicIdTheKeyAndTheCurrentName) {
  prefs.SetString("PlayerNameKey", "Rin");
  StoryModeLeaderboard board(client.get());
  Loaded(board);
  // Renamed between the load and the post, so a name read too early would put "Rin" in the body.
  game::StorageHub::Instance().GetPlayerProfileStorage().SetPlayerName("Rin Two");
  Calls calls;
  Post(board, 4321, calls);
  ASSERT_TRUE(StepUntil([&] { return calls.total() > 0; }));
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 2u);
  const testsupport::LoopbackRequest& get = seen[0];
  EXPECT_EQ(get.method, "GET");
  // The recorded target holds only path and query, so a made-up scheme and host go in front for
  // SplitTarget to parse.
  const platform::UrlTarget target = platform::SplitTarget("http://h" + get.target);
  EXPECT_EQ(target.path, "/");
  EXPECT_EQ(target.query, (platform::QueryParams{{"os", "android"}, {"deviceId", lbtest::kMyId},
                                                 {"gamePackageId", lbtest::kPackage}, {"gameModeName", "StoryMode"}}));
  const testsupport::LoopbackRequest& post = seen[1];
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.path, "/player");
  // Compared as text, so the order of the keys and the lack of spaces are part of the check.
  EXPECT_EQ(post.body, std::string(R"({"gameModeName":"StoryMode","gameMode":1,"player":{"name":"Rin Two","playerId":")") +
                           lbtest::kMyId + R"(","gamePackageId":"com.tempoclash.game"},"score":4321})")
      << "the name stored at the time of the post";
  for (const auto& r : seen) {
    EXPECT_EQ(r.header("cloudToken"), server.accessKey());
    EXPECT_EQ(r.target.find(server.accessKey()), std::string::npos) << "the key only in the header";
    EXPECT_EQ(r.target.find(lbtest::kPrivateId), std::string::npos) << "never the private id";
    EXPECT_EQ(r.body.find(lbtest::kPrivateId), std::string::npos);
  }
}

TEST_F(GameModeLeaderboardTest, RequestsInFlightAreShared) {
  PutRows("StoryMode", 5, 1000);
  StoryModeLeaderboard board(client.get());
  Calls first, second;
  Load(board, first);
  // No step runs between the two loads, so the second starts while the first is unanswered.
  Load(board, second);
  ASSERT_TRUE(StepUntil([&] { return first.total() > 0 && second.total() > 0; }));
  EXPECT_EQ(Requests(), 1) << "the second load waited for the first";
  EXPECT_EQ(second.rows.at(0).size(), 5u);

  Calls posts;
  // With 2000 in flight, neither 1500 nor a second 2000 is above it. Of three posts one is sent,
  // and the two dropped ones make no callback.
  Post(board, 2000, posts);
  Post(board, 1500, posts);  // not above the one in flight
  Post(board, 2000, posts);
  ASSERT_TRUE(StepUntil([&] { return posts.total() > 0; }));
  // Gives a queued second post time to show up before the requests are counted.
  Step(20);
  EXPECT_EQ(Requests(), 2);
  EXPECT_EQ(posts.total(), 1);
  Calls again;
  // Checked with no step after it, so the callback has to run inside the call itself.
  Load(board, again);
  EXPECT_EQ(again.rows.size(), 1u) << "a cached board answers at once";
  EXPECT_EQ(Requests(), 2);
}

TEST_F(GameModeLeaderboardTest, SwitchedOffNothingIsSent) {
  game::GameConfig::onlineServicesEnabled = 0;
  StoryModeLeaderboard board(client.get());
  Calls load, post;
  Load(board, load);
  Post(board, 100, post);
  ASSERT_TRUE(StepUntil([&] { return load.total() > 0 && post.total() > 0; }));
  EXPECT_EQ(load.failures, 1) << "the screen can end its overlay";
  EXPECT_EQ(post.failures, 1);
  EXPECT_EQ(Requests(), 0);
  // The unsent 100 is not stored as the best, so it can still be posted once the switch is on.
  EXPECT_EQ(prefs.GetInt("LeaderboardStoryMode"), 0);
}

TEST_F(GameModeLeaderboardTest, RegistryHandsOutTheInstalledBoardsElseAnEmptyOne) {
  // The registry is static and these boards point at the fixture's client. The fixture's
  // destructor installs an empty set before that client is destroyed.
  game::LeaderboardRegistry::Install(game::MakeGameModeLeaderboards(client.get()));
  for (GameMode m : {GameMode::StoryMode, GameMode::FreePlay, GameMode::FreePlayNoteUp, GameMode::GlimberFreePlay}) {
    const auto board = game::LeaderboardRegistry::GetGameModeLeaderboard(m);
    EXPECT_EQ(board->GameMode(), m);
    EXPECT_EQ(board, game::LeaderboardRegistry::GetGameModeLeaderboard(m)) << "one board for the run";
  }
  const auto shooting = game::LeaderboardRegistry::GetGameModeLeaderboard(GameMode::FreePlayShottingGame);
  // This mode is not among the four installed, so the registry falls back to the empty source.
  ASSERT_NE(dynamic_cast<game::EmptyLeaderboardSource*>(shooting.get()), nullptr);
  Calls calls;
  Load(*shooting, calls);
  ASSERT_EQ(calls.rows.size(), 1u) << "loaded at once";
  EXPECT_TRUE(calls.rows[0].empty());
  Post(*shooting, 5000, calls);
  // Nothing has been sent in this test, so 0 is the count to compare with.
  EXPECT_FALSE(SentSince(0));
  EXPECT_EQ(calls.total(), 1) << "posts nothing, calls nothing";
}

}  // namespace
