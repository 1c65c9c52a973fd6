// InstallOnlineServices: puts the web services layer into the running game: the hub of the
// service clients (ApplicationClient), the offline stand-ins of services.json, the
// leaderboards (LeaderboardInstall.h), the support screen and the cloud promotions of the home
// screen (CloudBannerSlots.h). Call once
// at start-up, after the platform services and the lower layers are in place.
//
// services.json (in the data folder; optional) has one object per stand-in to set up:
//   {"leaderboard": {"seedPlayers": 40}, "support": {"fail": {"/feedback": "status:500"}}, "cloudBanners": {},
//    "backend": {"banners": "banners/house.json"}, "geo": {"countryCode": "VN"}}
// Each section gets a stand-in at "https://<section>.standin.invalid" (StandInService.h),
// answered inside the game (the banner service's address adds its path, "/adsBanners"). Unless settings.json (or its variable) names the service's
// address, the installer writes that origin and new random keys for this run into the
// installed build settings, so every client, the frame's backend too, reaches the stand-in;
// a service whose address is named keeps it, and gets no stand-in. A file that is not a JSON
// object, a section that is not an object and an unknown section each install nothing, with
// one log line. Without services.json every client without an address stays "not configured".
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace engine { class Engine; }
namespace platform { class BuildSettings; class HttpClient; }

namespace game {

class StandInService;

void InstallOnlineServices(engine::Engine& engine);

/// The stand-in part of InstallOnlineServices: reads `servicesFile`, registers the stand-ins on
/// `http` (which keeps them) and points `settings` at them; state goes under `stateRoot`.
/// Returns the stand-ins installed, for a caller that wants to look at them.
std::vector<std::shared_ptr<StandInService>> InstallStandIns(const std::filesystem::path& servicesFile,
                                                             const std::filesystem::path& stateRoot,
                                                             platform::HttpClient& http,
                                                             platform::BuildSettings& settings);

}  // namespace game
