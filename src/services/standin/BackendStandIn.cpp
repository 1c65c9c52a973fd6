/*
 * Answers the game backend's requests from local files. Serve compares the path with the fixed
 * ones, then with the two prefixes, and leaves the rest to StandInService. The banner list and its
 * pictures come from the file named in the config and from its folder. The hit counter is the one
 * part here that writes: it loads and rewrites its JSON file on each request.
 */
#include "services/standin/BackendStandIn.h"

#include <ctime>

#include "engine/core/Log.h"
#include "platform/files/Files.h"
#include "platform/json/JsonFile.h"

namespace game {
namespace {

constexpr std::string_view kHitPrefix = "/hit/quorvia/";
constexpr std::string_view kFilePrefix = "/files/";

}  // namespace

platform::LocalReply BackendStandIn::Serve(const platform::LocalRequest& request) {
  const std::string& path = request.path;
  if (path == "/callback") {
    // With exceptions off, a broken body parses to a discarded value, which is not an object, so
    // it gets the plain text reply.
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_object() && body.value("get_banner_ads", false)) return BannerList();
    return {.status = 200, .body = "No have function", .contentType = "text/plain"};
  }
  if (path == "/ads_master.json") return BannerList();
  if (path == "/api/Time/current/zone") {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // std::tm counts years from 1900 and months from 0: tm_year 100 with tm_mon 0 gives year 2000,
    // month 1.
    return Json({{"year", utc.tm_year + 1900}, {"month", utc.tm_mon + 1}, {"day", utc.tm_mday}});
  }
  if (path.starts_with(kHitPrefix)) return Hit(path.substr(kHitPrefix.size()));
  if (path.starts_with(kFilePrefix)) return File(std::string_view(path).substr(kFilePrefix.size()));
  return StandInService::Serve(request);
}

platform::LocalReply BackendStandIn::BannerList() const {
  const std::string file = config().value("banners", std::string());
  if (file.empty()) return Json(nlohmann::json::object());
  const std::optional<std::string> text = ReadAll(file);
  if (!text || !nlohmann::json::accept(*text)) {
    engine::Log().warn("stand-in backend: the banner list file cannot be read as JSON; no banners");
    return Json(nlohmann::json::object());
  }
  // The file's text is sent as it stands; accept has checked that it is valid JSON, not what it
  // holds.
  return {.status = 200, .body = *text};
}

platform::LocalReply BackendStandIn::File(std::string_view name) const {
  const std::string list = config().value("banners", std::string());
  if (list.empty()) return Json({{"error", "no such file"}}, 404);
  return PictureIn(std::filesystem::path(list).parent_path(), name);
}

platform::LocalReply BackendStandIn::Hit(std::string name) const {
  const std::filesystem::path file = stateFolder().parent_path() / "backend.json";
  nlohmann::json state = platform::LoadJsonObjectFile("stand-in backend hits", file, "starting over",
                                                      platform::FileOwner::Game)
                             .value_or(nlohmann::json::object());
  // This refers into state, so the dump below includes the new count. A name not seen before
  // starts from 0 and answers 1, its next hit 2.
  nlohmann::json& hits = state["hits"];
  if (!hits.is_object()) hits = nlohmann::json::object();
  const int value = hits.value(name, 0) + 1;
  hits[name] = value;
  platform::Files files;
  if (!files.CreateFolders(file.parent_path()).ok() || !files.WriteText(file, state.dump(2)).ok())
    engine::Log().warn("stand-in backend: the hits could not be kept");
  return Json({{"value", value}});
}

}  // namespace game
