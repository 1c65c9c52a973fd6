// Fixture of the leaderboard tests: the web client fixture with the preferences and the
// device installed, the leaderboard routes on its server, a leaderboard client on a host
// and rows to put on the server's boards.
#pragma once

#include <memory>
#include <string>

#include "frame/views/OnlineViews.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "services/leaderboard/LeaderboardApiClient.h"
#include "support/LeaderboardRoutes.h"
#include "support/WebClientFixture.h"

namespace lbtest {

inline constexpr const char* kPackage = "com.tempoclash.game";
inline constexpr const char* kMyId = "aaaaaaaa-0000-4000-8000-00000000000a";
inline constexpr const char* kPrivateId = "bbbbbbbb-0000-4000-8000-00000000000b";

class LeaderboardTest : public testsupport::WebClientTest {
 protected:
  LeaderboardTest() {
    Configure(server.baseUrl(), server.accessKey());
    device.id = kPrivateId;
    device.player = kMyId;
    device.package = kPackage;
    book = testsupport::AddLeaderboardRoutes(server);
    // The host outlives scene changes, as the hub does in the game.
    client = std::make_unique<game::LeaderboardApiClient>(
        world().persistentScene().Create("LeaderboardHost").AddComponent<engine::Component>());
  }
  ~LeaderboardTest() override { game::LeaderboardRegistry::Install({}); }

  /// `count` rows on the server's `mode` board: "P<i>" with score top - i * step.
  void PutRows(const std::string& mode, int count, int top, int step = 1) {
    std::lock_guard lock(book->mutex);
    for (int i = 0; i < count; ++i)
      book->table.Keep({.name = "P" + std::to_string(i), .playerId = "id-" + mode + std::to_string(i),
                        .gamePackageId = kPackage, .gameModeName = mode, .gameMode = 1, .score = top - i * step});
  }
  int Requests() const { return static_cast<int>(server.requests().size()); }

  platform::MemoryPreferences prefs;
  platform::PrefsInstallation prefsInstalled{prefs};
  std::shared_ptr<testsupport::LeaderboardBook> book;
  std::unique_ptr<game::LeaderboardApiClient> client;
};

}  // namespace lbtest
