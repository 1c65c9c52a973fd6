// The side choice of a song row: which songs have character 2 unlocked, the marks and the lock,
// and the rewarded-ad unlock with its three outcomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/ui/popups/PopupFixture.h"
#include "frame/ui/popups/Toast.h"
#include "frame/views/Song.h"
#include "frame/views/characters/Pickers.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/AdsFixture.h"

namespace {

using game::Song;
using game::SongPtr;
using game::SwapCharacterSelect;
using platform::AdKind;
using platform::AdScript;
using platform::AdShowEnd;

// Builds the song through the JSON reader, as a one-entry catalogue, so it gets the same defaults
// as a loaded one. Each call returns a separate object, so what two songs with the same id share
// must come from outside the object.
SongPtr MakeSong(const std::string& id, int week, bool freePlayOnly = false) {
  nlohmann::json entry = {{"id", id}, {"week", week}, {"isFreePlayOnly", freePlayOnly}};
  return game::SongData::FromJson({{"listSong", {entry}}}).listSong.front();
}

/// A catalogue as the file lists it: the tutorial, then two story weeks whose authored
/// numbers are not in list order, then a free-play song of a lower week.
std::vector<SongPtr> Catalogue() {
  // Traced through the default rule: the story weeks are 2 and 1, the lowest is 1, and its first
  // listed song is "first-week-song". "bonus" has week 0 but is free play only, so it must not win
  // as the lowest week.
  return {MakeSong("tutorial", 0), MakeSong("late-week-song", 2), MakeSong("first-week-song", 1),
          MakeSong("first-week-second", 1), MakeSong("bonus", 0, true)};
}

// Fixture for the choice between two characters on a song row. Rewarded ads are scripted and the
// other two ad kinds never fill, so an unlock depends on the rewarded script alone.
class SwapCharacterSelectTest : public testsupport::PopupTest {
 protected:
  SwapCharacterSelectTest()
      : primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_), installAnalytics_(recorder_) {
    for (AdKind k : {AdKind::RewardedInterstitial, AdKind::Interstitial}) primary_.SetDefault(k, AdScript{.fill = false});
    // Fills a static list that the songs' unlock check relies on, so it has to run before a song
    // is asked.
    SwapCharacterSelect::FillDefaultUnlockSongIds(Catalogue());
    song = MakeSong("tin-drum-shuffle", 3);
  }
  // The default list is static and outlives the fixture. Putting back the lone tutorial keeps this
  // catalogue from leaking into other tests in the same process.
  ~SwapCharacterSelectTest() override { SwapCharacterSelect::defaultUnlockSongIds = {"tutorial"}; }

  // Builds a new row with its pictures, marks and lock at each call, and leaves Init to the test.
  // The row belongs to the scene, and a test that loops destroys it before making the next.
  SwapCharacterSelect& Choice() {
    engine::GameObject& row = scene().Create("Row", scene().Find("Canvas"));
    auto& s = row.AddComponent<SwapCharacterSelect>();
    s.char1Image = &engine::ui::CreatePanel(row, "Char1", engine::Color::white(), 0);
    s.char2Image = &engine::ui::CreatePanel(row, "Char2", engine::Color::white(), 0);
    s.gSelect1 = &scene().Create("Selected1", &row);
    s.gSelect2 = &scene().Create("Selected2", &row);
    s.gLockChar2 = &scene().Create("Lock", &row);
    return s;
  }

  // Drops the earlier rewarded ad, scripts the next one and renews the ads manager, in that order,
  // so the new script is in place when the manager starts.
  void ScriptRewarded(AdScript script) {
    primary_.Release(AdKind::Rewarded);
    primary_.Script(AdKind::Rewarded, script);
    testsupport::FreshAdsManager([this](int n) { Step(n); });
  }
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (game::Toast* t : world().FindObjectsOfType<game::Toast>()) texts.push_back(t->infoText);
    return texts;
  }
  // Counts the unlock events for the fixture's own song only. The total grows over a test, so
  // callers compare it with an earlier count.
  long UnlockEvents() const {
    const auto ids = recorder_.designIds();
    return std::count(ids.begin(), ids.end(), "SwapCharacter:Unlock:tin-drum-shuffle");
  }
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o.get()->activeSelf(); }

  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder recorder_;
  platform::AnalyticsInstallation installAnalytics_;
  // Locked at the start, since its id is not among the defaults, and it has no icons, so Init
  // hides both pictures.
  SongPtr song;
};

TEST_F(SwapCharacterSelectTest, TheTutorialAndTheFirstStorySongAloneAreUnlockedFromTheStart) {
  EXPECT_EQ(SwapCharacterSelect::defaultUnlockSongIds, (std::vector<std::string>{"tutorial", "first-week-song"}))
      << "the first song of the lowest authored story week, not the first story song listed";
  struct Row {
    const char* id;
    int stored;  // -1: no key
    bool unlocked;
  };
  // "late-week-song" covers the stored values: no key and 0 are locked, 1 and 4 unlocked, so a
  // value above 1 counts too. The defaults need no key at all.
  const Row rows[] = {{"tutorial", -1, true},          {"first-week-song", -1, true}, {"first-week-second", -1, false},
                      {"late-week-song", -1, false},   {"bonus", -1, false},          {"late-week-song", 0, false},
                      {"late-week-song", 1, true},     {"late-week-song", 4, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " stored " << r.stored);
    // The key is the prefix followed by the song id. Deleting it first keeps one row's value from
    // reaching the next row with the same id.
    prefs.DeleteKey(std::string("IsUnlockChar2") + r.id);
    if (r.stored >= 0) prefs.SetInt(std::string("IsUnlockChar2") + r.id, r.stored);
    // All songs here are made with week 1, whatever the catalogue says, so the answer rests on the
    // id and not on the song's own week.
    EXPECT_EQ(MakeSong(r.id, 1)->IsSwapCharacterUnlocked(), r.unlocked);
  }
  // The last row left a 4 under this key, which would make the check that the other songs stay
  // locked fail.
  prefs.DeleteKey("IsUnlockChar2late-week-song");
  // One object unlocks and a newly made one is asked, so the unlock has to travel through the
  // prefs.
  MakeSong("first-week-second", 1)->UnlockSwapCharacter();
  EXPECT_TRUE(MakeSong("first-week-second", 1)->IsSwapCharacterUnlocked());
  for (const char* other : {"late-week-song", "bonus", "tin-drum-shuffle"})
    EXPECT_FALSE(MakeSong(other, 1)->IsSwapCharacterUnlocked()) << other << " stays locked";
}

TEST_F(SwapCharacterSelectTest, InitSelectsCharacterOneAndShowsTheLockOfTheSong) {
  auto& s = Choice();
  s.Init(song);
  EXPECT_FALSE(s.isSwapCharacter);
  EXPECT_TRUE(Shown(s.gSelect1));
  EXPECT_FALSE(Shown(s.gSelect2));
  EXPECT_TRUE(Shown(s.gLockChar2));
  EXPECT_FALSE(s.char1Image.get()->gameObject().activeSelf()) << "a song without icons hides both pictures";
  EXPECT_FALSE(s.char2Image.get()->gameObject().activeSelf());
  // A row shown again for an unlocked song with character 2 chosen starts over at character 1.
  auto open = MakeSong("tutorial", 0);
  // The tutorial is unlocked by default, so the swap below takes effect at once, without an ad or
  // a frame.
  s.Init(open);
  s.SwapCharacter();
  // Character 2 must really be chosen here. Otherwise the checks after the next Init would pass
  // without showing any reset.
  ASSERT_TRUE(s.isSwapCharacter);
  s.Init(song);
  EXPECT_FALSE(s.isSwapCharacter);
  EXPECT_TRUE(Shown(s.gSelect1));
  EXPECT_TRUE(Shown(s.gLockChar2)) << "the lock follows the new song";
}

TEST_F(SwapCharacterSelectTest, SwapTogglesOnAnUnlockedSongWithoutAnAd) {
  auto& s = Choice();
  auto open = MakeSong("first-week-song", 1);
  s.Init(open);
  EXPECT_FALSE(Shown(s.gLockChar2));
  // Baseline for the number of rewarded ads shown, compared after both swaps.
  const int shows = primary_.shows(AdKind::Rewarded);
  s.SwapCharacter();
  EXPECT_TRUE(s.isSwapCharacter);
  EXPECT_FALSE(Shown(s.gSelect1));
  EXPECT_TRUE(Shown(s.gSelect2));
  s.SwapCharacter();
  EXPECT_FALSE(s.isSwapCharacter);
  EXPECT_TRUE(Shown(s.gSelect1));
  EXPECT_EQ(primary_.shows(AdKind::Rewarded), shows);
  EXPECT_FALSE(prefs.HasKey("IsUnlockChar2first-week-song")) << "nothing stored without an ad";
}

TEST_F(SwapCharacterSelectTest, CharacterTwoOfALockedSongGoesThroughARewardedAd) {
  struct Row {
    const char* name;
    AdScript script;
    bool watched;
    const char* toast;  // "" for none
  };
  // Both unhappy outcomes leave the song locked and character 1 selected. They differ in the
  // message: one for no ad to show, another for an ad closed early.
  const Row rows[] = {{"watched", AdScript{.outcome = AdShowEnd::Completed}, true, ""},
                      {"failed", AdScript{.fill = false}, false, SwapCharacterSelect::kNoAdsToast},
                      {"skipped", AdScript{.outcome = AdShowEnd::Skipped}, false, SwapCharacterSelect::kSkippedAdToast}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Locks the song again, since the first row's watched ad stored the unlock and the later rows
    // would then swap without an ad.
    prefs.DeleteKey("IsUnlockChar2tin-drum-shuffle");
    ScriptRewarded(r.script);
    auto& s = Choice();
    s.Init(song);
    const long eventsBefore = UnlockEvents();
    s.SelectChar2();
    // The ad's outcome arrives over later frames, so the results can't be read right after the
    // call.
    Step(12);
    EXPECT_EQ(prefs.HasKey("IsUnlockChar2tin-drum-shuffle"), r.watched);
    // Guarded by the outcome, since without a watched ad there is no key to read.
    if (r.watched) EXPECT_EQ(prefs.GetInt("IsUnlockChar2tin-drum-shuffle", 0), 1);
    EXPECT_EQ(s.isSwapCharacter, r.watched);
    EXPECT_EQ(Shown(s.gSelect2), r.watched);
    EXPECT_EQ(Shown(s.gSelect1), !r.watched);
    EXPECT_EQ(Shown(s.gLockChar2), !r.watched);
    EXPECT_EQ(UnlockEvents() - eventsBefore, r.watched ? 1 : 0);
    const auto toasts = Toasts();
    if (*r.toast)
      EXPECT_NE(std::find(toasts.begin(), toasts.end(), r.toast), toasts.end());
    else
      EXPECT_TRUE(toasts.empty());
    // The row must go before the next one is made under the same Canvas.
    engine::Destroy(&s.gameObject());
    Step(200);  // the toasts rise away
  }
  EXPECT_FALSE(MakeSong("late-week-song", 2)->IsSwapCharacterUnlocked()) << "the unlock is for that song alone";
}

TEST_F(SwapCharacterSelectTest, TheWatchedAdFadesTheOverlayOut) {
  // The overlay is built from a registered template, so this must come before the first use of
  // Instance.
  game::RegisterLoadingTemplates(eng().templates());
  game::AlphaLoading::Instance()->StartLoading(0.1f);
  Step(10);
  ASSERT_NE(game::AlphaLoading::Existing(), nullptr);
  auto& s = Choice();
  s.Init(song);
  // Calls the handler for a watched ad directly, so the fade can be checked without running an ad.
  s.OnSwapUnlockedByAd();
  EXPECT_EQ(game::AlphaLoading::Existing()->percent(), 100) << "the fade-out has begun";
  Step(60);  // half a second and more
  // Existing gives null once the overlay is gone. Instance is not used for the check, as it is the
  // call that brought the overlay up.
  EXPECT_EQ(game::AlphaLoading::Existing(), nullptr) << "the overlay is gone once faded";
  EXPECT_TRUE(s.isSwapCharacter);
}

}  // namespace
