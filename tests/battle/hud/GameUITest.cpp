/*
 * Runs the battle HUD on a live scene and checks which objects end up active, what the information
 * line reads and when sounds play. Most cases use HudTest, where a real controller loop is wired
 * to a RecordingGameUI: a case sets fields, calls a HUD method and reads activeSelf(), running
 * frames with Step or FramesUntil where the result needs time to pass. HUD options and progress
 * flags are static, so cases set the values they depend on themselves. HudWithAdsTest adds a
 * scripted ad network, which the automatic revive panel needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HudFixture.h"
#include "battle/lose/GameOverController.h"
#include "battle/music/MusicController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/config/GameConfig.h"
#include "frame/settings/SettingOptions.h"
#include "frame/views/AdsManager.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "songdata/maps/MapData.h"
#include "support/AdsFixture.h"

namespace {

using game::GameController;
using hudtest::HudTest;

// Without a line break find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
// Returns everything after the first break, further lines included, and an empty string when there
// is no break.
std::string SecondLine(const std::string& text) {
  const auto br = text.find('\n');
  return br == std::string::npos ? "" : text.substr(br + 1);
}

// The score shown is the level's total plus the running song's: 1,200,000 + 34,567 = 1,234,567. A
// miss must raise only the miss count, and AddScore(3) must give 1,234,570 while the miss stays
// counted.
TEST_F(HudTest, InformationLineFollowsScoreMissesAndTheRunScore) {
  auto& level = scene().Create("Level").AddComponent<game::InTreeLevelController>();
  level.currentScore = 1200000;
  mc->currentSong.singer = "Singer";
  mc->currentSong.songName = "Song";
  gc->updateScore(34567);
  const std::string& text = hud->textInfo->text();
  EXPECT_EQ(FirstLine(text), "Singer | Song | Speed:x1");
  // rfind with position 0 can match only at the very start, so this is a starts-with check. The
  // accuracy figure after the prefix is left open.
  EXPECT_EQ(SecondLine(text).rfind(" Score:1,234,567 | Misses:0 | Accuracy:", 0), 0u) << text;

  gc->ApplyMiss(0, 0);
  EXPECT_EQ(SecondLine(hud->textInfo->text()).rfind(" Score:1,234,567 | Misses:1 | ", 0), 0u) << hud->textInfo->text();
  gc->AddScore(3);
  EXPECT_EQ(SecondLine(hud->textInfo->text()).rfind(" Score:1,234,570 | Misses:1 | ", 0), 0u) << hud->textInfo->text();
}

// The countdown moves every 0.5 s of game time: images 3, 2, 1, 0 come at 0.5, 1.0, 1.5 and 2.0 s,
// and at 2.5 s the whole object hides. Each of the five steps plays a sound, the last one
// included, though it shows no image.
TEST_F(HudTest, CountdownPlaysFiveSoundsAndShowsImagesThreeToZero) {
  const double start = engine::GameTime().time;
  hud->StartGameCount();
  EXPECT_TRUE(countdown->activeSelf());
  // Sample each half second just after its step: the image shown then.
  const int expected[] = {3, 2, 1, 0, -1};
  std::vector<int> seen;
  for (int step = 1; step <= 5; ++step) {
    // The extra 0.02 s is longer than a 1/60 s frame, so a step that lands one frame late has
    // still happened when the image is read. The first sample is taken at 0.52 s.
    FramesUntil([&] { return engine::GameTime().time - start >= step * 0.5 + 0.02; });
    seen.push_back(ShownImage());
    // The fifth step is left out because it is the one that hides the countdown.
    if (step < 5) {
      EXPECT_TRUE(countdown->activeSelf()) << "step " << step;
    }
  }
  EXPECT_EQ(seen, std::vector<int>(std::begin(expected), std::end(expected)));
  EXPECT_FALSE(countdown->activeSelf()) << "hidden at 2.5 s";
  ASSERT_EQ(hud->sounds.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(hud->sounds[i].first, "intro" + std::to_string(i + 1));
    // A sound can only play on a frame, so it may come up to one frame after its due time. For i =
    // 0 that is 0.5 s, give or take 1/60 s.
    EXPECT_NEAR(hud->sounds[i].second - start, 0.5 * (i + 1), 1.0 / 60 + 1e-9) << i;
  }
}

// With the time scale at 0, frames pass but game time stands still, so a countdown that counted
// frames or real time would play sounds during the 120 steps. Once the scale is back at 1, the
// same countdown must run to its end with the usual five sounds.
TEST_F(HudTest, CountdownRunsOnGameTime) {
  hud->StartGameCount();
  eng().time().timeScale = 0;
  Step(120);
  EXPECT_TRUE(hud->sounds.empty()) << "no game time passed";
  EXPECT_TRUE(countdown->activeSelf());
  eng().time().timeScale = 1;
  FramesUntil([&] { return !countdown->activeSelf(); });
  EXPECT_EQ(hud->sounds.size(), 5u);
}

// The restart comes after two sounds, so the total must be 2 + 5 = 7. If the first run were left
// going beside the second, its remaining three sounds would bring the total to 10.
TEST_F(HudTest, CountdownStartedAgainStartsOver) {
  hud->StartGameCount();
  FramesUntil([&] { return hud->sounds.size() == 2; });
  hud->StartGameCount();
  FramesUntil([&] { return !countdown->activeSelf(); });
  ASSERT_EQ(hud->sounds.size(), 7u);
  EXPECT_EQ(hud->sounds[2].first, "intro1");
  EXPECT_EQ(hud->sounds.back().first, "intro5");
}

// The health bar follows the HUD option alone, the time bar needs the song length option as well,
// and the information line needs the HUD on and a single player. The rows run on one HUD, so each
// also proves that ApplySetting can undo the row before it.
TEST_F(HudTest, HudOptionTable) {
  struct Case {
    bool hudOn, songLength, twoPlayer;
    bool health, time, info;
  } cases[] = {
      {true, true, false, true, true, true},   {false, true, false, false, false, false},
      {true, false, false, true, false, true}, {false, false, false, false, false, false},
      {true, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    game::SettingOptions::setIsShowHUD(c.hudOn);
    game::SettingOptions::setIsShowSongLength(c.songLength);
    gc->isTwoJamberMode_ = c.twoPlayer;
    hud->ApplySetting();
    const std::string row = "hud " + std::to_string(c.hudOn) + " length " + std::to_string(c.songLength) +
                            " two players " + std::to_string(c.twoPlayer);
    EXPECT_EQ(healthBar->activeSelf(), c.health) << row;
    EXPECT_EQ(timeBar->activeSelf(), c.time) << row;
    EXPECT_EQ(infoObject->activeSelf(), c.info) << row;
  }
}

// The fixture's own HUD has already run its first frame in the constructor. A second GameUI is
// therefore added after the option changes, so that the first Step is the one that starts it.
TEST_F(HudTest, OptionsTakeEffectWhenTheHudStarts) {
  game::SettingOptions::setIsShowHUD(false);
  engine::GameObject& root = scene().Create("SecondHud", canvas);
  auto& second = root.AddComponent<game::GameUI>();
  second.controller = gc;
  second.listStartGame = {healthBar};
  Step();
  EXPECT_FALSE(healthBar->activeSelf());
}

// The pieces are hidden before the second HUD has started. Its start also applies the options, and
// that must not bring the pieces back while the intro is still on; only EndAnimation may.
TEST_F(HudTest, IntroBeforeTheFirstFrameKeepsTheHudAside) {
  engine::GameObject& root = scene().Create("SecondHud", canvas);
  auto& second = root.AddComponent<game::GameUI>();
  second.controller = gc;
  second.listStartGame = {healthBar, timeBar};
  second.StartAnimation();  // the song loading's intro, before the HUD's Start
  Step();
  EXPECT_FALSE(healthBar->activeSelf());
  EXPECT_FALSE(timeBar->activeSelf());
  second.EndAnimation();
  EXPECT_TRUE(healthBar->activeSelf());
}

// The skip button belongs to song 0 in story mode only, and the pause button goes away during a
// tutorial run. These rules are applied when a HUD starts, so each row builds a new one.
TEST_F(HudTest, StartRulesForTheSkipTutorialAndPauseButtons) {
  auto& level = scene().Create("Level").AddComponent<game::InTreeLevelController>();
  struct Case {
    int songIndex;
    game::GameMode mode;
    bool tutorialRun;
    bool skipTutorial, pause;
  } cases[] = {
      {0, game::GameMode::StoryMode, false, true, true},
      {1, game::GameMode::StoryMode, false, false, true},
      {0, game::GameMode::FreePlay, true, false, false},
  };
  for (const Case& c : cases) {
    level.currentSongId = c.songIndex;
    level.gameMode = c.mode;
    game::ProgressPrefs::isTutorialSong = c.tutorialRun;
    engine::GameObject& root = scene().Create("Hud", canvas);
    auto& h = root.AddComponent<game::GameUI>();
    h.controller = gc;
    // The skip button starts hidden and the pause button shown, the opposite of what the first and
    // third rows expect of them, so the HUD has to make the change itself.
    h.gButtonSkipTutorial = &Child(root, "SkipTutorial", false);
    h.buttonPause = &Child(root, "Pause");
    Step();
    EXPECT_EQ(h.gButtonSkipTutorial->activeSelf(), c.skipTutorial) << "song " << c.songIndex;
    EXPECT_EQ(h.buttonPause->activeSelf(), c.pause) << "tutorial run " << c.tutorialRun;
  }
  // The flag is static and outlives this test, so it is put back for whatever runs next.
  game::ProgressPrefs::isTutorialSong = false;
}

// StartAnimation clears the stage for an intro and shows the skip button; EndAnimation reverses
// both. A tap area that is hidden at that moment drops in from an offset to its rest position,
// while one already visible must not jump.
TEST_F(HudTest, StartAnimationStepsAsideAndEndAnimationDropsOnlyHiddenTapAreasIn) {
  auto& second = scene().Create("TapArea2");
  // The rest height of 2 differs from the drop's start at 10, so the checks below can tell start,
  // middle and end apart.
  second.transform().SetLocalPosition({0, 2, 0});
  gc->tTapArea2 = &second;
  auto& mapObject = scene().Create("Map");
  auto& map = mapObject.AddComponent<game::MapData>();
  map.videoPlayer = &Child(mapObject, "Video");
  gc->mapData = &map;
  hud->gun = &Child(*canvas, "Gun");
  const float firstRest = gc->tTapArea->transform().localPosition().y;

  hud->StartAnimation();
  EXPECT_TRUE(hud->gButtonSkip->activeSelf());
  for (auto* o : {healthBar, timeBar, infoObject, gc->tTapArea.get(), &second, map.videoPlayer.get(), hud->gun.get()})
    EXPECT_FALSE(o->activeSelf()) << o->name();

  gc->tTapArea->SetActive(true);  // one tap area came back on its own: it stays where it is
  hud->EndAnimation();
  EXPECT_FALSE(hud->gButtonSkip->activeSelf());
  EXPECT_TRUE(second.activeSelf()) << "shown as the drop starts";
  EXPECT_FLOAT_EQ(second.transform().localPosition().y, 10);
  EXPECT_FLOAT_EQ(gc->tTapArea->transform().localPosition().y, firstRest);
  EXPECT_TRUE(map.videoPlayer->activeSelf());
  EXPECT_TRUE(hud->gun->activeSelf());
  EXPECT_TRUE(healthBar->activeSelf());
  // With 1/60 s frames, 15 steps are 0.25 s, halfway through the 0.5 s drop, and the 20 after them
  // bring it to about 0.58 s, past the end.
  Step(15);
  const float mid = second.transform().localPosition().y;
  EXPECT_TRUE(mid != 2 && mid != 10) << "still on its way at " << mid;
  Step(20);
  EXPECT_FLOAT_EQ(second.transform().localPosition().y, 2) << "back at rest after 0.5 s";
}

// The first tap area comes in from -10, whereas the second one, in the test above, comes from +10.
TEST_F(HudTest, FirstTapAreaDropsFromBelow) {
  const float rest = gc->tTapArea->transform().localPosition().y;
  gc->tTapArea->SetActive(false);
  hud->EndAnimation();
  EXPECT_FLOAT_EQ(gc->tTapArea->transform().localPosition().y, -10);
  Step(40);
  EXPECT_FLOAT_EQ(gc->tTapArea->transform().localPosition().y, rest);
}

// The fixture clears replayScreenShown, so the first call counts as the run's first loss and sets
// the flag. The second call then meets the flag and the late song time, but with no ad ready it
// must still choose the plain panel.
TEST_F(HudTest, RevivePanelPlainFirstThenAutomaticOnlyWithAnAd) {
  game::ProgressPrefs::SetGamePlayCount(10);
  EXPECT_TRUE(hud->ShowReplayScreen());
  EXPECT_TRUE(hud->gReplayScreen->activeSelf()) << "first loss of the run, past the play count: still early";
  EXPECT_TRUE(game::ProgressPrefs::replayScreenShown);

  // Closed again so that the second call has to open it; otherwise the check below would pass on
  // the leftover state.
  hud->gReplayScreen->SetActive(false);
  player->time = 60;  // a later loss, late in the song, no ad network: plain
  EXPECT_TRUE(hud->ShowReplayScreen());
  EXPECT_TRUE(hud->gReplayScreen->activeSelf());
  EXPECT_FALSE(hud->gReplayAutoScreen->activeSelf());
}

// Installs a scripted network in the first slot and none in the second. Member order matters:
// install_ is built from nets_, which points at network_, and destruction runs in reverse, so the
// installation goes away while both still exist.
class HudWithAdsTest : public HudTest {
 protected:
  HudWithAdsTest() : network_(eng(), "primary"), nets_{&network_, nullptr}, install_(nets_) {
    // The ads manager is handed Step so that it can run this fixture's frames. By now the network
    // is installed, since members are built before the constructor's body runs.
    testsupport::FreshAdsManager([this](int n) { Step(n); });
  }
  // replayDialogType is static configuration that the test overwrites, so the value saved at
  // construction is put back.
  ~HudWithAdsTest() override { game::GameConfig::replayDialogType = savedType_; }
  platform::ScriptedAdNetwork network_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation install_;
  int savedType_ = game::GameConfig::replayDialogType;
};

// Ad ready, an earlier loss and a late song time are all in place, which leaves the dialog type to
// decide: 0 opens the automatic panel, 1 the plain one. Exactly one of the two may be open.
TEST_F(HudWithAdsTest, AutomaticPanelLateInALaterLossWithAReadyAd) {
  ASSERT_TRUE(game::AdsManager::IsRewardedInterstitialAdReady());
  game::ProgressPrefs::replayScreenShown = true;
  player->time = 60;
  struct Case {
    int dialogType;
    bool automatic;
  } cases[] = {{1, false}, {0, true}};
  for (const Case& c : cases) {
    hud->gReplayScreen->SetActive(false);
    hud->gReplayAutoScreen->SetActive(false);
    game::GameConfig::replayDialogType = c.dialogType;
    EXPECT_TRUE(hud->ShowReplayScreen());
    EXPECT_EQ(hud->gReplayAutoScreen->activeSelf(), c.automatic) << "type " << c.dialogType;
    EXPECT_EQ(hud->gReplayScreen->activeSelf(), !c.automatic) << "type " << c.dialogType;
  }
}

// With both handles empty there is nothing to open, and the return value has to say so.
TEST_F(HudTest, ReplayScreenWithoutPanelsReportsFalse) {
  hud->gReplayScreen = {};
  hud->gReplayAutoScreen = {};
  EXPECT_FALSE(hud->ShowReplayScreen());
}

// The object passed in is a map's own game-over scene, which opens together with the panel. A
// revive panel still open must close, and of the HUD's pieces only the information line stays.
TEST_F(HudTest, GameOverPanelHidesTheHudButTheInformationLine) {
  hud->gReplayScreen->SetActive(true);
  engine::GameObject& custom = scene().Create("MapGameOver");
  custom.SetActive(false);
  EXPECT_TRUE(hud->ShowGameOverScreen(&custom));
  EXPECT_TRUE(hud->gGameOver->activeSelf());
  EXPECT_TRUE(custom.activeSelf());
  EXPECT_FALSE(hud->gReplayScreen->activeSelf());
  EXPECT_FALSE(healthBar->activeSelf());
  EXPECT_FALSE(timeBar->activeSelf());
  EXPECT_TRUE(infoObject->activeSelf());

  hud->gGameOver = {};
  EXPECT_FALSE(hud->ShowGameOverScreen(nullptr)) << "no panel: the controller offers the revive itself";
}

// The panel's controller gets one of two things: the position of the map's player when no custom
// object is given, or that object's animator. The null case runs first so that the animator can be
// seen to be still empty.
TEST_F(HudTest, GameOverPanelHandsItsControllerTheAnimationOrThePlayersPlace) {
  auto& over = hud->gGameOver->AddComponent<game::GameOverController>();
  auto& mapObject = scene().Create("Map");
  auto& map = mapObject.AddComponent<game::MapData>();
  // This hides the fixture's own player, whose time other cases set.
  auto& player = scene().Create("Player").AddComponent<game::Character>();
  player.transform().SetPosition({-2, 1.5f, 0});
  map.myPlayer = &player;
  gc->mapData = &map;

  EXPECT_TRUE(hud->ShowGameOverScreen(nullptr));
  EXPECT_FLOAT_EQ(over.charPosStart.x, -2);
  EXPECT_FLOAT_EQ(over.charPosStart.y, 1.5f);
  EXPECT_FALSE(over.animator);

  hud->gGameOver->SetActive(false);
  engine::GameObject& custom = scene().Create("MapGameOver");
  auto& animator = custom.AddComponent<engine::Animator>();
  custom.SetActive(false);
  EXPECT_TRUE(hud->ShowGameOverScreen(&custom));
  EXPECT_EQ(over.animator.get(), &animator);
  EXPECT_TRUE(custom.activeSelf());
}

// The picture takes the losing face, falls back to the health-bar face, and is hidden when there
// is neither or when the map brings its own animation. Sprites are compared by pointer, so the
// very same object must be shown.
TEST_F(HudTest, GameOverPanelHidesTheSkipButtonAndShowsThePlayersFace) {
  auto sprite = [](float w) {
    auto s = std::make_shared<engine::Sprite>();
    s->rect = {0, 0, w, w};
    return s;
  };
  const engine::SpritePtr die = sprite(64), face = sprite(32);
  auto& map = scene().Create("Map").AddComponent<game::MapData>();
  auto& player = scene().Create("Player").AddComponent<game::Character>();
  map.myPlayer = &player;
  gc->mapData = &map;
  engine::GameObject& picture = Child(*hud->gGameOver, "Character");
  hud->gameOverCharacter = &picture;
  struct Row {
    const char* what;
    engine::SpritePtr iconDie, icon;
    bool custom;
    engine::SpritePtr shown;  // null: the picture is hidden
  };
  const Row rows[] = {
      {"the losing face", die, face, false, die},
      {"the health-bar face without a losing one", nullptr, face, false, face},
      {"no picture at all", nullptr, nullptr, false, nullptr},
      {"a map's own animation replaces the picture", die, face, true, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    player.iconDie = r.iconDie;
    player.icon = r.icon;
    // The panel is closed and the skip button shown again, so each row proves the change anew.
    hud->gGameOver->SetActive(false);
    hud->gButtonSkip->SetActive(true);
    engine::GameObject& custom = scene().Create("MapGameOver");
    EXPECT_TRUE(hud->ShowGameOverScreen(r.custom ? &custom : nullptr));
    EXPECT_FALSE(hud->gButtonSkip->activeSelf()) << "nothing is left to skip";
    EXPECT_EQ(picture.activeSelf(), r.shown != nullptr);
    if (r.shown) {
      // The test never adds an Image to the picture, so finding one shows that the HUD supplied
      // it.
      auto* image = picture.GetComponent<engine::ui::Image>();
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->sprite, r.shown);
    }
  }
  // Without a panel the call returns false, yet the skip button must already be hidden by then.
  hud->gButtonSkip->SetActive(true);
  hud->gGameOver = {};
  EXPECT_FALSE(hud->ShowGameOverScreen(nullptr));
  EXPECT_FALSE(hud->gButtonSkip->activeSelf()) << "hidden also when the revive offer comes at once";
}

// The animator sits on an object outside the panel, so searching the panel's children would not
// find it; the buttons must use the one handed over. Each pass makes a new animator, so the first
// click's trigger cannot satisfy the second check.
TEST_F(HudTest, GameOverButtonsConfirmTheAnimatorThePanelWasHanded) {
  hud->gGameOver->AddComponent<game::GameOverController>();
  for (const bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replay" : "home");
    engine::GameObject& custom = scene().Create("MapGameOver");  // outside the panel, as a map's is
    auto& animator = custom.AddComponent<engine::Animator>();
    auto data = std::make_shared<engine::AnimatorController>();
    // The animator needs a trigger of this name declared before it can be set and read back.
    data->AddParameter("Confirm", engine::ParameterType::Trigger);
    animator.SetController(data);
    ASSERT_TRUE(hud->ShowGameOverScreen(&custom));
    if (replay)
      hud->OnBtnReplayClick();
    else
      hud->OnBtnHomeClick();
    EXPECT_TRUE(animator.IsTriggerSet("Confirm"));
    Step(90);  // the button's second passes
  }
}

// The end panels replace each other: the result hides the HUD pieces and the tap area, and week
// clear then closes the result. An empty week clear handle gives false.
TEST_F(HudTest, ResultAndWeekClearPanels) {
  hud->gButtonSkip->SetActive(true);
  hud->ShowResultScreen();
  EXPECT_TRUE(hud->gGameResult->activeSelf());
  EXPECT_FALSE(hud->gButtonSkip->activeSelf());
  EXPECT_FALSE(healthBar->activeSelf());
  EXPECT_FALSE(gc->tTapArea->activeSelf());
  EXPECT_TRUE(hud->ShowWeekClearScreen());
  EXPECT_TRUE(hud->gWeekClear->activeSelf());
  EXPECT_FALSE(hud->gGameResult->activeSelf());
  hud->gWeekClear = {};
  EXPECT_FALSE(hud->ShowWeekClearScreen());
}

// Pausing must do nothing during preparation, neither opening the panel nor changing the state.
// Once the song plays, it also freezes game time.
TEST_F(HudTest, PauseButtonActsOnlyWhilePlaying) {
  hud->OnPauseButtonClick();  // the count-in has not run: PREPARING
  EXPECT_FALSE(hud->gPauseScreen->activeSelf());
  EXPECT_EQ(gc->gameState, GameController::GameState::PREPARING);

  gc->startGame(1);
  // The wait's result is compared with 0, so a song that never starts playing fails here instead
  // of confusing the checks below.
  ASSERT_GE(FramesUntil([&] { return Playing(); }), 0);
  hud->OnPauseButtonClick();
  EXPECT_TRUE(hud->gPauseScreen->activeSelf());
  EXPECT_EQ(gc->gameState, GameController::GameState::PAUSE);
  EXPECT_EQ(eng().time().timeScale, 0);
}

// Resuming restores the time scale and closes the panel in the same call, but play itself waits
// for a new count-in. With 1/60 s frames, the 60 steps are 1 s, still inside it, and the limit of
// 400 leaves about 6.7 s for it to end.
TEST_F(HudTest, PausePlayResumesAfterTheCountdown) {
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return Playing(); }), 0);
  hud->OnPauseButtonClick();
  Step(30);
  hud->OnPauseScreenPlayButtonClick();  // no ad network: no interstitial, resume at once
  EXPECT_EQ(eng().time().timeScale, 1);
  EXPECT_FALSE(hud->gPauseScreen->activeSelf());
  EXPECT_NE(gc->gameState, GameController::GameState::PAUSE);
  Step(60);
  EXPECT_FALSE(Playing()) << "the count-in runs first";
  EXPECT_GE(FramesUntil([&] { return Playing(); }, 400), 0);
}

}  // namespace
