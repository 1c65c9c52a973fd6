// A headless engine with what the first screens use: preferences in memory, a scripted ad
// network, recorded analytics, the loading and popup templates, and a level state over a
// small song list (weeks 1 and 2, and week 3 with no songs).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/views/LevelController.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace screenstest {

// Replaces the level's stored progress with plain fields that a test sets directly.
class SmallLevel final : public game::LevelController {
 public:
  int unlockedWeek = 1;
  int noteUpUnlockedWeek = -1;  // Note Up's own unlocked week; below 0: unlockedWeek
  std::vector<int> weekMapPreloads;  // currentWeek at each preload request
  // Does nothing, so the song list that the fixture assigns is not rebuilt.
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override {
    // With unlockedWeek 1 and noteUpUnlockedWeek 2, StoryModeNoteUp gives 2 and other modes give
    // 1. At the default of -1 both give 1.
    return gameMode == game::GameMode::StoryModeNoteUp && noteUpUnlockedWeek >= 0 ? noteUpUnlockedWeek : unlockedWeek;
  }
  void PreloadWeekMap() override { weekMapPreloads.push_back(currentWeek); }
};

inline game::SongPtr MakeSong(const std::string& id, int week) {
  auto song = std::make_shared<game::Song>();
  song->id = id;
  song->songName = "Song " + id;
  song->week = week;
  // Set so that songs made here count as part of the build.
  song->isIncludeInBuild = true;
  return song;
}

/// What a recording controller played and showed.
struct Record {
  // In call order and with repeats kept, so a sound played twice shows up as two entries.
  std::vector<std::string> sounds;
  std::vector<std::string> toasts;
  int musicStops = 0;
};

// Owns the services and installs them for the length of one test. Derived fixtures register their
// scenes and steer the rest through level_, primary_ and prefs_.
class ScreensTest : public testsupport::EngineTest {
 protected:
  ScreensTest()
      : tweens_(eng()), installPrefs_(prefs_), primary_(eng(), "primary"), nets_{&primary_, nullptr},
        installNets_(nets_), installAnalytics_(analytics_) {
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    primary_.Initialize([](bool, const std::string&) {});
    // Interstitials and app-open ads do not fill by default, so a test that wants one has to
    // script it.
    primary_.SetDefault(platform::AdKind::Interstitial, platform::AdScript{.fill = false});
    primary_.SetDefault(platform::AdKind::AppOpen, platform::AdScript{.fill = false});
    // Placed in the persistent scene because the level state must survive the scene changes that
    // the tests make.
    auto& levelObject = world().persistentScene().Create("Level");
    level_ = &levelObject.AddComponent<SmallLevel>();
    game::LevelController::ins = engine::Handle<game::LevelController>(level_);
    level_->listSong = {MakeSong("alpha", 1), MakeSong("beta", 1), MakeSong("gamma", 2)};
    // Must be read before the assignment below, or the destructor would restore the test's value
    // of 1000.
    saved_ = Saved{game::GameConfig::tutorialOnFirstPlay, game::GameConfig::tutorialSongId,
                   game::GameConfig::appOpenWaitTime, game::GameConfig::onlineCheckMode,
                   game::GameConfig::playsBeforeSceneInterstitial};
    // High enough that scene changes in these short tests do not bring up an interstitial.
    game::GameConfig::playsBeforeSceneInterstitial = 1000;
    // These flags are static and shared by all tests in the process, so they are reset both here
    // and in the destructor.
    game::ProgressPrefs::isFirstHomeVisit = true;
    game::ProgressPrefs::isTutorialSong = false;
  }
  ~ScreensTest() override {
    game::GameConfig::tutorialOnFirstPlay = saved_.tutorial;
    game::GameConfig::tutorialSongId = saved_.tutorialSong;
    game::GameConfig::appOpenWaitTime = saved_.wait;
    game::GameConfig::onlineCheckMode = saved_.network;
    game::GameConfig::playsBeforeSceneInterstitial = saved_.interstitial;
    game::ProgressPrefs::isFirstHomeVisit = true;
    game::ProgressPrefs::isTutorialSong = false;
  }

  /// A plain scene that only records that it was built.
  void RegisterPlain(const std::string& name) {
    // The name is captured by copy, since the builder runs long after this call. It also holds the
    // fixture's pointer, so it must not run once the fixture is gone.
    eng().scenes().Register(name, [this, name](engine::Scene& s) {
      built_.push_back(name);
      s.Create("Plain " + name);
    });
  }
  const std::string& active() { return eng().scenes().activeSceneName(); }
  std::vector<std::string> NavigationEvents() const {
    std::vector<std::string> out;
    // Keeps the ids that begin with the 22-character prefix and cuts it off:
    // "INavigationMenu:click:FreePlay" becomes "FreePlay".
    for (const auto& id : analytics_.designIds())
      if (id.rfind("INavigationMenu:click:", 0) == 0) out.push_back(id.substr(22));
    return out;
  }
  bool Sent(const std::string& id) const {
    const auto ids = analytics_.designIds();
    // Compares whole ids, so a shared prefix is not enough for a match.
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  /// The active button of that name; null (and a failure) when there is none.
  engine::ui::Button* ButtonNamed(const std::string& name) {
    // Returns the first match, so button names need to be unique among the objects found.
    for (auto* b : world().FindObjectsOfType<engine::ui::Button>())
      if (b->gameObject().name() == name) return b;
    ADD_FAILURE() << "no button " << name;
    return nullptr;
  }
  void Press(const std::string& name) {
    // Calls the button directly, without touch input or layout. A missing button is recorded as a
    // failure and the test goes on.
    if (engine::ui::Button* b = ButtonNamed(name)) b->Press();
  }

  // Filled by position in the constructor, so the field order must match there. Swapping two of
  // the int fields would compile and restore wrong values.
  struct Saved {
    int tutorial;
    std::string tutorialSong;
    int wait, network, interstitial;
  };

  // Declaration order matters: each installation follows the object it refers to, so it is built
  // after that object and destroyed before it.
  engine::TweenManager tweens_;
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_;
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder analytics_;
  platform::AnalyticsInstallation installAnalytics_;
  // Not owned here: the component belongs to the "Level" object in the persistent scene.
  SmallLevel* level_ = nullptr;
  // Names of the plain scenes in the order they were built; scenes registered in other ways do not
  // appear.
  std::vector<std::string> built_;
  Saved saved_{};
};

}  // namespace screenstest
