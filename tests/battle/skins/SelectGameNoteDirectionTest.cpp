// The note-direction selector of a song row: tabs, the lock, the ad unlock and its toasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/ui/DefaultControls.h"
#include "frame/ui/tabs/TabController.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/ui/popups/PopupFixture.h"
#include "frame/ui/popups/Toast.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/views/AdsManager.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/AdsFixture.h"

namespace {

using game::GameNoteDirection;
using platform::AdKind;
using platform::AdScript;
using platform::AdShowEnd;

// One scripted ad network, in-memory preferences and an analytics recorder replace the real
// services, so a test decides how an ad ends and can read back what was stored and reported.
class DirectionTest : public testsupport::PopupTest {
 protected:
  DirectionTest() : primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_), installAnalytics_(recorder_) {
    // The other two ad kinds have nothing to show, so a rewarded ad is the only one that can
    // unlock the song.
    for (AdKind k : {AdKind::RewardedInterstitial, AdKind::Interstitial}) primary_.SetDefault(k, AdScript{.fill = false});
    song = std::make_shared<game::Song>();
    song->id = "tin-drum-shuffle";
    song->hasNoteUpMode = true;
  }

  // Builds a row under the canvas that must already be in the scene, and wires the tabs and lock
  // before returning. The caller may still change noteDirection, then calls Init(). Each call
  // makes a separate selector, all able to share the same song.
  game::SelectGameNoteDirection& Selector() {
    engine::GameObject& canvas = *scene().Find("Canvas");
    engine::GameObject& row = scene().Create("Row", &canvas);
    auto& s = row.AddComponent<game::SelectGameNoteDirection>();
    row.AddComponent<game::TabController>();
    s.tabNoteDown = &engine::ui::CreateButton(row, "Down", "Down").gameObject().AddComponent<game::TabHeader>();
    s.tabNoteUp = &engine::ui::CreateButton(row, "Up", "Up").gameObject().AddComponent<game::TabHeader>();
    s.iconNoteUpLock = &scene().Create("Lock", &row);
    return s;
  }

  void ScriptRewarded(AdScript script) {
    // The helper is given a way to step frames, as it may have to run the engine before the
    // scripted ad is ready.
    testsupport::ScriptNextRewarded(primary_, script, [this](int n) { Step(n); });
  }

  bool Unlocked() const { return song->IsNoteUpUnlocked(); }
  // The recorder keeps every event of the test, so a caller in a loop compares the count before
  // and after its action.
  long UnlockEvents() const {
    const auto ids = recorder_.designIds();
    return std::count(ids.begin(), ids.end(), "SelectGameNoteDirection:Unlock:tin-drum-shuffle");
  }

  // Declaration order matters here: each installation follows the object it is built from, and so
  // is taken down before that object is destroyed.
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder recorder_;
  platform::AnalyticsInstallation installAnalytics_;
  game::SongPtr song;
};

TEST_F(DirectionTest, SongWithoutNoteUpModeHidesTheSelector) {
  song->hasNoteUpMode = false;
  auto& s = Selector();
  s.Init(song);
  EXPECT_FALSE(s.gameObject().activeSelf());
}

TEST_F(DirectionTest, InitShowsTheDirectionAndTheLock) {
  auto& s = Selector();
  s.Init(song);
  EXPECT_TRUE(s.gameObject().activeSelf());
  EXPECT_TRUE(s.isDownTabOn());
  EXPECT_FALSE(s.isUpTabOn());
  EXPECT_TRUE(s.iconNoteUpLock.get()->activeSelf()) << "locked at first";
  // The unlock belongs to the song, not the selector, so a second selector on the same song must
  // start without the lock.
  song->UnlockNoteUp();
  auto& other = Selector();
  // The direction is set before Init(), which picks the tab to show from it.
  other.noteDirection = GameNoteDirection::DOWN_TO_UP;
  other.Init(song);
  EXPECT_TRUE(other.isUpTabOn());
  EXPECT_FALSE(other.iconNoteUpLock.get()->activeSelf());
}

TEST_F(DirectionTest, UpOnALockedSongGoesThroughARewardedAd) {
  struct Row {
    const char* name;
    AdScript script;
    bool unlocked;
    const char* toast;  // "" for none
  };
  // Only a completed ad unlocks. A missing ad and a skipped one leave the song locked and each
  // shows its own toast.
  const Row rows[] = {{"watched", AdScript{.outcome = AdShowEnd::Completed}, true, ""},
                      {"no ad", AdScript{.fill = false}, false, game::SelectGameNoteDirection::kNoAdsToast},
                      {"skipped", AdScript{.outcome = AdShowEnd::Skipped}, false, game::SelectGameNoteDirection::kSkippedAdToast}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The first row leaves the song unlocked in the preferences, and without this the later rows
    // would switch with no ad at all.
    prefs.DeleteKey("unlock-note_up-tin-drum-shuffle");
    ScriptRewarded(r.script);
    auto& s = Selector();
    s.Init(song);
    const long eventsBefore = UnlockEvents();
    s.SelectGameNoteUp();
    // The ad is answered over several frames, so the result is read only after these steps.
    Step(12);
    EXPECT_EQ(Unlocked(), r.unlocked);
    // A failed unlock must leave the direction, the tab and the lock as they were, not half
    // switched.
    EXPECT_EQ(s.noteDirection, r.unlocked ? GameNoteDirection::DOWN_TO_UP : GameNoteDirection::UP_TO_DOWN);
    EXPECT_EQ(s.isUpTabOn(), r.unlocked);
    EXPECT_EQ(s.iconNoteUpLock.get()->activeSelf(), !r.unlocked);
    EXPECT_EQ(UnlockEvents() - eventsBefore, r.unlocked ? 1 : 0);
    const auto toasts = ToastTexts();
    if (*r.toast) {
      EXPECT_NE(std::find(toasts.begin(), toasts.end(), r.toast), toasts.end());
    } else {
      EXPECT_TRUE(toasts.empty());
    }
    // The selector is removed and the toasts are given time to leave, so that the "no ad" toast is
    // not found among those of the "skipped" row.
    engine::Destroy(&s.gameObject());
    Step(200);  // the toasts rise away
  }
}

TEST_F(DirectionTest, AnUnlockedSongSwapsWithoutAnAdAndStaysUnlocked) {
  song->UnlockNoteUp();
  auto& s = Selector();
  s.Init(song);
  // The number of ads shown is noted first, so the later comparison proves that neither swap
  // showed one.
  const int shows = primary_.shows(AdKind::Rewarded);
  s.SwapGameNote();
  EXPECT_EQ(s.noteDirection, GameNoteDirection::DOWN_TO_UP);
  EXPECT_TRUE(s.isUpTabOn());
  // The second swap returns to the starting direction; going back must not lock the song again.
  s.SwapGameNote();
  EXPECT_EQ(s.noteDirection, GameNoteDirection::UP_TO_DOWN);
  EXPECT_TRUE(s.isDownTabOn());
  EXPECT_EQ(primary_.shows(AdKind::Rewarded), shows);
  EXPECT_TRUE(Unlocked());
}

}  // namespace
