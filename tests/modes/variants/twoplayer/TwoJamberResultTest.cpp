// The two-player result panel: the outcome line, each player's block filled from a fixture
// counter, the grey icon and the cheering by outcome, the reveal's order and timing on the
// virtual clock, buttons that act only once it has ended, Replay, Unlock & Replay over the
// scripted ad networks, and the scene opened without a match.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DataTransaction.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/LevelController.h"
#include "modes/variants/twoplayer/screens/TwoJamberGameResult.h"
#include "support/AdsFixture.h"
#include "support/LogCapture.h"
#include "FakeCounter.h"

namespace {

using game::GameMode;
using game::ProgressPrefs;
using game::TwoJamberGameResult;
using platform::AdKind;
using twoplayertest::FakeCounter;

/// Records sounds, toasts, loads and replays; no scene change.
class RecordingController : public game::TwoJamberGameResultController {
 public:
  // Kept in call order and never cleared by the controller, so a test that shows several results
  // has to clear sounds itself.
  std::vector<std::string> sounds, toasts;
  int loads = 0, replays = 0;
  // Start is empty so that the result appears when a test asks for it, through Show or
  // ShowResultAndPushActivity.
  void Start() override {}
  void ReplayLevel() override { ++replays; }
  void StartLoadNextLevel() override { ++loads; }

 protected:
  void PlaySfx(const std::string& name) override { sounds.push_back(name); }
  void ShowToast(const std::string& text) override { toasts.push_back(text); }
};

// Builds the panel, its controller and a one-song catalogue by hand. Tests pass a match to the
// panel's Show, run frames for the reveal, then read texts, colours and active states, or what the
// controller recorded.
class TwoJamberResultTest : public testsupport::AdsTest {
 protected:
  TwoJamberResultTest() {
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    game::SongData data;
    auto song = std::make_shared<game::Song>();
    // The id under which Watched and the unlock checks look up the song's progress, so it must
    // match the "duel" used there.
    song->id = "duel";
    data.listSong = {song};
    level->SetCatalogue(std::move(data));
    // Index 0 is the single song in the catalogue, which makes "duel" the song that the replay and
    // unlock buttons act on.
    level->currentSongId = 0;
    controller = &scene().Create("Controller").AddComponent<RecordingController>();
    engine::GameObject& root = scene().Create("Panel");
    panel = &root.AddComponent<TwoJamberGameResult>();
    panel->controller = controller;
    // The link goes both ways: the panel reports sounds and replays to the controller, and the
    // controller shows its result on this panel.
    controller->twoJamberGameResult = panel;
    for (auto* part : {&panel->firstPlayerContainer, &panel->secondPlayerContainer, &panel->buttonContainer})
      *part = &engine::ui::CreateRect(root, "Part").gameObject();
    // Player 1's block below, the other one above, turned for the person opposite.
    engine::ui::RectOf(*panel->firstPlayerContainer).SetAnchoredPosition({0, -100});
    engine::ui::RectOf(*panel->secondPlayerContainer).SetAnchoredPosition({0, 100});
    panel->secondPlayerContainer->transform().SetLocalEulerAngles({0, 0, 180});
    auto text = [&](engine::Handle<engine::ui::Text>& t, engine::GameObject& parent) {
      t = &engine::ui::CreateText(parent, "Text", "", 20);
    };
    text(panel->gameResult, root);
    text(panel->firstPlayerGameInformation, *panel->firstPlayerContainer);
    text(panel->txtFirstPlayerTag, *panel->firstPlayerContainer);
    text(panel->secondPlayerGameInformation, *panel->secondPlayerContainer);
    text(panel->txtSecondPlayerTag, *panel->secondPlayerContainer);
    panel->firstPlayerIcon = &scene().Create("Icon1", panel->firstPlayerContainer.get()).AddComponent<engine::ui::Image>();
    panel->secondPlayerIcon = &scene().Create("Icon2", panel->secondPlayerContainer.get()).AddComponent<engine::ui::Image>();
    panel->btnReplay = &engine::ui::CreateButton(*panel->buttonContainer, "Replay", "Replay");
    panel->btnUnlockAndReplay = &engine::ui::CreateButton(*panel->buttonContainer, "Unlock", "Unlock");
    // The panel starts hidden, as the reveal test checks that a hidden panel does not report a
    // result being written.
    root.SetActive(false);
  }
  ~TwoJamberResultTest() override {
    // These three are process-wide and outlive the scene. Left set, they would hand the next test
    // an ad price, an old match or a pointer to a destroyed level controller.
    game::GameConfig::adsToUnlockSong = 0;
    game::DataTransaction::Instance()->twoJamberGamePlay = nullptr;
    game::LevelController::ins = nullptr;
  }

  /// A settled match; the first counter's counts are the fixture's.
  std::shared_ptr<game::TwoPlayerMatch> Match(int first, int second) {
    auto a = twoplayertest::Counter("Ann", "P1", first);
    // Five different numbers, so a count printed in the wrong slot of the block changes the text.
    a->perfect = 11, a->good = 12, a->cool = 13, a->bad = 14, a->miss = 15;
    a->icon = engine::Sprite::Create(nullptr, {0, 0, 40, 40});
    auto b = twoplayertest::Counter("Ben", "P2", second);
    b->icon = engine::Sprite::Create(nullptr, {0, 0, 40, 40});
    auto m = std::make_shared<game::TwoPlayerMatch>(std::move(a), std::move(b));
    // The winner is settled here, before the panel sees the match: 30 against 10 gives the first
    // player, equal scores a draw.
    m->ComputeResult();
    return m;
  }
  // Long enough for the whole reveal: the stage table below has the buttons out by frame 92.
  void Reveal() { Step(100); }  // three steps of 0.5 s and more
  static bool On(const engine::Handle<engine::GameObject>& o) { return o->activeSelf(); }
  static std::string Text(const engine::Handle<engine::ui::Text>& t) { return t->text(); }
  // An untinted image is white with red at 1, so a lower red channel is enough to recognise the
  // greyed icon.
  static bool Grey(const engine::Handle<engine::ui::Image>& i) { return i->color().r < 1; }
  int Clicks() const { return static_cast<int>(std::count(controller->sounds.begin(), controller->sounds.end(), "clickText")); }
  bool Cheered() const {
    return std::find(controller->sounds.begin(), controller->sounds.end(), "cheeringppl") != controller->sounds.end();
  }
  int Watched() const { return ProgressPrefs::GetAdsWatchedForSong(GameMode::TwoJamber, "duel"); }

  game::InTreeLevelController* level;
  RecordingController* controller;
  TwoJamberGameResult* panel;
};

TEST_F(TwoJamberResultTest, TheOutcomeGreysTheLoserAndCheersOnlyForAWin) {
  struct Row {
    int first, second;
    const char* title;
    bool firstGrey, secondGrey, cheers;
  };
  const Row rows[] = {
      {30, 10, "Win: Ann", false, true, true},
      {10, 30, "Win: Ben", true, false, true},
      {20, 20, "Draw", false, false, false},
      {0, 0, "Draw", false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.title);
    // Sounds pile up over the rows. Without this, the cheering of the first win would still be
    // found in the draw rows.
    controller->sounds.clear();
    panel->Show(Match(r.first, r.second));
    Reveal();
    EXPECT_EQ(Text(panel->gameResult), r.title);
    // The same panel serves all rows, so this also checks that the grey is taken back: the second
    // icon is grey after row one and must be normal again in row two.
    EXPECT_EQ(Grey(panel->firstPlayerIcon), r.firstGrey);
    EXPECT_EQ(Grey(panel->secondPlayerIcon), r.secondGrey);
    EXPECT_EQ(Cheered(), r.cheers);
  }
}

TEST_F(TwoJamberResultTest, EachCountStandsInItsSlotOfTheBlock) {
  panel->Show(Match(600, 100));
  Reveal();
  // The game's own rating names: the cool count after "Bad: ", the bad count after "Shit: ".
  EXPECT_EQ(Text(panel->firstPlayerGameInformation), "Score: 600\nSick: 11\nGood: 12\nBad: 13\nShit: 14\nMiss: 15");
  EXPECT_EQ(Text(panel->txtFirstPlayerTag), "P1");
  // The second counter gets a score and no counts, so its zeros show that the first player's
  // numbers do not leak into this block.
  EXPECT_EQ(Text(panel->secondPlayerGameInformation), "Score: 100\nSick: 0\nGood: 0\nBad: 0\nShit: 0\nMiss: 0");
  EXPECT_EQ(Text(panel->txtSecondPlayerTag), "P2");
  EXPECT_NE(panel->firstPlayerIcon->sprite, nullptr);
}

TEST_F(TwoJamberResultTest, TheRevealShowsOneStepEveryHalfSecondAndOnlyThenTheButtonsAct) {
  EXPECT_FALSE(controller->IsResultBeingWritten()) << "a hidden panel holds nothing";
  panel->Show(Match(30, 10));
  struct Stage {
    int frames;  // after Show
    bool title, first, second, buttons;
    int clicks;
  };
  // Half a second is 30 frames here. The rows stand just before the first border (28) and just
  // after each one (32, 62, 92), and each new part comes with one more click sound. Row 0 shows
  // that the title is there at once, before any frame has run.
  const Stage stages[] = {
      {0, true, false, false, false, 1},
      {28, true, false, false, false, 1},
      {32, true, true, false, false, 2},
      {62, true, true, true, false, 3},
      {92, true, true, true, true, 4},
  };
  int at = 0;
  for (const Stage& s : stages) {
    // The table holds totals since Show, so only the difference is stepped: 0, 28, 4, 30 and 30
    // frames.
    Step(s.frames - at);
    at = s.frames;
    SCOPED_TRACE(s.frames);
    EXPECT_EQ(panel->gameResult->gameObject().activeSelf(), s.title);
    EXPECT_EQ(On(panel->firstPlayerContainer), s.first);
    EXPECT_EQ(On(panel->secondPlayerContainer), s.second);
    EXPECT_EQ(On(panel->buttonContainer), s.buttons);
    EXPECT_EQ(Clicks(), s.clicks);
    EXPECT_EQ(controller->IsResultBeingWritten(), !s.buttons) << "cards and rows wait for the whole reveal";
    if (!s.buttons) {
      // Both buttons are pressed at each stage of the reveal. A press that was merely postponed
      // would show up as a load in a later row or in the checks after the loop.
      panel->OnClickBtnReplay();
      panel->OnClickBtnUnlockAndReplay();
      EXPECT_EQ(controller->loads, 0) << "no button acts during the reveal";
    }
  }
  EXPECT_TRUE(panel->isRevealed());
  panel->OnClickBtnReplay();
  EXPECT_EQ(controller->loads, 1) << "the game scene's load is held";
  // 55 frames fall short of the one-second wait and the 10 that follow bring it to 65, past the 60
  // it takes, so the replay must come between the two checks.
  Step(55);
  EXPECT_EQ(controller->replays, 0);
  Step(10);
  EXPECT_EQ(controller->replays, 1) << "one second later, the replay";
  panel->OnClickBtnReplay();
  // More than a full second again, enough for a second replay to appear if the repeated press had
  // been accepted.
  Step(70);
  EXPECT_EQ(controller->replays, 1) << "once";
}

TEST_F(TwoJamberResultTest, ALockedSongOffersUnlockAndReplayAndEveryAdGrantsAReplay) {
  game::GameConfig::adsToUnlockSong = 3;
  primary_.SetDefault(AdKind::Rewarded, platform::AdScript{});
  Fresh();
  panel->Show(Match(30, 10));
  Reveal();
  EXPECT_FALSE(panel->btnReplay->gameObject().activeSelf());
  EXPECT_TRUE(panel->btnUnlockAndReplay->gameObject().activeSelf());
  for (int ad = 1; ad <= 3; ++ad) {
    SCOPED_TRACE(ad);
    // The flag blocks a second replay from the same result, as the reveal test shows, so it has to
    // be cleared for the next ad to lead to one.
    controller->isReplayPress = false;  // each replay is a new visit of the result
    panel->OnClickBtnUnlockAndReplay();
    // Two seconds at 60 frames each: time for the scripted ad and for the one-second wait before
    // the replay.
    Step(120);
    EXPECT_EQ(Watched(), ad);
    EXPECT_EQ(controller->replays, ad) << "a replay for every ad";
    // The first two ads give a replay but leave the song locked; the third reaches the price of 3
    // and unlocks it.
    EXPECT_EQ(ProgressPrefs::IsSongUnlocked(GameMode::TwoJamber, "duel"), ad == 3);
    EXPECT_TRUE(Designed("FreePlay:WatchAds:duel"));
  }
  // Comparing the whole list also proves that the message came once, at the unlock, and that the
  // earlier ads showed no toast.
  EXPECT_EQ(controller->toasts, std::vector<std::string>{"Unlock song success!"});
  // The choice between the two buttons is made again in Show, so the unlocked song offers the
  // plain replay without waiting for the reveal.
  panel->Show(Match(30, 10));
  EXPECT_TRUE(panel->btnReplay->gameObject().activeSelf()) << "open now";
}

TEST_F(TwoJamberResultTest, NoRewardedAdTellsSoAndUnlocksNothing) {
  game::GameConfig::adsToUnlockSong = 3;
  // Both networks refuse all three kinds, so no fallback to another network or kind of ad can
  // supply the reward.
  for (platform::ScriptedAdNetwork* network : {&primary_, &secondary_})
    for (AdKind kind : {AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::Interstitial})
      network->SetDefault(kind, platform::AdScript{.fill = false});
  Fresh();
  panel->Show(Match(30, 10));
  Reveal();
  testsupport::LogCapture log;
  // The capture above has to exist before this press, because the log line it is searched for is
  // written while the press is handled.
  panel->OnClickBtnUnlockAndReplay();
  Step(120);
  EXPECT_TRUE(log.Contains("No ads avaiable now"));
  EXPECT_EQ(controller->toasts, std::vector<std::string>{"No ads! Please try again later!"});
  EXPECT_EQ(Watched(), 0);
  EXPECT_EQ(controller->replays, 0);
  EXPECT_FALSE(ProgressPrefs::IsSongUnlocked(GameMode::TwoJamber, "duel"));
}

TEST_F(TwoJamberResultTest, WithoutAMatchTheSceneShowsAnEmptyDraw) {
  game::DataTransaction::Instance()->twoJamberGamePlay = nullptr;
  testsupport::LogCapture log;
  // The same entry that shows a handed-over match. With none there it falls back to counters of
  // zero, so the scores are equal, the title is "Draw" and nobody is cheered, while the buttons
  // still appear.
  controller->ShowResultAndPushActivity();
  Reveal();
  EXPECT_EQ(Text(panel->gameResult), "Draw");
  EXPECT_EQ(Text(panel->firstPlayerGameInformation), "Score: 0\nSick: 0\nGood: 0\nBad: 0\nShit: 0\nMiss: 0");
  EXPECT_TRUE(On(panel->buttonContainer));
  EXPECT_FALSE(Cheered());
  EXPECT_TRUE(log.Contains("no two-player match"));
}

TEST_F(TwoJamberResultTest, EachPersonReadsTheirOwnBlock) {
  struct Row {
    bool player1;  // the person at the bottom plays the first counter's part
    float firstY, firstTurn, secondY, secondTurn;
  };
  // The first row is the layout the fixture built. The second exchanges both height and turn: the
  // first player's block goes to y 100 turned by 180, the other to -100 upright.
  for (const Row& r : {Row{true, -100, 0, 100, 180}, Row{false, 100, 180, -100, 0}}) {
    SCOPED_TRACE(r.player1);
    level->isSelectPlayer1 = r.player1;
    panel->Show(Match(30, 10));
    // Code that simply swapped the current positions would undo itself on this second call, so the
    // sides must be set from the layout and the choice, not from where the blocks stand now.
    panel->Show(Match(30, 10));  // shown again: still the same sides
    const engine::Handle<engine::GameObject>* parts[] = {&panel->firstPlayerContainer, &panel->secondPlayerContainer};
    const float ys[] = {r.firstY, r.secondY}, turns[] = {r.firstTurn, r.secondTurn};
    for (int i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(engine::ui::RectOf(**parts[i]).anchoredPosition().y, ys[i]);
      EXPECT_FLOAT_EQ((*parts[i])->transform().localEulerAngles().z, turns[i]);
    }
  }
}

TEST_F(TwoJamberResultTest, TheHandedOverMatchIsShown) {
  // Ben's win, 10 against 30, cannot be confused with the draw shown when no match is handed over,
  // so the title proves that this match reached the panel.
  game::DataTransaction::Instance()->twoJamberGamePlay = Match(10, 30);
  controller->ShowResultAndPushActivity();
  Reveal();
  EXPECT_EQ(Text(panel->gameResult), "Win: Ben");
}

}  // namespace
