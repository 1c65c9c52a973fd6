// The leaderboard service's routes on a test ServiceServer (GET "/", POST "/player"), kept by
// the same LeaderboardTable the game's stand-in uses; the server's key check answers 401
// first. Header-only: the tests that include it link the services layer.
#pragma once

#include <memory>
#include <mutex>

#include "platform/net/UrlPolicy.h"
#include "services/standin/LeaderboardTable.h"
#include "support/ServiceServer.h"

namespace testsupport {

/// The table behind the routes; lock `mutex` to look at it while the server runs.
struct LeaderboardBook {
  std::mutex mutex;
  game::LeaderboardTable table;
};

inline std::shared_ptr<LeaderboardBook> AddLeaderboardRoutes(ServiceServer& server) {
  auto book = std::make_shared<LeaderboardBook>();
  const LoopbackServer::Handler handler = [book](const LoopbackRequest& request) {
    const platform::UrlTarget target = platform::SplitTarget("http://127.0.0.1" + request.target);
    std::lock_guard lock(book->mutex);
    const game::LeaderboardTable::Answer answer =
        book->table.Handle(request.method, target.path, target.query, request.body);
    return LoopbackReply{.status = static_cast<int>(answer.status), .body = answer.body.dump()};
  };
  server.Route("/", handler);
  server.Route("/player", handler);
  return book;
}

}  // namespace testsupport
