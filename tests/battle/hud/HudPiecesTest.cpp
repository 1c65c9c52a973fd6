/*
 * Steps a live battle scene frame by frame and checks three HUD pieces: the song time bar, the
 * swap of that bar for one brought by a map, and the parallax layer. The time bar tests wire a bar
 * by hand, move the fake music player and the song's limits, step once and read the texts and
 * slider back. The swap and parallax tests work on the fixture's own HUD and controller. Nearly
 * every check follows a step, because the components take up changes in their frame update.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "battle/health/HealthBar.h"
#include "battle/hud/ParallaxBackground.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "songdata/maps/MapData.h"
#include "support/LogCapture.h"

namespace {

namespace ui = engine::ui;
using hudtest::HudTest;

// A bar with its own slider, texts and skip button under the fixture's canvas, tied to the
// fixture's controller. Tests drive it through `player` and `mc`, not through the bar itself.
class TimeBarTest : public HudTest {
 protected:
  TimeBarTest() {
    engine::GameObject& root = ui::CreateRect(*canvas, "Bar").gameObject();
    slider = &ui::CreateSlider(root, "Slider");
    left = &ui::CreateText(root, "Left", "");
    played = &ui::CreateText(root, "Played", "");
    skip = &ui::CreateButton(root, "Skip", "+10");
    bar = &root.AddComponent<game::MusicTimeBar>();
    bar->sliderTime = slider;
    bar->txtTimeLeft = left;
    bar->txtTime = played;
    bar->buttonSkipTime = skip;
    bar->controller = gc;
    // The references are wired before this first frame, so the hidden button and the "00:00" that
    // the first test reads are what the bar's own start-up left.
    Step();
  }
  void StartPlaying() {
    gc->startGame(1);
    // A negative frame count means that play was not reached. The assertion leaves only this
    // helper, so the calling test still runs on after a failure.
    ASSERT_GE(FramesUntil([&] { return Playing(); }), 0);
  }
  ui::Slider* slider;
  ui::Text* left;
  ui::Text* played;
  ui::Button* skip;
  game::MusicTimeBar* bar;
};

TEST_F(TimeBarTest, StartsEmptyWithTheSkipButtonAndPlayedTimeHidden) {
  EXPECT_EQ(left->text(), "00:00");
  EXPECT_EQ(slider->value(), 0);
  EXPECT_FALSE(skip->gameObject().activeSelf());
  EXPECT_FALSE(played->gameObject().activeSelf()) << "a developer-only text";
}

TEST_F(TimeBarTest, ReadsTheSongWhilePlaying) {
  // The length is the end time, or the clip length if the end is 0, less the start. Third row: 130
  // - 10 = 120 s long and 40 - 10 = 30 s played, so the slider is at 30 / 120 = 0.25 and 90 s are
  // left, "01:30". In the fourth row 89.8 s are left and show as 90.
  struct Case {
    float start, end;
    double clip, at;
    const char* left;
    float slider;
  } cases[] = {
      {0, 120, 200, 30, "01:30", 0.25f},    // the song's end time
      {0, 0, 200, 50, "02:30", 0.25f},      // no end time: the clip
      {10, 0, 130, 40, "01:30", 0.25f},     // the start time offsets the clip
      {0, 120, 200, 30.2, "01:30", 30.2f / 120},  // seconds left rounded up
      {60, 40, 200, 50, "00:00", 0},        // no length: nothing divides by zero
  };
  StartPlaying();
  for (const auto& c : cases) {
    mc->currentSong.startTime = c.start;
    mc->currentSong.endTime = c.end;
    player->length = c.clip;
    player->time = c.at;
    // With the player stopped, the reading depends on the row's position and not on playback
    // during the step.
    player->playing = false;
    Step();
    EXPECT_EQ(left->text(), c.left) << "at " << c.at;
    EXPECT_NEAR(slider->value(), c.slider, 1e-4) << "at " << c.at;
  }
}

// Three separate reasons to hold the text: play has not begun, there is no clip, and the game is
// paused. The position changes before each check, so a bar that went on reading would show another
// time.
TEST_F(TimeBarTest, HoldsStillOutsidePlay) {
  player->time = 30;
  Step(3);
  EXPECT_EQ(left->text(), "00:00") << "not playing yet";
  StartPlaying();
  player->playing = false;
  player->time = 30;
  Step();
  const std::string shown = left->text();
  EXPECT_NE(shown, "00:00");
  player->length = 0;  // no clip
  player->time = 50;
  Step();
  EXPECT_EQ(left->text(), shown) << "no clip to measure";
  // The clip is back before the pause, which leaves the pause as the only reason for the text to
  // hold.
  player->length = 120;
  gc->PauseGame();
  player->time = 80;
  Step(3);
  EXPECT_EQ(left->text(), shown) << "paused";
}

// Calls the click handler directly and without starting play: the skip works on the player's
// position alone, 12 + 10 = 22.
TEST_F(TimeBarTest, SkipMovesTheMusicOnByTenSeconds) {
  player->time = 12;
  bar->OnBtnSkipTimeClick();
  EXPECT_NEAR(player->time, 22, 1e-9);
}

TEST_F(HudTest, CustomTimeBarTakesTheBuiltInPlace) {
  auto& builtInRect = engine::ui::RectOf(*timeBar);
  builtInRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  builtInRect.SetAnchoredPosition({0, -30});
  auto& mapObject = scene().Create("Map");
  auto& map = mapObject.AddComponent<game::MapData>();
  engine::GameObject& custom = scene().Create("CustomBar", &mapObject);
  engine::ui::RectOf(custom);
  custom.AddComponent<game::MusicTimeBar>();
  map.timeBarCustom = &custom;
  // A handle turns false once its object is destroyed, which a plain pointer could not show after
  // the swap.
  engine::Handle<engine::GameObject> builtIn = timeBar;

  // The swap has to carry over what the HUD knew of the old bar: its slot 1 in the start list, its
  // parent, its anchors and position, and the controller reference.
  gc->LoadCustomTimeBar(map);
  Step();
  EXPECT_FALSE(builtIn) << "the built-in bar is destroyed";
  EXPECT_EQ(hud->listStartGame[1].get(), &custom);
  EXPECT_EQ(custom.parent(), &hud->gameObject());
  EXPECT_FALSE(custom.activeSelf()) << "left hidden until the HUD shows";
  const auto& rect = engine::ui::RectOf(custom);
  EXPECT_EQ(rect.anchorMin().y, 1);
  EXPECT_EQ(rect.anchoredPosition().y, -30);
  EXPECT_EQ(custom.GetComponent<game::MusicTimeBar>()->controller.get(), gc);
  hud->ApplyHudSettings();
  EXPECT_TRUE(custom.activeSelf());
}

// Three cases that must leave the HUD as it was: the map brings no bar, it brings an object
// without the time bar component, or the HUD's start list has no time bar to replace. Only the
// second is checked for a log line.
TEST_F(HudTest, CustomTimeBarNeedsABarOnBothSides) {
  auto& mapObject = scene().Create("Map");
  auto& map = mapObject.AddComponent<game::MapData>();
  gc->LoadCustomTimeBar(map);  // no custom bar
  EXPECT_EQ(hud->listStartGame[1].get(), timeBar);

  engine::GameObject& plain = scene().Create("NotABar", &mapObject);
  map.timeBarCustom = &plain;
  {
    testsupport::LogCapture log;
    gc->LoadCustomTimeBar(map);
    EXPECT_TRUE(log.Contains("has no time bar")) << "logged";
  }
  Step();
  EXPECT_EQ(hud->listStartGame[1].get(), timeBar);

  engine::GameObject& custom = scene().Create("CustomBar", &mapObject);
  custom.AddComponent<game::MusicTimeBar>();
  map.timeBarCustom = &custom;
  hud->listStartGame = {healthBar, infoObject};  // the scene lists no time bar
  gc->LoadCustomTimeBar(map);
  Step();
  // The refused bar stays under its map, and the list keeps its two entries instead of gaining a
  // third.
  EXPECT_EQ(custom.parent(), &mapObject);
  EXPECT_EQ(hud->listStartGame.size(), 2u);
}

TEST_F(HudTest, ParallaxLayerFollowsTheStageAtItsMultiplier) {
  auto& stage = scene().Create("Stage");
  gc->background = &stage;
  auto& layer = scene().Create("Layer");
  layer.transform().SetPosition({3, 1, 0});
  auto& parallax = layer.AddComponent<game::ParallaxBackground>();
  parallax.controller = gc;
  parallax.SetValue(0.5f);
  // This frame lets the layer take the stage's starting place. The next move of (2, -4) at 0.5
  // shifts the layer by (1, -2), from (3, 1) to (4, -1).
  Step();
  stage.transform().SetPosition({2, -4, 0});
  Step();
  EXPECT_FLOAT_EQ(layer.transform().position().x, 4);
  EXPECT_FLOAT_EQ(layer.transform().position().y, -1);
  Step(5);  // the stage rests: so does the layer
  EXPECT_FLOAT_EQ(layer.transform().position().x, 4);
}

// No multiplier is set here, so the last check also pins the default: a stage move of 2 shifts the
// layer by 1, which is 0.5.
TEST_F(HudTest, ParallaxWaitsForAStage) {
  auto& layer = scene().Create("Layer");
  auto& parallax = layer.AddComponent<game::ParallaxBackground>();
  parallax.controller = gc;
  Step(2);
  auto& stage = scene().Create("Stage");
  stage.transform().SetPosition({5, 0, 0});
  gc->background = &stage;
  // Measured from the origin, the stage's place at 5 would have thrown the layer to 2.5.
  Step();  // found now, at its present place: no jump
  EXPECT_FLOAT_EQ(layer.transform().position().x, 0);
  stage.transform().SetPosition({7, 0, 0});
  Step();
  EXPECT_FLOAT_EQ(layer.transform().position().x, 1);
}

}  // namespace
