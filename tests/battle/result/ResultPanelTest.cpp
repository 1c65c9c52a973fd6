// The result panel on a small level state: the text written line by line with "confirmMenu",
// the outcome word, the buttons of a lost story song, a panel opened without a hand-over, and
// unlocking by rewarded ads (each success counted, unlocked at the cost, the next step after
// every success, the toast of a failure).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/result/GameResultSceneController.h"
#include "battle/result/ResultRules.h"
#include "battle/result/ZorbGameResult.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DataTransaction.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"
#include "frame/views/OnlineViews.h"
#include "engine/core/Engine.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/AdsFixture.h"
#include "support/EngineFixture.h"

namespace {

using game::GameMode;

/// Records sounds, toasts and the navigation the panel asks for; no scene change.
class RecordingController : public game::GameResultSceneController {
 public:
  // Kept in call order, so a test can follow them second by second and compare names as well as
  // numbers.
  std::vector<std::string> sounds, toasts;
  int nexts = 0, replays = 0;
  // Empty on purpose, so the base controller's start does not run in these tests.
  void Start() override {}
  // Counts the request and stays in the scene, so the panel is still there to be checked
  // afterwards.
  void NextLevel() override { ++nexts; }
  void ReplayLevel() override { ++replays; }

 protected:
  void PlaySfx(const std::string& name) override { sounds.push_back(name); }
  void ShowToast(const std::string& text) override { toasts.push_back(text); }
};

// The id is also the key under which the tests store unlocks and watched ads in ProgressPrefs. The
// singer is the same for all songs and comes back in the result lines and the banner's id.
game::SongPtr MakeSong(const std::string& id, bool unlock) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = "Song " + id;
  s->singer = "Nova";
  s->unlock = unlock;
  return s;
}

/// The panel's level state and controller over `Base`: a plain engine, or one with ad networks.
template <typename Base>
class ResultFixture : public Base {
 protected:
  // `this->` is needed because Base is a template parameter: a bare scene() would not be looked up
  // in it.
  engine::Scene& Here() { return this->scene(); }
  ResultFixture() {
    level = &Here().Create("Level").template AddComponent<game::InTreeLevelController>();
    game::SongData data;
    // "first" is the song just played (index 0) and "second", still locked, is the next one.
    data.listSong = {MakeSong("first", true), MakeSong("second", false)};
    level->SetCatalogue(std::move(data));
    level->currentSongId = 0;
    level->currentScore = 1500;
    level->gameDifficultMode = game::DifficultMode::easy;
    // The price is two ads: after one watched ad a song stays locked with "x1" to go (2 - 1),
    // after the second it is unlocked.
    game::GameConfig::adsToUnlockSong = 2;
    game::DataTransaction& hand = *game::DataTransaction::Instance();
    // A record has to be present, as the panel takes a null matchRecorder to mean that no play was
    // handed over.
    hand.matchRecorder = std::make_shared<game::PlaySession>();
    hand.gameResult = game::GameResultType::WIN;
    // Falling from 5 to 1, so that no two counts can be mixed up unnoticed.
    hand.perfectCount = 5;
    hand.goodCount = 4;
    hand.coolCount = 3;
    hand.badCount = 2;
    hand.missCount = 1;
    hand.gameAccuracy = 80.5f;
    hand.topPercent = 30;
    controller = &Here().Create("Controller").template AddComponent<RecordingController>();
  }
  ~ResultFixture() override {
    // The cost and the hand-over are static and would otherwise carry over into the next test.
    game::GameConfig::adsToUnlockSong = 0;
    game::DataTransaction::Instance()->matchRecorder = nullptr;
  }

  engine::ui::Text& AddText(engine::GameObject& parent, const char* name) {
    return Here().Create(name, &parent).template AddComponent<engine::ui::Text>();
  }

  // Builds a panel with the references these tests read. Nothing has been stepped yet on return;
  // callers step the engine before they look at texts and buttons.
  game::ZorbGameResult& MakePanel() {
    engine::GameObject& go = Here().Create("Panel");
    auto& panel = go.AddComponent<game::ZorbGameResult>();
    panel.controller = controller;
    panel.txtResult = &AddText(go, "Result");
    panel.gameResultText = &AddText(go, "Outcome");
    panel.txtNumAdsRemainCurrentSong = &AddText(go, "AdsCurrent");
    panel.txtNumAdsRemainNextSong = &AddText(go, "AdsNext");
    // Runs over the addresses of the panel's fields, so each gets a child object of its own. The
    // objects share one name and are told apart by field alone.
    for (auto* b : {&panel.btnHome, &panel.btnNext, &panel.btnUnlockAndNext, &panel.btnReplay,
                    &panel.btnUnlockAndReplay})
      *b = &Here().Create("Button", &go);
    return panel;
  }

  // A button that is unset or destroyed counts as off. Only the object's own switch is read, not
  // whether its parents are active.
  static bool On(const engine::Handle<engine::GameObject>& b) { return b.get() && b->activeSelf(); }

  // The order matters: `install` refers to `prefs`, so it must be built after it and destroyed
  // before it. Both are ready before the constructor's body runs.
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  game::InTreeLevelController* level;
  RecordingController* controller;
};

using ResultPanelTest = ResultFixture<testsupport::EngineTest>;
using ResultUnderAdTest = ResultFixture<testsupport::AdsTest>;

TEST_F(ResultPanelTest, WritesOneLinePerSecondWithTheMenuSound) {
  game::ZorbGameResult& panel = MakePanel();
  // Two frames are enough for the outcome word, but the first line is not due until a second has
  // passed.
  Step(2);
  EXPECT_EQ(panel.gameResultText->text(), game::result::OutcomeWord(true));
  EXPECT_EQ(panel.txtResult->text(), "");
  game::result::ResultNumbers n;
  n.singer = "Nova";
  n.songName = "Song first";
  n.difficulty = game::DifficultMode::easy;
  n.score = n.highScore = 1500;  // no stored best: the score itself
  n.perfect = 5, n.good = 4, n.cool = 3, n.bad = 2, n.miss = 1;
  n.accuracy = 80.5f;
  n.topPercent = 30;
  // The expected text comes from ResultLines itself, so this test pins the numbers, the order and
  // the timing, not the wording.
  const auto lines = game::result::ResultLines(n);
  ASSERT_EQ(lines.size(), 4u);
  std::string expected;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    // A second is 60 frames here, so the four lines are checked at frames 62, 122, 182 and 242.
    Step(60);
    expected += lines[i];
    EXPECT_EQ(panel.txtResult->text(), expected);
    EXPECT_EQ(controller->sounds.size(), i + 1);
    // Still false after the fourth line: the writing ends one more wait later, which the 61 frames
    // below cover.
    EXPECT_FALSE(panel.isResultShown);
  }
  Step(61);
  EXPECT_TRUE(panel.isResultShown);
  // Exactly four sounds, so the end of the writing adds none of its own.
  EXPECT_EQ(controller->sounds, std::vector<std::string>(4, "confirmMenu"));
}

// The interstitial after a song is still up when the result opens under it: the outcome word
// is there at once, the lines (and the end of the writing, which the achievement rows and the
// reward cards wait for) start a second after the ad has gone.
TEST_F(ResultUnderAdTest, TheLinesStartOnceTheAdBeforeTheResultHasGone) {
  struct Case {
    const char* name;
    int adFrames;  // 0: no ad
  };
  for (const Case c : {Case{"no ad", 0}, Case{"an ad of 90 frames", 90}, Case{"an ad of 400 frames", 400}}) {
    SCOPED_TRACE(c.name);
    if (c.adFrames > 0) primary_.Script(platform::AdKind::Interstitial, platform::AdScript{.showFrames = c.adFrames});
    game::GameConfig::playsBeforeInterstitial = c.adFrames > 0 ? 0 : 1;  // none played: no ad
    Fresh();
    std::vector<bool> shown;
    game::AdsManager::ShowAdsAndLoading(true, [&](bool s) { shown.push_back(s); }, nullptr);
    // The callback must have run exactly once by now, telling whether an ad came up.
    ASSERT_EQ(shown, std::vector<bool>{c.adFrames > 0});
    // One controller serves all three cases, so the sounds of the case before have to go.
    controller->sounds.clear();
    game::ZorbGameResult& panel = MakePanel();
    Step(2);
    EXPECT_EQ(panel.gameResultText->text(), game::result::OutcomeWord(true));
    int frames = 2;
    // The limit of ten frames past the ad's length keeps an ad that never closes from hanging the
    // test. Without an ad the loop is skipped.
    while (game::AdsManager::IsFullScreenAdShowing() && frames < c.adFrames + 10) {
      Step(1);
      ++frames;
      // Also checked in the frame in which the ad goes: its end starts the wait, not the first
      // line.
      EXPECT_EQ(panel.txtResult->text(), "") << "frame " << frames;
    }
    ASSERT_FALSE(game::AdsManager::IsFullScreenAdShowing());
    // The two frames before the loop count as well. For the 90 frame ad this shows that it was not
    // cut short.
    EXPECT_GE(frames, c.adFrames);
    EXPECT_TRUE(controller->sounds.empty());
    // A second after the ad there is one line and one sound, however long the ad was; time spent
    // under it does not count.
    Step(61);
    EXPECT_NE(panel.txtResult->text(), "");
    EXPECT_EQ(controller->sounds.size(), 1u);
    // Four seconds hold the three remaining lines and the closing wait.
    Step(4 * 60);
    EXPECT_TRUE(panel.isResultShown);
    // Destroyed and stepped once, so the old panel cannot add sounds to the next case.
    engine::Destroy(&panel.gameObject());
    Step(1);
  }
  game::GameConfig::playsBeforeInterstitial = 0;
}

TEST_F(ResultPanelTest, LostStorySongShowsLoseWithHomeAndReplayOnly) {
  level->SetGameMode(GameMode::StoryMode);
  // The record from the fixture stays, so this is a real hand-over of a lost play, unlike a panel
  // opened without one.
  game::DataTransaction::Instance()->gameResult = game::GameResultType::LOSE;
  game::ZorbGameResult& panel = MakePanel();
  Step(2);
  EXPECT_EQ(panel.gameResultText->text(), "<color=#FF1300>LOSE</color>");
  EXPECT_TRUE(On(panel.btnHome));
  EXPECT_TRUE(On(panel.btnReplay));
  EXPECT_FALSE(On(panel.btnNext));
  EXPECT_FALSE(On(panel.btnUnlockAndNext));
  EXPECT_FALSE(On(panel.btnUnlockAndReplay));
}

TEST_F(ResultPanelTest, WithoutAHandOverOnlyHomeAndAnEmptyRecord) {
  // Just the record goes; the fixture's counters stay in DataTransaction, with a miss count of 1.
  // The zeros expected below show that they are ignored without a record.
  game::DataTransaction::Instance()->matchRecorder = nullptr;
  game::ZorbGameResult& panel = MakePanel();
  // Two frames to start and three seconds of writing, enough for the lines with the counts.
  Step(2 + 60 * 3);
  EXPECT_TRUE(On(panel.btnHome));
  for (auto* b : {&panel.btnNext, &panel.btnUnlockAndNext, &panel.btnReplay, &panel.btnUnlockAndReplay})
    EXPECT_FALSE(On(*b));
  EXPECT_NE(panel.txtResult->text().find("Sick:0</color>"), std::string::npos) << panel.txtResult->text();
  EXPECT_NE(panel.txtResult->text().find("Misses:0</color>"), std::string::npos);
}

TEST_F(ResultPanelTest, FreePlayWinWithTheNextSongLockedOffersItsUnlock) {
  game::ProgressPrefs::SetSongUnlocked(GameMode::FreePlay, "first", 1);
  // One of the two ads is already watched, hence the "x1" below.
  game::ProgressPrefs::SetAdsWatchedForSong(GameMode::FreePlay, "second", 1);
  game::ZorbGameResult& panel = MakePanel();
  Step(2);
  EXPECT_TRUE(On(panel.btnHome));
  EXPECT_TRUE(On(panel.btnReplay));
  // The plain next button and the unlocking one exclude each other: a locked next song shows the
  // second.
  EXPECT_FALSE(On(panel.btnNext));
  EXPECT_TRUE(On(panel.btnUnlockAndNext));
  EXPECT_EQ(panel.txtNumAdsRemainNextSong->text(), "x1");
}

TEST_F(ResultPanelTest, NoteUpFreePlayReadsAndWritesTheUnlocksTheFreePlayCellKeeps) {
  // The free-play cell unlocks a song for both directions under FreePlay's keys.
  game::ProgressPrefs::SetSongUnlocked(GameMode::FreePlay, "first", 1);
  game::ProgressPrefs::SetAdsWatchedForSong(GameMode::FreePlay, "second", 1);
  // Progress was stored under FreePlay only, so the second pass succeeds only if the note-up mode
  // reads the same keys.
  for (const GameMode mode : {GameMode::FreePlay, GameMode::FreePlayNoteUp}) {
    SCOPED_TRACE(game::ToString(mode));
    level->SetGameMode(mode);
    game::ZorbGameResult& panel = MakePanel();
    Step(2);
    EXPECT_TRUE(On(panel.btnReplay)) << "the song played is unlocked";
    EXPECT_FALSE(On(panel.btnUnlockAndReplay));
    EXPECT_TRUE(On(panel.btnUnlockAndNext));
    EXPECT_EQ(panel.txtNumAdsRemainNextSong->text(), "x1") << "the ad watched in the list counts";
    // Switched off, so that the panel of the next pass is the one at work.
    panel.gameObject().SetActive(false);
  }
  game::ZorbGameResult& panel = MakePanel();
  Step(2);
  // The level is still in FreePlayNoteUp from the last pass. The stored count goes from 1 to 2,
  // which meets the cost, and the unlock must land under FreePlay.
  panel.OnRewardedAdWatched(*level->listSong[1], true);
  EXPECT_TRUE(game::ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "second")) << "unlocked for the list too";
}

TEST_F(ResultPanelTest, EveryWatchedAdCountsAndLeadsOnUnlockingAtTheCost) {
  game::ZorbGameResult& panel = MakePanel();
  Step(2);
  const game::Song& next = *level->listSong[1];
  // The flag tells which way to go on: true for the next song, false for replaying the current
  // one. One ad of two is counted here, so nothing is unlocked and no toast appears.
  panel.OnRewardedAdWatched(next, true);
  EXPECT_EQ(game::ProgressPrefs::GetAdsWatchedForSong(GameMode::FreePlay, "second"), 1);
  EXPECT_FALSE(game::ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "second"));
  EXPECT_TRUE(controller->toasts.empty());
  EXPECT_EQ(controller->nexts, 1) << "the next song starts even while still locked";

  panel.OnRewardedAdWatched(next, true);
  EXPECT_EQ(game::ProgressPrefs::GetAdsWatchedForSong(GameMode::FreePlay, "second"), 2);
  // The second ad brings the count to the cost of 2; the single toast belongs to this unlock, not
  // to the ad before.
  EXPECT_TRUE(game::ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "second"));
  EXPECT_EQ(controller->toasts, std::vector<std::string>{"Unlock song success!"});
  EXPECT_EQ(controller->nexts, 2);

  // The current song: the replay follows after its second.
  panel.OnRewardedAdWatched(*level->listSong[0], false);
  // Set at once, while the replay itself comes only after the wait.
  EXPECT_TRUE(controller->isReplayPress);
  Step(62);
  EXPECT_EQ(controller->replays, 1);
}

TEST_F(ResultPanelTest, AFailedAdShowsItsToastAndChangesNothing) {
  game::ZorbGameResult& panel = MakePanel();
  Step(2);
  // A failed ad must not count towards the cost, nor lead on to the next song or a replay.
  panel.OnRewardedAdFailed();
  EXPECT_EQ(controller->toasts, std::vector<std::string>{"No ads! Please try again later!"});
  EXPECT_EQ(game::ProgressPrefs::GetAdsWatchedForSong(GameMode::FreePlay, "second"), 0);
  EXPECT_EQ(controller->nexts, 0);
  EXPECT_EQ(controller->replays, 0);
}

TEST_F(ResultPanelTest, TwoQuickReplayPressesReplayOnce) {
  game::ZorbGameResult& panel = MakePanel();
  Step(2);
  panel.OnClickBtnReplay();
  // Comes while the first press is still waiting for its second; a wait of its own would make the
  // count 2.
  panel.OnClickBtnReplay();
  Step(62);
  EXPECT_EQ(controller->replays, 1);
}

/// A story board that only counts what is posted to it.
class CountingBoard final : public game::ILeaderboardSource {
 public:
  std::vector<int> posts;
  // Inside this class GameMode names the function, so the enum has to be written with its
  // namespace.
  game::GameMode GameMode() const override { return game::GameMode::StoryMode; }
  // With no rows on the board, whether a score is posted cannot depend on beating another player.
  game::LeaderboardRows Players() const override { return {}; }
  void LoadLeaderboard(std::function<void(const game::LeaderboardRows&)>, std::function<void()>) override {}
  // Neither callback is called, so the panel has to manage without an answer to its post.
  void PostScore(int score, std::function<void(const game::LeaderboardRows&)>, std::function<void()>) override {
    posts.push_back(score);
  }
};

TEST_F(ResultPanelTest, StorySongsOfLaterWeeksPostTheirBestOnce) {
  struct Case {
    const char* what;
    GameMode mode;
    int week;
    int topPercent;
    bool posts;
  };
  // Posting needs story mode, a week after 0 and a top percent of at most 5. The first two rows
  // stand on either side of that limit, and the last two fail although their top percent is 1.
  const Case cases[] = {
      {"story, week 1, top 5 %", GameMode::StoryMode, 1, 5, true},
      {"story, week 1, top 6 %, empty board", GameMode::StoryMode, 1, 6, false},
      {"story, week 0", GameMode::StoryMode, 0, 1, false},
      {"free play", GameMode::FreePlay, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new board for each case, so its posts start at zero.
    auto board = std::make_shared<CountingBoard>();
    game::LeaderboardRegistry::Install({board});
    level->SetGameMode(c.mode);
    // Writes to the song in the catalogue, which all cases share; each therefore sets its own
    // week.
    level->GetCurrentSong()->week = c.week;
    game::DataTransaction::Instance()->topPercent = c.topPercent;
    game::ZorbGameResult& panel = MakePanel();
    Step(2);
    // Switching the panel off and on must not post again: the count expected after it is still
    // one.
    panel.gameObject().SetActive(false);
    panel.gameObject().SetActive(true);
    Step(2);
    // Has to stop the test on a mismatch, because posts[0] is read next.
    ASSERT_EQ(board->posts.size(), c.posts ? 1u : 0u);
    if (c.posts) {
      // No best is stored, so the score of this play stands in as the best.
      EXPECT_EQ(board->posts[0], 1500) << "the song's best";
    }
    engine::Engine::Get().world().Destroy(&panel.gameObject());
    Step(1);
  }
  // The registry outlives the test and would go on holding the last board.
  game::LeaderboardRegistry::Install({});
}

}  // namespace

// The panel names its house banner slot after the week's singer and shows it, and asks for a
// store review once per visit, except after the tutorial's week.
TEST_F(ResultPanelTest, NamesAndShowsTheWeekBannerAndAsksForAReviewOutsideTheTutorial) {
  struct Case {
    const char* firstSong;
    int reviews;
  } cases[] = {{"first", 1}, {"tutorial", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstSong);
    game::SongData data;
    data.listSong = {MakeSong(c.firstSong, true), MakeSong("second", false)};
    level->SetCatalogue(std::move(data));
    // The current song is "second" in both cases and only the first song's id differs, so the
    // tutorial's week is known by its first song and not by the one played.
    level->currentSongId = 1;
    platform::DeviceRecorder device;
    // Declared after the recorder it refers to, so it is gone before the recorder is destroyed.
    // Both are new in each case, and the reviews count from zero.
    platform::DeviceInstallation installDevice(device);
    game::ZorbGameResult& panel = MakePanel();
    engine::GameObject& slotObject = scene().Create("Banner", &panel.gameObject());
    // Starts switched off, so finding it active later shows that the panel turned it on.
    slotObject.SetActive(false);
    panel.banner = &slotObject.AddComponent<game::BannerAds>();
    Step(3);
    // The slot's id is "result-" and the singer's name, here Nova.
    EXPECT_EQ(panel.banner->id, "result-Nova");
    EXPECT_TRUE(slotObject.activeSelf());
    EXPECT_EQ(device.reviews, c.reviews);
    panel.gameObject().SetActive(false);
    // Showing the panel again belongs to the same visit and must not ask a second time.
    panel.gameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(device.reviews, c.reviews) << "once per visit";
    engine::Engine::Get().world().Destroy(&panel.gameObject());
    Step(1);
  }
}
