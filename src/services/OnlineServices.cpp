#include "services/OnlineServices.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/files/DataFolders.h"
#include "platform/json/JsonFile.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Uuid.h"
#include "services/leaderboard/LeaderboardInstall.h"
#include "services/banners/cloud/CloudBannerSlots.h"
#include "services/standin/BackendStandIn.h"
#include "services/standin/CloudBannerStandIn.h"
#include "services/standin/GeoStandIn.h"
#include "services/standin/LeaderboardStandIn.h"
#include "services/standin/SupportStandIn.h"
#include "services/support/screen/SupportScreen.h"
#include "services/web/ApplicationClient.h"

namespace game {
namespace {

/// One key a service's clients send: the build setting it comes from and its header.
struct KeySetting {
  // Both are views of string literals from the table in Kinds, so they need no owner.
  std::string_view setting;
  std::string_view header;
};

/// A service that can have a stand-in: its section of services.json, the build setting of
/// its address, its keys, and the path its address ends in.
struct StandInKind {
  std::string_view section;
  std::string_view addressSetting;
  std::vector<KeySetting> keys;
  // Added to the address the clients get, but not to the route, which is registered for the bare
  // origin.
  std::string_view path = {};
};

// A new service needs a row here, and a branch in MakeStandIn if it has its own class. The names
// in the unknown-sections warning are written by hand and must be extended too.
const std::vector<StandInKind>& Kinds() {
  static const std::vector<StandInKind> kinds = {
      {"leaderboard", "leaderboard.baseUrl", {{"leaderboard.accessKey", "cloudToken"}}},
      {"support", "support.baseUrl", {{"support.accessKey", "cloudToken"}}},
      {"cloudBanners", "cloudBanners.baseUrl", {{"cloudBanners.accessKey", "cloudToken"}}, CloudBannerStandIn::kPath},
      // The frame's backend (FrcUpdt) sends its credentials in these headers.
      {"backend",
       "backend.endpoint",
       {{"backend.apiKey", "X-Api-Key"},
        {"backend.credential", "X-Credential"},
        {"backend.credentialSecret", "X-Credential-Secret"}}},
      {"geo", "geo.url", {}},
  };
  return kinds;
}

// The pointer leads into the static table and stays valid for the run; null means the section is
// unknown.
const StandInKind* FindKind(std::string_view section) {
  for (const StandInKind& kind : Kinds())
    if (kind.section == section) return &kind;
  return nullptr;
}

std::shared_ptr<StandInService> MakeStandIn(const StandInKind& kind, const nlohmann::json& config,
                                            const std::filesystem::path& stateRoot, platform::HttpHeaders keys,
                                            const std::filesystem::path& dataFolder) {
  std::string section(kind.section);
  std::filesystem::path folder = stateRoot / section;
  if (kind.section == "leaderboard")
    return std::make_shared<LeaderboardStandIn>(std::move(section), config, std::move(folder), std::move(keys));
  if (kind.section == "geo")
    return std::make_shared<GeoStandIn>(std::move(section), config, std::move(folder), std::move(keys));
  if (kind.section == "support")
    return std::make_shared<SupportStandIn>(std::move(section), config, std::move(folder), std::move(keys));
  if (kind.section == "backend")
    return std::make_shared<BackendStandIn>(std::move(section), config, std::move(folder), std::move(keys));
  if (kind.section == "cloudBanners")
    return std::make_shared<CloudBannerStandIn>(std::move(section), config, std::move(folder), std::move(keys),
                                                dataFolder);
  // A kind in the table without a class of its own gets the plain base service.
  return std::make_shared<StandInService>(std::move(section), config, std::move(folder), std::move(keys));
}

/// The backend's stand-in also answers for the backup store, the date service and the click
/// counter (unless the settings name them); its banner list file is read from the data folder.
void PointBackendExtras(nlohmann::json& config, const std::filesystem::path& dataFolder, const std::string& origin,
                        platform::BuildSettings& settings) {
  for (const char* extra : {"backend.backupUrl", "timeService.url", "counterService.url"})
    if (!settings.Has(extra)) settings.Set(extra, origin);
  const auto banners = config.find("banners");
  // With "banners/house.json" the entry becomes that path under the data folder. An absolute path
  // replaces the folder, as the path operator does, and an entry that is not a string is left
  // alone.
  if (banners != config.end() && banners->is_string())
    *banners = (dataFolder / banners->get<std::string>()).string();
}

}  // namespace

std::vector<std::shared_ptr<StandInService>> InstallStandIns(const std::filesystem::path& servicesFile,
                                                             const std::filesystem::path& stateRoot,
                                                             platform::HttpClient& http,
                                                             platform::BuildSettings& settings) {
  std::vector<std::shared_ptr<StandInService>> installed;
  const auto file = platform::LoadJsonObjectFile("stand-in services", servicesFile, "no stand-ins",
                                                 platform::FileOwner::Person);
  // Nothing has been written to the settings or the HTTP client at this point, so both stay
  // unchanged.
  if (!file) return installed;
  std::vector<std::string> unknown;
  for (const auto& [section, config] : file->items()) {
    const StandInKind* kind = FindKind(section);
    if (!kind) {
      // Collected rather than logged here, so that all unknown names share one warning after the
      // loop.
      unknown.push_back(section);
      continue;
    }
    if (!config.is_object()) {
      engine::Log().warn("services.json: \"{}\" is not an object; no stand-in for it", section);
      continue;
    }
    // Checked before anything is written, so a real service's address and keys are never
    // overwritten.
    if (settings.Has(kind->addressSetting)) {
      engine::Log().info("services.json: the build settings name the {} service's address; no stand-in for it",
                         section);
      continue;
    }
    const std::string origin = StandInService::OriginOf(section);
    // For "cloudBanners" this is the origin followed by CloudBannerStandIn::kPath; kinds without a
    // path get the origin alone.
    settings.Set(std::string(kind->addressSetting), origin + std::string(kind->path));
    platform::HttpHeaders keys;
    for (const KeySetting& key : kind->keys) {
      settings.Set(std::string(key.setting), platform::NewUuid());
      // What the clients will read: a variable of the key's name still wins over the file.
      keys.emplace_back(key.header, settings.Get(key.setting));
    }
    // A copy, because PointBackendExtras rewrites the banner path and the loaded file is read only
    // here.
    nlohmann::json sectionConfig = config;
    if (kind->section == "backend") PointBackendExtras(sectionConfig, servicesFile.parent_path(), origin, settings);
    auto standIn = MakeStandIn(*kind, sectionConfig, stateRoot, std::move(keys), servicesFile.parent_path());
    http.AddLocalRoute(origin, [standIn](const platform::LocalRequest& request) { return standIn->Answer(request); });
    installed.push_back(std::move(standIn));
  }
  // The join puts quotes between the names and the format adds the outer ones: a and b come out as
  // "a", "b".
  if (!unknown.empty())
    engine::Log().warn("services.json: unknown sections {} (known: leaderboard, support, cloudBanners, backend, geo)",
                       fmt::format("\"{}\"", fmt::join(unknown, "\", \"")));
  engine::Log().info("stand-in services: {} installed", installed.size());
  return installed;
}

void InstallOnlineServices(engine::Engine& engine) {
  const auto* folders = platform::Installed<const platform::DataFolders>::get();
  auto* settings = platform::Installed<platform::BuildSettings>::get();
  if (folders && settings && platform::HttpClient::Exists())
    InstallStandIns(folders->persistent / "services.json", folders->persistent / "services",
                    platform::HttpClient::Get(), *settings);
  InstallLeaderboard(engine.scenes());
  // The hub, kept for the run; its clients are made on first use.
  if (engine.world().FindObjectsOfType<ApplicationClient>().empty()) ApplicationClient::Instance();
  InstallSupportScreen();
  InstallCloudBanners(engine.scenes());
}

}  // namespace game
