// Online addresses: downloaded through the HTTP client into the cache, then played; a
// cached address is not fetched again; failures raise the player's error event once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestClip.h"
#include "engine/video/HttpVideoDownloader.h"
#include "engine/video/VideoPlayer.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

using namespace videotest;
using engine::VideoPlayer;
using engine::VideoState;

// A loopback server offers a generated clip at one path and a 404 at another, and players load
// them through the fixture's HTTP client into a cache below a temporary folder. The player is
// never handed the client, but downloads move only while the client is polled and the player
// ticked, which Settle does by turns. The tests without the fixture cover the case of no client
// and the rules for addresses and cache names.
class OnlineVideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteClip(tmp_.path() / "clip.mp4");
    const auto bytes = ReadBytes(tmp_.path() / "clip.mp4");
    testsupport::LoopbackReply reply;
    reply.body.assign(bytes.begin(), bytes.end());
    reply.contentType = "video/mp4";
    server_.Route("/clip.mp4", reply);
    server_.Route("/gone.mp4", testsupport::LoopbackReply{.status = 404, .body = "no"});
  }

  // Polls the client and ticks until the player is no longer downloading or preparing.
  void Settle(VideoPlayer& player) {
    // The limit ends a stuck download after at least 10 seconds (20000 waits of 500 microseconds).
    // Running out reports nothing here, so callers must check the state afterwards.
    for (int i = 0; i < 20000 && (player.state() == VideoState::Downloading || player.state() == VideoState::Preparing);
         ++i) {
      client_.Poll();
      player.Tick(0);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }

  std::filesystem::path cache() const { return tmp_.path() / "cache"; }

  // First member, so destroyed last: the folder is removed after the server and client are gone.
  TempFolder tmp_;
  testsupport::LoopbackServer server_;
  platform::HttpClient client_;
};

TEST_F(OnlineVideoTest, DownloadsToTheCacheThenPlays) {
  VideoPlayer player;
  player.cacheFolder = cache();
  int errors = 0;
  auto c = player.onError().Subscribe([&](const std::string&) { ++errors; });
  player.SetSource(server_.url("/clip.mp4"));
  EXPECT_EQ(player.downloadProgress(), 0);
  player.Play();
  EXPECT_EQ(player.state(), VideoState::Downloading);
  Settle(player);
  ASSERT_TRUE(player.isPlaying()) << player.error();
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(player.downloadProgress(), 1);
  // The tolerance is one frame of the clip at 10 frames a second.
  EXPECT_NEAR(player.length(), kSeconds, 0.1);
  // This downloader fetches nothing; it only works out the path, which matches the player's
  // because folder and address are the same.
  const auto cached = engine::HttpVideoDownloader(client_, cache()).CachePath(server_.url("/clip.mp4"));
  EXPECT_TRUE(std::filesystem::is_regular_file(cached));
  EXPECT_EQ(cached.extension(), ".mp4");

  VideoPlayer again;  // the same address later: from the cache, no new request
  again.cacheFolder = cache();
  again.SetSource(server_.url("/clip.mp4"));
  again.Prepare();
  Settle(again);
  EXPECT_TRUE(again.isPrepared());
  // The server's list covers both players, so 1 means the second sent no request.
  EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(OnlineVideoTest, FailuresRaiseTheErrorOnceAndLeaveNothingInTheCache) {
  // The first fails to connect, as nothing is expected to listen on port 1; the second is
  // answered, but with status 404.
  const std::string cases[] = {"http://127.0.0.1:1/clip.mp4", server_.url("/gone.mp4"),
                               "http://example.invalid/clip.mp4" /* plain http off loopback is refused */};
  for (const auto& url : cases) {
    VideoPlayer player;
    player.cacheFolder = cache();
    int errors = 0;
    auto c = player.onError().Subscribe([&](const std::string&) { ++errors; });
    player.SetSource(url);
    player.Play();
    Settle(player);
    // Playing again after the failure must neither raise a second error nor leave the Error state.
    for (int i = 0; i < 3; ++i) {
      client_.Poll();
      player.Play();
      player.Tick(0.1);
    }
    EXPECT_EQ(errors, 1) << url;
    EXPECT_EQ(player.state(), VideoState::Error) << url;
    EXPECT_NE(player.error().find("download failed"), std::string::npos) << url << ": " << player.error();
    // For the 404 this also shows that the reply's body was not kept as if it were a video.
    EXPECT_FALSE(std::filesystem::exists(engine::HttpVideoDownloader(client_, cache()).CachePath(url))) << url;
  }
}

// Not a fixture test: the fixture owns an HttpClient, and here none may exist.
TEST(OnlineVideo, WithoutAnHttpClientIsAnError) {
  ASSERT_FALSE(platform::HttpClient::Exists());
  VideoPlayer player;
  int errors = 0;
  auto c = player.onError().Subscribe([&](const std::string&) { ++errors; });
  player.SetSource("https://example.com/clip.mp4");
  player.Play();
  player.Tick(0);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(player.hasError());
}

TEST(OnlineVideo, OnlineAddressesAndCacheNames) {
  EXPECT_TRUE(engine::IsOnlineVideo("https://a.b/c.mp4"));
  EXPECT_TRUE(engine::IsOnlineVideo("HTTP://127.0.0.1/c"));
  // The scheme counts only at the start, in either case; "https" inside a file name does not.
  EXPECT_FALSE(engine::IsOnlineVideo("/tmp/https.mp4"));
  EXPECT_FALSE(engine::IsOnlineVideo("file:///tmp/c.mp4"));
  platform::HttpClient client;
  engine::HttpVideoDownloader d(client, "/cache");
  // The query is left out and the extension lowered, so "clip.WEBM?sig=1" gives ".webm".
  EXPECT_EQ(d.CachePath("https://a.b/v/clip.WEBM?sig=1").extension(), ".webm");
  EXPECT_EQ(d.CachePath("https://a.b/watch?v=x.y").extension(), ".mp4");  // no known extension in the path
  // A later player finds the cached file only if an address gives the same name each time.
  EXPECT_EQ(d.CachePath("https://a.b/x.mp4"), d.CachePath("https://a.b/x.mp4"));
  EXPECT_NE(d.CachePath("https://a.b/x.mp4"), d.CachePath("https://a.b/y.mp4"));
}

}  // namespace
