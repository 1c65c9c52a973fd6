/*
 * Fills a screen's banner slot with a house banner record: its pictures, its text and its link.
 * Each frame Update tries to fetch the record list, which the slots share, and then sets the slot
 * up once the list is there. SetUp chooses the slot's record and passes it to SetData, which
 * applies the text at once and starts the picture downloads. Downloads finish later, so each one
 * remembers which record asked for it. No fetch starts until the slot has an id and the remote
 * config has loaded.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/config/RemoteConfig.h"
#include "frame/net/BannerCounter.h"
#include "frame/net/GSHelper.h"
#include "frame/util/UiHelpers.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "frame/views/OnlineViews.h"
#include "platform/device/DeviceAccess.h"
#include "platform/files/DataFolders.h"
#include "platform/net/HttpClient.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace game {
namespace {

std::string TextField(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) { return a.size() == b.size() && Lower(a) == Lower(b); }

std::string AppGameId() {
  const platform::IDevice* device = platform::Device();
  return (device ? device->packageId() : std::string("com.tempoclash.game")) + ".Android";
}

/// The week names of the level state's list: the singer of each week's first song.
std::vector<std::string> LocalWeekNames(const LevelController* level) {
  std::vector<std::string> names;
  if (!level) return names;
  // Songs of weeks 1, 1, 2 with singers A, B, C give the names A and C, so the order of listSong
  // decides which singer names a week.
  std::vector<int> seen;
  for (const SongPtr& song : level->listSong) {
    if (!song || std::find(seen.begin(), seen.end(), song->week) != seen.end()) continue;
    seen.push_back(song->week);
    names.push_back(song->singer);
  }
  return names;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

/// A picture with an aspect fitter keeps its own shape inside its frame.
void KeepPictureShape(const engine::Handle<engine::ui::RawImage>& picture) {
  engine::ui::RawImage* image = picture.get();
  if (!image || !image->texture || image->texture->height() <= 0) return;
  if (auto* fitter = image->gameObject().GetComponent<engine::ui::AspectRatioFitter>())
    fitter->aspectRatio = static_cast<float>(image->texture->width()) / static_cast<float>(image->texture->height());
}

}  // namespace

// ---- Records ----

std::optional<BannerDataList> BannerDataList::Parse(std::string_view text, bool ownPictures) {
  // These texts mean that there is no list, so they end here without the warning that broken JSON
  // gets.
  if (text.empty() || text == "{}" || text.find("No have function") != std::string_view::npos) return std::nullopt;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log().warn("house banners: the list is not a JSON object; no banners");
    return std::nullopt;
  }
  const auto list = json.find("list");
  if (list == json.end() || !list->is_array()) return std::nullopt;
  BannerDataList out;
  for (const nlohmann::json& item : *list) {
    if (!item.is_object()) continue;
    // The picture field names an asset of the app, so it is read only when the caller says the
    // list is the app's own; in a fetched list it stays empty.
    out.list.push_back({TextField(item, "url"), TextField(item, "adsId"), TextField(item, "gameId"),
                        TextField(item, "imageUrl"), TextField(item, "bgUrl"), TextField(item, "text"),
                        TextField(item, "week"), ownPictures ? TextField(item, "picture") : std::string()});
  }
  return out;
}

std::optional<TimeData> TimeData::Parse(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto number = [&](const char* key) {
    const auto it = json.find(key);
    // A missing or non-integer part becomes 0, which the range check below refuses: a date without
    // a day gives no result.
    return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
  };
  const TimeData date{number("year"), number("month"), number("day")};
  if (date.year < 2000 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return std::nullopt;
  return date;
}

TimeData TimeData::LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// ---- Shared state and choice ----

void BannerAds::ResetShared() {
  listBanner.reset();
  listWeekBanner.clear();
  fetchStarted = false;
  fullscreenShown = false;
}

// Makes three passes over the list, from the closest match to the loosest; in each, the first
// record in list order wins. The second pass ignores case, so a record with week "Week7" serves
// slot "result-week7", while the first and last compare exactly.
std::optional<BannerData> BannerAds::ChooseRecord(const std::vector<BannerData>& list, std::string_view appGameId,
                                                  std::string_view slotId) {
  if (slotId.empty()) return std::nullopt;
  const auto first = [&](auto match) -> std::optional<BannerData> {
    const auto it = std::find_if(list.begin(), list.end(), match);
    if (it == list.end()) return std::nullopt;
    return *it;
  };
  if (auto r = first([&](const BannerData& b) { return b.gameId == appGameId && b.adsId == slotId; })) return r;
  // Any app's result banner of a week (cross-promotion).
  if (auto r = first([&](const BannerData& b) { return SameIgnoringCase("result-" + b.week, slotId); })) return r;
  return first([&](const BannerData& b) { return b.gameId == "Android" && b.adsId == slotId; });
}

// Keeps one record per week, the first in the list, and leaves out weeks the local list already
// names. Weeks are compared with exact case but the gameId in any case, so both "Android" and
// "com.x.android" qualify.
std::vector<BannerData> BannerAds::WeekBanners(const std::vector<BannerData>& list,
                                               const std::vector<std::string>& localWeeks) {
  std::vector<BannerData> weeks;
  for (const BannerData& b : list) {
    if (b.week.empty() || Lower(b.gameId).find("android") == std::string::npos) continue;
    if (std::find(localWeeks.begin(), localWeeks.end(), b.week) != localWeeks.end()) continue;
    if (std::any_of(weeks.begin(), weeks.end(), [&](const BannerData& w) { return w.week == b.week; })) continue;
    weeks.push_back(b);
  }
  return weeks;
}

std::vector<BannerData> BannerAds::LoadWeekBannerFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log().warn("week banners: cannot read {}; no banner weeks", file.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  const std::optional<BannerDataList> parsed = BannerDataList::Parse(text.str(), true);
  if (!parsed) {
    engine::Log().warn("week banners: {} holds no banner list; no banner weeks", file.string());
    return {};
  }
  std::vector<BannerData> weeks = WeekBanners(parsed->list, {});
  engine::Log().info("week banners: {} from {}", weeks.size(), file.string());
  return weeks;
}

// Mixes each byte of the address into a 64-bit number, which wraps on overflow as unsigned
// arithmetic does, and writes it as 16 hex digits. The same address therefore gives the same file
// name, and no character of the address itself reaches the path.
std::string BannerAds::PictureFileName(std::string_view address) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : address) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return fmt::format("{:016x}", hash);
}

// ---- Slot ----

void BannerAds::Update() {
  if (id.empty()) return;  // the screen has not named the slot yet
  if (gameId.empty()) gameId = AppGameId();
  // Fetch comes before set-up: a list taken from the remote config is used in this same frame, one
  // from GSHelper once it has arrived.
  TryFetch();
  SetUp();
}

void BannerAds::TryFetch() {
  const RemoteConfig* remote = RemoteConfig::ins.get();
  if (GameConfig::useHouseBanners == 0 || !remote || !remote->isLoad || fetchStarted || !isLoadFromServer ||
      GameConfig::showPromoBanners <= 0)
    return;
  // Set before any answer is in, so that the other slots, which share this flag, do not ask as
  // well.
  fetchStarted = true;
  if (GameConfig::houseBannersFromRemoteConfig > 0 && GameConfig::onlineServicesEnabled > 0) {
    const platform::RemoteValue value = RemoteConfig::source().Value("banner", "{}");
    // Only this run's answer of the service counts; a remembered or default value does not.
    if (value.origin != platform::RemoteOrigin::Service) return;
    if (auto parsed = BannerDataList::Parse(value.text)) listBanner = std::move(parsed->list);
    return;
  }
  // The callback captures nothing of the slot and writes only the shared list, so it may run after
  // the slot is gone.
  GSHelper::Instance().RQGetAdsData(gameId, id, [](std::optional<BannerDataList> result) {
    if (result) listBanner = std::move(result->list);
  });
}

void BannerAds::SetUp() {
  if (isSetUp || !listBanner) return;
  // Set before the early returns, so a slot without a matching record is not tried again every
  // frame.
  isSetUp = true;
  const LevelController* level = LevelController::ins.get();
  listWeekBanner = WeekBanners(*listBanner, LocalWeekNames(level));
  if (listBanner->empty()) return;
  const std::optional<BannerData> record = ChooseRecord(*listBanner, gameId, id);
  if (!record) {
    SetActive(gShow, false);
    return;
  }
  if (id == kHomeFullscreen) {
    // The full-screen banner opens once until ResetShared runs; the ads' banner view is hidden
    // only when it does open.
    if (fullscreenShown) return;
    AdsManager::hideBannerView(true);
    fullscreenShown = true;
  }
  SetActive(gShow, true);
  SetData(*record);
}

void BannerAds::SetData(const BannerData& record) {
  // Raised before any download starts: a picture asked for under 1 that arrives once the count is
  // 2 belongs to the former record and is dropped.
  ++shown_;
  url = record.url;
  // A record may have both: the app's own picture shows at once, and the downloaded one takes its
  // place on arrival.
  if (!record.picture.empty()) ShowOwnPicture(record.picture);
  if (!record.imageUrl.empty()) LoadPicture(record.imageUrl, false);
  if (!record.bgUrl.empty()) LoadPicture(record.bgUrl, true);
  if (engine::ui::Text* label = text.get()) {
    label->supportRichText = false;  // the text comes from outside
    label->SetText(record.text);
  }
  isSetUp = true;
}

void BannerAds::ShowOwnPicture(const std::string& path) {
  engine::ui::RawImage* picture = image.get();
  if (!picture || !engine::RenderSystem::Exists()) return;
  const std::filesystem::path name(path);
  // Only a relative path without a ".." part is looked up: "banners/a.png" passes, "../a.png" and
  // "banners/../a.png" do not.
  const bool inside = name.is_relative() && std::none_of(name.begin(), name.end(), [](const auto& part) { return part == ".."; });
  engine::TexturePtr texture = inside ? engine::RenderSystem::Get().textures().Find(path) : nullptr;
  if (!texture) {
    engine::Log().warn("house banner {}: no picture \"{}\" among the assets; its text only", id, path);
    return;
  }
  picture->texture = std::move(texture);
  picture->gameObject().SetActive(true);
  KeepPictureShape(image);
}

void BannerAds::LoadPicture(const std::string& address, bool background) {
  const auto* folders = platform::Installed<const platform::DataFolders>::get();
  if (!folders || !platform::HttpClient::Exists()) return;
  const std::filesystem::path folder = folders->persistent / "image";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / PictureFileName(address);
  const uint64_t asked = shown_;
  // The calls belong to this slot: when it goes, no callback runs.
  downloads_.push_back(platform::HttpClient::Get().Download(
      address, file, platform::ReplyKind::Picture, [this, asked, background](const platform::HttpResult& result) {
        if (!result.ok() || asked != shown_) return;  // failed, or the slot moved on to another record
        const engine::Handle<engine::ui::RawImage> target = background ? imageBg : image;
        if (!target.get()) return;
        if (!background) appliedPicture_ = result.file.string();
        // The picture's object shows once it has the picture (the scene may keep it hidden
        // while there is none).
        const engine::Handle<engine::GameObject> shown(&target.get()->gameObject());
        // The object is shown only when the load succeeds; on failure the empty callback leaves it
        // as it was.
        StartRoutine(UiHelpers::LoadImageRoutine(
            target, result.file.string(),
            [target, shown] {
              SetActive(shown, true);
              KeepPictureShape(target);
            },
            [] {}, false));
      }));
  std::erase_if(downloads_, [](const platform::HttpCall& call) { return call->isDone(); });
}

void BannerAds::OnClick() {
  if (url.starts_with("https://")) {
    if (platform::IDevice* device = platform::Device()) device->OpenUrl(url);
  } else if (!url.empty()) {
    engine::Log().warn("house banner {}: the link is not https; not opened", id);
  }
  SendDesignEvent("BannerAds:Click-" + id);
  HitBannerCounter(id);
}

void BannerAds::Close() {
  SetActive(gShow, false);
  // Gives back the banner view that SetUp hid for the full-screen slot; SetUp leaves it alone for
  // other slots.
  if (isSetUp && id == kHomeFullscreen) AdsManager::showBannerView(false);
}

}  // namespace game
