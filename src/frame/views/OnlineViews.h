// Online services as the frame and the battle see them: the per-mode leaderboards, the
// house banner slots (whose shared list also gives the week banners that stand for extra
// weeks), and the opener of the support screen.
//
// A leaderboard source is one mode's online board: its cached rows, a load (served from the
// cache once it holds rows) and a score post. The services layer builds the real boards and
// hands them to LeaderboardRegistry::Install at start-up; a mode without a board (and every
// mode before that install) gets an EmptyLeaderboardSource. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/net/HttpOperation.h"
#include "frame/storage/GamePlayer.h"
#include "frame/views/GameModes.h"

namespace engine { class GameObject; }
namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

namespace game {

/// One row of a board: a player and their best score.
class LeaderboardPlayer : public GamePlayer {
 public:
  int score = 0;
  int Score() const { return score; }
};

using LeaderboardRows = std::vector<LeaderboardPlayer>;

class ILeaderboardSource {
 public:
  virtual ~ILeaderboardSource() = default;
  virtual game::GameMode GameMode() const = 0;
  /// The board's cached rows, best first.
  virtual LeaderboardRows Players() const = 0;
  /// Calls exactly one of onLoaded(rows) or onFailed (either may be empty), later or at once.
  virtual void LoadLeaderboard(std::function<void(const LeaderboardRows&)> onLoaded, std::function<void()> onFailed) = 0;
  /// Posts `score` when it is worth posting; otherwise nothing happens and no callback runs.
  virtual void PostScore(int score, std::function<void(const LeaderboardRows&)> onPosted,
                         std::function<void()> onFailed) = 0;
};

/// The board of a mode that has none: it loads an empty list at once and posts nothing.
class EmptyLeaderboardSource final : public ILeaderboardSource {
 public:
  game::GameMode GameMode() const override { return gameMode; }
  LeaderboardRows Players() const override { return {}; }
  void LoadLeaderboard(std::function<void(const LeaderboardRows&)> onLoaded, std::function<void()>) override {
    if (onLoaded) onLoaded({});
  }
  void PostScore(int, std::function<void(const LeaderboardRows&)>, std::function<void()>) override {}

  game::GameMode gameMode = game::GameMode::FreePlay;
};

struct LeaderboardRegistry {
  /// The first installed board of `mode`; a new empty board when none is.
  static std::shared_ptr<ILeaderboardSource> GetGameModeLeaderboard(GameMode mode);
  /// The boards of the run, in the order they are looked up (replaces any installed before).
  static void Install(std::vector<std::shared_ptr<ILeaderboardSource>> boards);
};

/// One house promotion. `gameId` is the app it is for (package id + "." + platform, or the
/// bare platform for every app), `adsId` its slot, `week` the week a week banner stands for.
/// Missing or non-text fields of a received record stay empty.
struct BannerData {
  std::string url;
  std::string adsId;
  std::string gameId;
  std::string imageUrl;
  std::string bgUrl;
  std::string text;
  std::string week;
  /// A picture among the game's own assets ("promo/x.png"), shown at once. Only the game's
  /// own week-banner file sets it; a received record never does.
  std::string picture;
};

struct BannerDataList {
  std::vector<BannerData> list;
  /// A received list: "", "{}", a text holding "No have function", text that is not a JSON
  /// object and an object without a "list" array are no data (bad JSON logs one line).
  /// `ownPictures` also reads each record's "picture" (the game's own files only).
  static std::optional<BannerDataList> Parse(std::string_view text, bool ownPictures = false);
};

/// The time service's date.
struct TimeData {
  int year = 0, month = 0, day = 0;
  /// {"year":..,"month":..,"day":..} with a plausible date; nullopt otherwise.
  static std::optional<TimeData> Parse(std::string_view text);
  static TimeData LocalToday();
};

/// A house banner slot (BannerAds.cpp). Each slot has an id ("home-fullscreen",
/// "result-<singer>", ...) and shows the first record the shared list holds for it:
///  - Fetch: the first slot that finds the house banners on ("UNAB"), the remote values
///    loaded, promotions on ("ISSHADSPU") and its own isLoadFromServer starts the one fetch of
///    the run: the remote value "banner" (only when it came from the service) with "ISGBANNERFU"
///    and "ISCLLAPI" on, else the backend (GSHelper::RQGetAdsData). It runs once per run, even
///    when it fails.
///  - Set-up (once per slot, when the list exists): the week banners, then the record choice
///    (this app and the slot id; else "result-" + week, any case; else "Android" and the slot
///    id). None: gShow stays off. "home-fullscreen" shows once per run and hides the network
///    banner until Close.
///  - SetData: link, text (rich text off), pictures downloaded into <data>/image/ under the
///    FNV-1a 64 of their address; a download is applied only while the slot still shows the
///    record it was asked for. A failed or missing picture keeps the scene's one.
///  - OnClick: opens the link when it is https, sends "BannerAds:Click-" + id and hits the
///    click counter (BannerCounter.h).
class BannerAds : public engine::Component {
 public:
  static constexpr const char* kHomeFullscreen = "home-fullscreen";

  engine::Handle<engine::GameObject> gShow{};
  std::string id;
  std::string url;
  engine::Handle<engine::ui::RawImage> image{};
  engine::Handle<engine::ui::RawImage> imageBg{};
  engine::Handle<engine::ui::Text> text{};
  bool isLoadFromServer = true;
  std::string gameId;
  bool isSetUp = false;

  /// The fetched list; none until the fetch answers with one.
  static inline std::optional<std::vector<BannerData>> listBanner{};
  /// House banners standing for weeks beyond the local ones.
  static inline std::vector<BannerData> listWeekBanner{};
  static inline bool fetchStarted = false;
  static inline bool fullscreenShown = false;
  /// Back to the start of a run (tests).
  static void ResetShared();

  void Update() override;
  void SetData(const BannerData& record);
  void OnClick();
  void Close();

  /// The record for slot `slotId` of app `appGameId`; nullopt when none matches.
  static std::optional<BannerData> ChooseRecord(const std::vector<BannerData>& list, std::string_view appGameId,
                                                std::string_view slotId);
  /// One per week, first appearance, for android records of weeks that are not local.
  static std::vector<BannerData> WeekBanners(const std::vector<BannerData>& list,
                                             const std::vector<std::string>& localWeeks);
  /// The game's own week banners, the list banner weeks show until a fetched list replaces
  /// it: `file` holds a BannerDataList whose records may name a `picture` among the assets.
  /// The records WeekBanners keeps (no local week names are known this early); a missing,
  /// unreadable or broken file logs one line naming it and gives none.
  static std::vector<BannerData> LoadWeekBannerFile(const std::filesystem::path& file);
  /// The file a picture at `address` is kept under: its FNV-1a 64 in hex.
  static std::string PictureFileName(std::string_view address);

  /// The file of the picture last applied to `image` (empty while none was); for tests.
  const std::string& appliedPicture() const { return appliedPicture_; }

 private:
  void TryFetch();
  void SetUp();
  void LoadPicture(const std::string& address, bool background);
  void ShowOwnPicture(const std::string& path);

  uint64_t shown_ = 0;  // which SetData the slot shows now
  std::string appliedPicture_;
  std::vector<platform::HttpCall> downloads_;
};

/// The support screen as the frame reaches it: the services layer fills `open` when it
/// installs the screen (InstallOnlineServices); empty until then, and the settings panel's
/// support button stays hidden.
struct SupportScreenView {
  static inline std::function<void()> open{};
};

}  // namespace game
