/*
 * Drives the scene controller through whole scene changes with scripted ads, packs and
 * preferences. A load marks the controller busy, shows the overlay, waits out its delays and a
 * possible interstitial, and only then activates the scene; entering a song adds a pack check
 * before that. The fixture's builders note each scene built, and the controllers write sounds,
 * toasts and reloads into a record owned by the fixture. Time moves only through Step, so the
 * frame counts in the tests are part of what they check.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/scenes/SceneController.h"
#include "frame/loading/SceneLoading.h"
#include "frame/scenes/SceneNames.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "engine/ui/Text.h"
#include "frame/ui/popups/Toast.h"
#include "frame/ui/popups/ToastHolder.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/packs/PackStore.h"
#include "platform/packs/PackStoreAccess.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/AdsFixture.h"

namespace {

using platform::AdKind;
using platform::AdScript;

/// Counts what the controller plays and shows.
/// What the controllers of a test played and showed (kept by the fixture: a reload ends the
/// controller that asked for it).
struct Record {
  std::vector<std::string> sounds;
  std::vector<std::string> toasts;
  int reloads = 0;
};

// Notes what the controller asks for and then lets the real code run, except for sounds, which are
// only noted. The builder must set record right after creation, as the overrides use it without a
// check.
class TestController final : public game::SceneController {
 public:
  Record* record = nullptr;

  void ReloadScene() override {
    ++record->reloads;
    SceneController::ReloadScene();
  }

 protected:
  void PlaySfx(const std::string& name) override { record->sounds.push_back(name); }
  void ShowToast(const std::string& text) override {
    record->toasts.push_back(text);
    SceneController::ShowToast(text);
  }
  // Goes into the same list as an immediate toast, so a test sees both kinds in the order they
  // were asked for.
  void ShowToastOnNextScreen(const std::string& text) override {
    record->toasts.push_back(text);
    SceneController::ShowToastOnNextScreen(text);
  }
};

class CountingTrigger final : public game::DoTrigger {
 public:
  int* fired = nullptr;
  void Trigger() override { ++*fired; }
};

// Counts the two ways into a song and then calls the real method, so fields such as isTryWeek are
// set by the production code.
class FakeLevel final : public game::LevelController {
 public:
  int starts = 0, prepares = 0;
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
  void StartGame(game::GameMode mode, std::string_view songId, bool tryWeek) override {
    ++starts;
    LevelController::StartGame(mode, songId, tryWeek);
  }
  void PrepareStartGame(game::GameMode mode, std::string_view songId, bool tryWeek) override {
    ++prepares;
    LevelController::PrepareStartGame(mode, songId, tryWeek);
  }
};

/// Packs: every request ends at once; the packs in `onDevice` count as delivered.
class FakePackStore final : public platform::IPackStore {
 public:
  std::set<std::string> onDevice;
  int requests = 0;
  platform::PackRequestPtr Request(const std::string& name) override {
    ++requests;
    auto r = std::make_shared<platform::PackRequest>(name);
    // Cancelling ends the request before it is returned, so a routine waiting for it goes on
    // without delay, and IsOnDevice alone decides whether the pack is there.
    r->Cancel();
    return r;
  }
  bool IsOnDevice(const std::string& name) const override { return onDevice.count(name) != 0; }
  std::optional<uint64_t> PackSize(const std::string&) const override { return std::nullopt; }
  void ShowConfirmationDialog(std::function<void(bool)> onAnswer) override { onAnswer(true); }
  void Remove(const std::string& name) override { onDevice.erase(name); }
};

class SceneControllerTest : public testsupport::EngineTest {
 protected:
  SceneControllerTest()
      : tweens_(eng()), installPrefs_(prefs_), primary_(eng(), "primary"), nets_{&primary_, nullptr},
        installNets_(nets_), installPacks_(packs_) {
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    // One launch, and below it an interstitial that does not fill, keep ads out of the way; the ad
    // tests change both.
    game::ProgressPrefs::SetGamePlayCount(1);
    primary_.SetDefault(AdKind::Interstitial, AdScript{.fill = false});
    // Lives in the persistent scene because it has to outlast the scene changes under test.
    engine::GameObject& levelObject = world().persistentScene().Create("Level");
    level_ = &levelObject.AddComponent<FakeLevel>();
    game::LevelController::ins = engine::Handle<game::LevelController>(level_);
    for (std::string_view name : {game::scenes::SCENE_HOME, game::scenes::SCENE_MODE_SELECT, game::scenes::SCENE_GAME})
      eng().scenes().Register(std::string(name), [this, name](engine::Scene& s) {
        built_.push_back(std::string(name));
        s.Create("Controller").AddComponent<TestController>().record = &record_;
        game::CreateToastHolder();
      });
    eng().scenes().LoadScene(std::string(game::scenes::SCENE_HOME));
    Step(1);
    // Forgets the first Home, so built_ lists only scenes built by the test itself.
    built_.clear();
  }

  // The cast holds because every scene registered above creates a TestController. Fetch it again
  // after a scene change: an earlier reference dies with its scene.
  TestController& controller() { return *static_cast<TestController*>(game::SceneController::ins.get()); }
  const std::string& active() { return eng().scenes().activeSceneName(); }
  bool overlayShowing() { return game::SceneLoading::Instance()->showing(); }

  // The weekId is also the pack name, so a song outside the build needs "week3" on the device.
  static game::SongPtr MakeSong(bool inBuild) {
    auto song = std::make_shared<game::Song>();
    song->id = "song7";
    song->weekId = "week3";
    song->isIncludeInBuild = inBuild;
    return song;
  }

  // The order matters: members are built from top to bottom and destroyed in reverse, so each
  // installation ends before the object it refers to.
  engine::TweenManager tweens_;
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_;
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  FakePackStore packs_;
  platform::PackStoreInstallation installPacks_;
  FakeLevel* level_ = nullptr;
  std::vector<std::string> built_;
  Record record_;
};

// The first call sets isChangingScene and the second is turned away by it, before it can play the
// sound or queue another load.
TEST_F(SceneControllerTest, TwoLoadsInOneFrameLoadOnceAndPlayOnce) {
  TestController& c = controller();
  c.LoadScene("ModeSelect2");
  c.LoadScene("ModeSelect2");
  EXPECT_TRUE(c.isChangingScene);
  EXPECT_EQ(record_.sounds, std::vector<std::string>{"confirmMenu"});
  Step(90);
  EXPECT_EQ(built_, std::vector<std::string>{"ModeSelect2"});
  EXPECT_EQ(active(), "ModeSelect2");
}

// Triggers and overlay come within the LoadScene call, while the scene itself waits for the delay.
TEST_F(SceneControllerTest, OverlayAtOnceActivationAfterTheLoadingDelay) {
  TestController& c = controller();
  int fired = 0;
  for (int i = 0; i < 2; ++i) {
    auto& t = c.gameObject().AddComponent<CountingTrigger>();
    t.fired = &fired;
    c.listTrigger.push_back(&t);
  }
  c.listTrigger.push_back(nullptr);  // a trigger that is gone is skipped
  c.delayTimeBeforeLoading = 0;
  c.delayLoadingTime = 1;
  c.LoadScene("ModeSelect2");
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(overlayShowing());
  // A frame is a sixtieth of a second: 55 frames stay under the one-second delay, and ten more
  // make 65, about 1.08 s, which is past it.
  Step(55);  // 0.92 s
  EXPECT_EQ(active(), "Home");
  Step(10);
  EXPECT_EQ(active(), "ModeSelect2");
}

// With the threshold at 2, one launch asks for no ad even though one would fill. Two launches ask:
// without a fill the change goes on within 2 frames, and with one it may take 12.
TEST_F(SceneControllerTest, InterstitialGateFollowsTheLaunchCount) {
  struct Case {
    int launches;
    bool adFills;
    int framesToActivate;  // upper bound after the loading delay
    bool adAsked;
  };
  game::GameConfig::playsBeforeSceneInterstitial = 2;
  for (const Case& k : {Case{1, true, 2, false}, Case{2, false, 2, true}, Case{2, true, 12, true}}) {
    SCOPED_TRACE(testing::Message() << "launches " << k.launches << " fill " << k.adFills);
    // Each case needs a new controller on Home, since the previous case ended on another scene.
    eng().scenes().LoadScene("Home");
    Step(1);
    game::ProgressPrefs::SetGamePlayCount(k.launches);
    primary_.SetDefault(AdKind::Interstitial, AdScript{.fill = k.adFills});
    primary_.Release(AdKind::Interstitial);
    testsupport::FreshAdsManager([this](int n) { Step(n); });
    // The network counts shows over the whole test, so each case compares with the count before
    // it.
    const int shownBefore = primary_.shows(AdKind::Interstitial);
    controller().delayLoadingTime = 0;
    controller().LoadScene("ModeSelect2");
    Step(k.framesToActivate);
    EXPECT_EQ(active(), "ModeSelect2");
    EXPECT_EQ(primary_.shows(AdKind::Interstitial) - shownBefore, k.adAsked && k.adFills ? 1 : 0);
  }
}

// The ad stays up for 30 frames. After 10 the old scene must still be active, and after 50 in all
// the ad has closed and the new one is in.
TEST_F(SceneControllerTest, ShownAdActivatesOnlyWhenClosed) {
  game::ProgressPrefs::SetGamePlayCount(2);
  primary_.SetDefault(AdKind::Interstitial, AdScript{.showFrames = 30});
  testsupport::FreshAdsManager([this](int n) { Step(n); });
  controller().delayLoadingTime = 0;
  controller().LoadScene("ModeSelect2");
  Step(10);
  EXPECT_EQ(active(), "Home") << "the ad is still up";
  // Allowing activation while the ad is up must neither start a second ad nor let the scene in
  // early.
  controller().AllowActiveScene();
  EXPECT_EQ(primary_.shows(AdKind::Interstitial), 1) << "no second ad for the same load";
  Step(40);
  EXPECT_EQ(active(), "ModeSelect2");
}

// The failure shows before LoadScene returns: the busy flag is already clear. Left set, it would
// block every later change, which the second load proves does not happen.
TEST_F(SceneControllerTest, UnknownSceneGivesTheScreenBack) {
  testsupport::LogCapture logs;
  TestController& c = controller();
  c.LoadScene("NoSuchScene");
  EXPECT_FALSE(c.isChangingScene);
  EXPECT_TRUE(logs.Contains("NoSuchScene"));
  Step(20);
  EXPECT_FALSE(overlayShowing());
  c.LoadScene("ModeSelect2");
  Step(70);
  EXPECT_EQ(active(), "ModeSelect2");
}

TEST_F(SceneControllerTest, BuiltInSongSkipsThePackStep) {
  TestController& c = controller();
  int loaded = 0;
  // The last flag lets the scene activate by itself; the held tests below pass false. The callback
  // must run exactly once.
  c.EnterGame(MakeSong(true), game::GameMode::FreePlay, game::DifficultMode::hard, false, true, [&] { ++loaded; });
  Step(70);
  EXPECT_EQ(packs_.requests, 0);
  EXPECT_EQ(level_->starts, 1);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(level_->gameDifficultMode, game::DifficultMode::hard);
  EXPECT_EQ(active(), "Game");
}

// When the pack does not arrive, the controller reloads the current scene and shows a message
// there, without starting the level.
TEST_F(SceneControllerTest, MissingPackReloadsTheSceneInstead) {
  testsupport::LogCapture logs;
  TestController& c = controller();
  c.StartRoutine(c.StartSongScene(MakeSong(false), game::GameMode::FreePlay, game::DifficultMode::easy, false, true));
  // Starts as true so that the test also fails if the unload event never comes.
  bool busyAtReload = true;
  // Reads the flag at the moment the old scene is unloaded, because its controller cannot be asked
  // afterwards.
  engine::Connection watch = eng().scenes().sceneUnloading.Subscribe([&](const std::string&) {
    busyAtReload = controller().isChangingScene;
  });
  Step(64);
  EXPECT_FALSE(busyAtReload) << "busy cleared before the reload";
  EXPECT_EQ(packs_.requests, 1);
  EXPECT_EQ(level_->gameDifficultMode, game::DifficultMode::easy) << "set before the pack check";
  EXPECT_EQ(level_->starts, 0);
  EXPECT_EQ(record_.toasts, std::vector<std::string>{"Load asset fail, please try again!"});
  EXPECT_TRUE(logs.Contains("Load asset fail, please try again!"));
  EXPECT_EQ(record_.reloads, 1);
  EXPECT_TRUE(record_.sounds.empty());
  Step(20);
  EXPECT_FALSE(overlayShowing());
  EXPECT_EQ(built_, std::vector<std::string>{"Home"}) << "reloaded, no game scene";

  // The toast is on the reloaded screen, once.
  game::ToastHolder* holder = game::ToastHolder::Instance.get();
  ASSERT_NE(holder, nullptr);
  std::vector<game::Toast*> shown;
  // Leaves out inactive toasts and those under another parent, so only what the player sees on
  // this screen is counted.
  for (game::Toast* t : world().FindObjectsOfType<game::Toast>())
    if (t->gameObject().activeInHierarchy() && t->gameObject().parent() == &holder->gameObject()) shown.push_back(t);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->label()->text(), "Load asset fail, please try again!");
  EXPECT_EQ(game::ToastManager::Instance()->pendingCount(), 0u);
  // The toast is read again after this, so it must hide itself when done and not be destroyed.
  Step(160);
  EXPECT_FALSE(shown[0]->gameObject().activeSelf()) << "risen and gone";
}

// The request still ends as cancelled here; the pack being on the device is what lets the song in.
// The prepare route calls PrepareStartGame, so starts stays at 0.
TEST_F(SceneControllerTest, DeliveredPackEntersTheSong) {
  packs_.onDevice.insert("week3");
  TestController& c = controller();
  c.StartRoutine(c.PrepareSongScene(MakeSong(false), game::GameMode::StoryMode, game::DifficultMode::normal, true));
  Step(70);
  EXPECT_EQ(level_->prepares, 1);
  EXPECT_EQ(level_->starts, 0);
  EXPECT_TRUE(level_->isTryWeek);
  EXPECT_EQ(active(), "Game");
}

TEST_F(SceneControllerTest, HeldSongSceneWaitsForAllowActiveScene) {
  TestController& c = controller();
  c.EnterGame(MakeSong(true), game::GameMode::FreePlay, game::DifficultMode::normal, false, false);
  // Far more than any delay, so only the missing permission can be holding the scene back.
  Step(200);
  EXPECT_EQ(active(), "Home");
  EXPECT_TRUE(overlayShowing());
  ASSERT_TRUE(c.sceneLoadOperation);
  EXPECT_FALSE(c.sceneLoadOperation->isDone());
  c.AllowActiveScene();
  Step(2);
  EXPECT_EQ(active(), "Game");
}

// Discarding frees the controller at once and drops the waiting scene, so a late AllowActiveScene
// finds nothing to activate and the next load works normally.
TEST_F(SceneControllerTest, DiscardedHeldLoadNeverActivates) {
  TestController& c = controller();
  c.EnterGame(MakeSong(true), game::GameMode::FreePlay, game::DifficultMode::normal, false, false);
  Step(80);
  c.DiscardHeldLoad();
  EXPECT_FALSE(c.isChangingScene);
  c.AllowActiveScene();
  Step(30);
  EXPECT_EQ(active(), "Home");
  EXPECT_FALSE(overlayShowing());
  c.LoadScene("ModeSelect2");
  Step(70);
  EXPECT_EQ(active(), "ModeSelect2");
}

// Opening with a name stores it under the scene name plus "subScene"; opening with an empty name
// restores what was stored for that scene.
TEST_F(SceneControllerTest, SubScreenMemoryPerScene) {
  TestController& c = controller();
  c.OpenSubScreen("");
  EXPECT_EQ(c.currentSubScreen, "");
  c.OpenSubScreen("StoryMode");
  EXPECT_EQ(prefs_.GetString("HomesubScene"), "StoryMode");
  // Clears only the field in memory, so the next call has to get the name from the preferences.
  c.currentSubScreen.clear();
  c.OpenSubScreen("");
  EXPECT_EQ(c.currentSubScreen, "StoryMode");
  // Closing forgets the stored name too, so the empty open that follows finds nothing to restore.
  c.OnCloseSubScreen();
  c.OpenSubScreen("");
  EXPECT_EQ(c.currentSubScreen, "");

  c.OpenSubScreen("StoryModeNoteUp");
  // The reload replaces the controller, so c must not be used after this; the name can only come
  // back through the preferences.
  eng().scenes().ReloadScene();
  Step(2);
  EXPECT_EQ(controller().currentSubScreen, "StoryModeNoteUp") << "restored on the scene's first frame";
}

}  // namespace
