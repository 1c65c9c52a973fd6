/*
 * Serves a banner list, its pictures and the view and click counts from local files. The
 * constructor settles on one list file: the one the config names in the data folder, else the
 * installed sample. Serve strips kPath from the path and sends the rest to List, Count or the
 * picture reply. List points the banners' pictures back at this service, and Count keeps its
 * totals in the state file.
 */
#include "services/standin/CloudBannerStandIn.h"

#include "engine/core/Log.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/json/JsonFile.h"

namespace game {
namespace {

constexpr std::string_view kFiles = "/files/";

// Full addresses and paths with folders fail this test, and so does the empty text that TextAt
// gives for a missing key.
bool PlainFileName(const std::string& address) {
  return !address.empty() && address.find(':') == std::string::npos && address.find('/') == std::string::npos;
}

std::vector<std::string> SplitIds(const std::string& joined) {
  std::vector<std::string> ids;
  std::size_t start = 0;
  while (start <= joined.size()) {
    // Capping npos to the size lets the last piece end without a comma. Empty pieces are dropped:
    // "7,,9" gives 7 and 9, and empty text gives no ids.
    const std::size_t comma = std::min(joined.find(',', start), joined.size());
    if (comma > start) ids.push_back(joined.substr(start, comma - start));
    start = comma + 1;
  }
  return ids;
}

std::string TextAt(const nlohmann::json& body, const char* key) {
  const auto it = body.is_object() ? body.find(key) : body.end();
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

CloudBannerStandIn::CloudBannerStandIn(std::string section, nlohmann::json config, std::filesystem::path stateFolder,
                                       platform::HttpHeaders keyHeaders, std::filesystem::path dataFolder)
    : StandInService(std::move(section), std::move(config), std::move(stateFolder), std::move(keyHeaders)) {
  // this-> is needed: the parameter of the same name hides the method and has already been moved
  // from.
  const auto named = this->config().find("banners");
  if (named != this->config().end() && named->is_string())
    listFile_ = dataFolder / named->get<std::string>();
  else
    listFile_ = platform::InstalledAssetsFolder() / kSampleList;
}

bool CloudBannerStandIn::NeedsKey(std::string_view path) const {
  // Pictures are served without the key headers; other paths need them, even one outside kPath.
  return !path.starts_with(std::string(kPath) + std::string(kFiles));
}

platform::LocalReply CloudBannerStandIn::Serve(const platform::LocalRequest& request) {
  const std::string& path = request.path;
  if (!path.starts_with(kPath)) return StandInService::Serve(request);
  const std::string_view rest = std::string_view(path).substr(kPath.size());
  // An empty or broken body becomes a discarded value, from which TextAt reads empty text, so a
  // view or click without a usable body ends in Count's 400 reply.
  const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (rest.empty() && request.method == platform::HttpMethod::Get) return List(request);
  if (rest == "/view" && request.method == platform::HttpMethod::Post)
    return Count("views", SplitIds(TextAt(body, "rawBannerIds")));
  if (rest == "/click" && request.method == platform::HttpMethod::Post)
    return Count("clicks", SplitIds(TextAt(body, "bannerId")));
  if (rest.starts_with(kFiles)) return PictureIn(listFile_.parent_path(), rest.substr(kFiles.size()));
  return StandInService::Serve(request);
}

platform::LocalReply CloudBannerStandIn::List(const platform::LocalRequest& request) const {
  std::string package, os;
  for (const auto& [key, value] : request.query) {
    if (key == "gamePackageId") package = value;
    if (key == "os") os = value;
  }
  if (package.empty() || os.empty())
    return Json({{"success", false}, {"message", "gamePackageId and os are needed"}}, 400);
  const std::optional<std::string> text = ReadAll(listFile_);
  nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  // One test covers a file that cannot be read (null), broken JSON (discarded) and JSON of another
  // kind, such as an array. The reply is then an empty list, not an error.
  if (!list.is_object()) {
    engine::Log().warn("stand-in cloudBanners: the banner list {} cannot be read as a JSON object; no banners",
                       listFile_.string());
    return Json({{"banners", nlohmann::json::array()}, {"bannerOrders", nlohmann::json::array()}});
  }
  const std::string files = origin() + std::string(kPath) + std::string(kFiles);
  // Bare file names become full addresses that Serve answers from the list file's folder: cat.png
  // turns into the origin, kPath and /files/cat.png. Other addresses stay as they are, and a
  // missing key is not added.
  if (auto banners = list.find("banners"); banners != list.end() && banners->is_array())
    for (nlohmann::json& banner : *banners)
      for (const char* key : {"imageUrl", "bgUrl"})
        if (banner.is_object() && PlainFileName(TextAt(banner, key))) banner[key] = files + TextAt(banner, key);
  return Json(list);
}

platform::LocalReply CloudBannerStandIn::Count(const char* kind, const std::vector<std::string>& ids) const {
  if (ids.empty()) return Json({{"success", false}, {"message", "no banner id"}}, 400);
  const std::filesystem::path file = stateFile();
  // The whole file is loaded and written back, so counting clicks keeps the views and the other
  // way round.
  nlohmann::json state = platform::LoadJsonObjectFile("stand-in cloud banner counts", file, "starting over",
                                                      platform::FileOwner::Game)
                             .value_or(nlohmann::json::object());
  nlohmann::json& counts = state[kind];
  if (!counts.is_object()) counts = nlohmann::json::object();
  // An id given twice counts twice. A new id, or one whose stored count is not an integer, starts
  // from 0 and becomes 1.
  for (const std::string& id : ids) {
    const nlohmann::json& seen = counts[id];
    counts[id] = (seen.is_number_integer() ? seen.get<int>() : 0) + 1;
  }
  platform::Files files;
  if (!files.CreateFolders(file.parent_path()).ok() || !files.WriteText(file, state.dump(2)).ok())
    engine::Log().warn("stand-in cloudBanners: the counts could not be kept");
  return Json({{"success", true}});
}

}  // namespace game
