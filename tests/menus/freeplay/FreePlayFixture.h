// The free-play screen as the game builds it, headless: preferences in memory, a scripted ad
// network, recorded analytics, the loading and popup templates, a level state over eight songs
// and "LevelSelect2" opened in FreePlay (the game scenes are placeholders). The songs:
//   0 first-light  "First Light"  Vela        week 1
//   1 duong-xa     "Đường Xa"     Rico        week 1   the favourite
//   2 brass-step   "Brass Step"   Dương Band  week 1
//   3 duong-ve     "Đường Về"     Dương Ca    week 2   matches "duong" by name and singer
//   4 night-rail   "Night Rail"   Vela        week 2   a new song, has the note-up mode
//   5 free-roam    "Free Roam"    Brightwire  week 2   free play only, a new song
//   6 pack-song    "Pack Song"    Rico        week 3   in week 3's pack, not in the build
//   7 far-shore    "Far Shore"    Vela        week 9   above the week cap (3)
// The catalogue also names the new id "missing-id", which has no song. Tuning values the
// tests change are put back afterwards.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/ui/popups/PopupFixture.h"
#include "frame/ui/popups/Toast.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/ListSongController.h"
#include "menus/freeplay/SongUI.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"

namespace freeplaytest {

using game::freeplay::ListSongController;
using game::freeplay::SongUI;

/// Puts the tuning values the free-play tests change back when it goes.
struct TuningGuard {
  int ads = game::GameConfig::adsToUnlockSong, stars = game::GameConfig::starsToUnlockSong,
      byStars = game::GameConfig::unlockSongByStars, maxWeek = game::GameConfig::maxWeekShown,
      interstitial = game::GameConfig::playsBeforeSceneInterstitial, online = game::GameConfig::onlineCheckMode;
  bool test = game::GameConfig::testMode;
  ~TuningGuard() {
    game::GameConfig::adsToUnlockSong = ads;
    game::GameConfig::starsToUnlockSong = stars;
    game::GameConfig::unlockSongByStars = byStars;
    game::GameConfig::maxWeekShown = maxWeek;
    game::GameConfig::playsBeforeSceneInterstitial = interstitial;
    game::GameConfig::onlineCheckMode = online;
    game::GameConfig::testMode = test;
  }
};

inline game::SongPtr MakeSong(const std::string& id, const std::string& name, const std::string& singer, int week) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = name;
  s->singer = singer;
  s->week = week;
  s->weekId = "week" + std::to_string(week);
  s->hasNoteUpMode = false;
  return s;
}

class FreePlayTest : public testsupport::PopupTest {
 protected:
  FreePlayTest() : primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_), installAnalytics_(analytics_) {
    prefs_.SetInt("Rated", 1);
    game::GameConfig::playsBeforeSceneInterstitial = 1000;  // no interstitial unless a test asks
    game::GameConfig::maxWeekShown = 3;
    game::GameConfig::adsToUnlockSong = 0;
    game::GameConfig::unlockSongByStars = 0;
    game::GameConfig::starsToUnlockSong = 3;
    game::GameConfig::onlineCheckMode = 0;
    game::GameConfig::testMode = false;
    primary_.Initialize([](bool, const std::string&) {});
    for (auto kind : {platform::AdKind::Interstitial, platform::AdKind::AppOpen, platform::AdKind::Rewarded,
                      platform::AdKind::RewardedInterstitial})
      primary_.SetDefault(kind, platform::AdScript{.fill = false});
    game::RegisterLoadingTemplates(eng().templates());

    auto& levelObject = world().persistentScene().Create("Level");
    level_ = &levelObject.AddComponent<game::InTreeLevelController>();
    game::LevelController::ins = engine::Handle<game::LevelController>(level_);
    game::SongData data;
    data.listSong = {MakeSong("first-light", "First Light", "Vela", 1), MakeSong("duong-xa", "Đường Xa", "Rico", 1),
                     MakeSong("brass-step", "Brass Step", "Dương Band", 1), MakeSong("duong-ve", "Đường Về", "Dương Ca", 2),
                     MakeSong("night-rail", "Night Rail", "Vela", 2), MakeSong("free-roam", "Free Roam", "Brightwire", 2),
                     MakeSong("pack-song", "Pack Song", "Rico", 3), MakeSong("far-shore", "Far Shore", "Vela", 9)};
    data.listSong[4]->hasNoteUpMode = true;
    data.listSong[5]->isFreePlayOnly = true;
    data.listSong[6]->isIncludeInBuild = false;
    data.listNewSongsID = {"night-rail", "missing-id", "free-roam"};
    songs_ = data.listSong;
    level_->songData = data;
    level_->SetCatalogue(std::move(data));
    level_->gameMode = game::GameMode::FreePlay;
    game::ProgressPrefs::SetFavoriteSong(game::GameMode::FreePlay, "duong-xa", 1);

    engine::SceneManager& scenes = eng().scenes();
    game::freeplay::RegisterFreePlayScene(scenes);
    game::scenes::RegisterPlaceholderScenes(scenes);
    OpenList();
  }
  ~FreePlayTest() override { game::LevelController::ins = nullptr; }

  /// Opens "LevelSelect2" afresh and lets it start.
  void OpenList() {
    eng().scenes().LoadScene(std::string(game::scenes::SCENE_LEVEL_SELECT));
    Step(3);
    list_ = world().FindObjectOfType<ListSongController>();
    ASSERT_NE(list_, nullptr);
  }

  const std::string& Active() { return eng().scenes().activeSceneName(); }

  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    for (const game::SongPtr& s : list_->listSongs) ids.push_back(s->id);
    return ids;
  }

  engine::ui::RecyclingListView& View() const { return *list_->scroller.get(); }

  /// The cell showing entry `index` (scrolled into view), or null for the notice or none.
  SongUI* Cell(int index) {
    View().JumpToDataIndex(index);
    View().RefreshActiveCells();
    return dynamic_cast<SongUI*>(View().GetCellViewAtDataIndex(index));
  }

  /// The cell of song `id` in the all-songs tab.
  SongUI& CellOf(const std::string& id) {
    const auto it = std::find_if(list_->listSongs.begin(), list_->listSongs.end(),
                                 [&](const game::SongPtr& s) { return s->id == id; });
    EXPECT_NE(it, list_->listSongs.end()) << id;
    SongUI* cell = Cell(static_cast<int>(it - list_->listSongs.begin()));
    EXPECT_NE(cell, nullptr) << id;
    return *cell;
  }

  static std::string TextOf(const engine::Handle<engine::ui::Text>& text) {
    const engine::ui::Text* t = text.get();
    return t ? t->text() : std::string("(none)");
  }

  static bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o && o->activeSelf();
  }

  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (game::Toast* t : world().FindObjectsOfType<game::Toast>()) texts.push_back(t->infoText);
    return texts;
  }
  bool Toasted(const std::string& text) {
    const auto toasts = Toasts();
    return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
  }

  long DesignEvents(const std::string& id) const {
    const auto ids = analytics_.designIds();
    return std::count(ids.begin(), ids.end(), id);
  }

  TuningGuard tuning_;
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_{prefs_};
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder analytics_;
  platform::AnalyticsInstallation installAnalytics_;
  game::InTreeLevelController* level_ = nullptr;
  std::vector<game::SongPtr> songs_;
  ListSongController* list_ = nullptr;
};

}  // namespace freeplaytest
