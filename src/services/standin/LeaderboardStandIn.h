// LeaderboardStandIn: the leaderboard service's stand-in (section "leaderboard" of
// services.json), answering as LeaderboardTable does. Its rows are kept in
// <data>/services/leaderboard.json, written after every post it keeps. On the first
// run (no file) the section's "seedPlayers" (0 to 500; 0 when absent) made-up players are put
// on each of the four boards of the installed device's package, so the screen shows full
// boards offline. A file that cannot be read as rows starts an empty board (one log line; the
// game's own damaged file is moved aside) and is not seeded over.
#pragma once

#include "services/standin/LeaderboardTable.h"
#include "services/standin/StandInService.h"

namespace game {

class LeaderboardStandIn final : public StandInService {
 public:
  LeaderboardStandIn(std::string section, nlohmann::json config, std::filesystem::path stateFolder,
                     platform::HttpHeaders keyHeaders);

  /// <data>/services/leaderboard.json.
  const std::filesystem::path& file() const { return file_; }
  const LeaderboardTable& table() const { return table_; }

  static constexpr int kMaxSeedPlayers = 500;

 protected:
  platform::LocalReply Serve(const platform::LocalRequest& request) override;

 private:
  void Save() const;

  std::filesystem::path file_;
  LeaderboardTable table_;
};

}  // namespace game
