/*
 * Serves a LeaderboardTable over HTTP and keeps its rows on disk. The constructor fills the table
 * from the file or, when there is none, with made-up players. Serve then passes each request that
 * the base class lets through to the table and wraps the result as a JSON reply. Save rewrites the
 * whole table rather than adding to the file.
 */
#include "services/standin/LeaderboardStandIn.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "frame/storage/GamePlayer.h"
#include "frame/views/GameModes.h"
#include "platform/device/DeviceAccess.h"
#include "platform/files/Files.h"
#include "platform/json/JsonFile.h"

namespace game {
namespace {

const char* MethodName(platform::HttpMethod m) {
  return m == platform::HttpMethod::Get ? "GET" : m == platform::HttpMethod::Post ? "POST" : "PUT";
}

}  // namespace

// `stateFolder` is copied to the base, not moved, because file_ is worked out from it afterwards.
LeaderboardStandIn::LeaderboardStandIn(std::string section, nlohmann::json config, std::filesystem::path stateFolder,
                                       platform::HttpHeaders keyHeaders)
    : StandInService(std::move(section), std::move(config), stateFolder, std::move(keyHeaders)),
      file_(stateFolder.parent_path() / "leaderboard.json") {
  platform::Files files;
  if (files.Exists(file_)) {
    const auto json = platform::LoadJsonObjectFile("leaderboard stand-in", file_, "an empty board",
                                                   platform::FileOwner::Game);
    if (json && !table_.FromJson(*json))
      engine::Log().warn("leaderboard stand-in {}: not a list of rows; an empty board", file_.string());
    return;
  }
  int seed = 0;
  // Clamped as a 64-bit value before the cast, so 5000000000 becomes 500 instead of wrapping.
  if (const auto it = this->config().find("seedPlayers"); it != this->config().end() && it->is_number_integer())
    seed = static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), 0, kMaxSeedPlayers));
  // No file is written here, so a seedPlayers set later still takes effect until the first kept
  // post creates one.
  if (seed <= 0) return;
  const platform::IDevice* device = platform::Device();
  const std::string package = device ? device->packageId() : GamePlayer::kDefaultPackageId;
  std::vector<std::pair<std::string, int>> modes;
  for (GameMode m : {GameMode::StoryMode, GameMode::FreePlay, GameMode::FreePlayNoteUp, GameMode::GlimberFreePlay})
    modes.emplace_back(std::string(ToString(m)), static_cast<int>(m));
  table_.Seed(seed, package, modes);
  Save();
}

platform::LocalReply LeaderboardStandIn::Serve(const platform::LocalRequest& request) {
  const LeaderboardTable::Answer answer =
      table_.Handle(MethodName(request.method), request.path, request.query, request.body);
  // A refused post changed nothing and a GET only reads, so neither rewrites the file.
  if (request.method == platform::HttpMethod::Post && answer.status == 200) Save();
  return Json(answer.body, answer.status);
}

void LeaderboardStandIn::Save() const {
  // A failed write is logged by Files; the rows stay in memory for the run.
  platform::Files files;
  (void)files.WriteText(file_, table_.ToJson().dump(1));
}

}  // namespace game
