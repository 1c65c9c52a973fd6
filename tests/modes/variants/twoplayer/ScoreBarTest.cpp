// The two-player score bar: the share of the two scores and the icons at a quarter and three
// quarters, the fill and slider after their tween, the score and multiplier texts, the flip
// for player 1, and icons left alone when a character is missing.
#include <gtest/gtest.h>

#include "battle/health/HealthBarView.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "modes/variants/twoplayer/TwoJamberHealthBar.h"
#include "support/EngineFixture.h"
#include "FakeCounter.h"

namespace {

using game::TwoJamberHealthBar;

// Runs a real two-player bar in a test scene, with a level, four texts and two characters set up
// by the fixture. A test sets isSelectPlayer1 before its first Step, since the bar starts on that
// step and takes its orientation from the level. It then passes UpdateBar a settled match, steps
// past the tweens and reads the fill, slider, icons and texts. The figure behind them is the first
// score's share of both scores.
class ScoreBarTest : public testsupport::EngineTest {
 protected:
  ScoreBarTest() {
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    engine::GameObject& canvas = engine::ui::CreateRect(scene().Create("Canvas"), "Root").gameObject();
    // The lambda decides which component BuildHealthBar adds and returns as a plain HealthBar. The
    // static_cast holds only because that component is a TwoJamberHealthBar.
    bar = &static_cast<TwoJamberHealthBar&>(game::BuildHealthBar(
        canvas, {}, [](engine::GameObject& o) -> game::HealthBar& { return o.AddComponent<TwoJamberHealthBar>(); }));
    for (auto* text : {&bar->txtPlayerHealth, &bar->txtOpponentHealth, &bar->txtPlayerScoreRatio,
                       &bar->txtOpponentScoreRatio})
      *text = &engine::ui::CreateText(bar->gameObject(), "Text", "", 20);
    hero = &Character("hero");
    rival = &Character("rival");
    bar->map.myPlayer = hero;
    bar->map.opPlayer = rival;
  }
  // The pointer is static and outlives the fixture, so it is cleared here before a later test can
  // reach this test's level through it.
  ~ScoreBarTest() override { game::LevelController::ins = nullptr; }

  game::Character& Character(const char* name) {
    auto& c = scene().Create(name).AddComponent<game::Character>();
    // The icon and the defeated icon are separate sprite objects, so comparing pointers is enough
    // to tell which one the bar shows.
    c.icon = engine::Sprite::Create(nullptr, {0, 0, 50, 50});
    c.iconDie = engine::Sprite::Create(nullptr, {0, 0, 50, 40});
    return c;
  }
  static std::string Text(const engine::Handle<engine::ui::Text>& t) { return t.get() ? t->text() : "<none>"; }

  game::InTreeLevelController* level;
  TwoJamberHealthBar* bar;
  game::Character* hero;
  game::Character* rival;
};

TEST_F(ScoreBarTest, TheBarFollowsTheShareAndTheIconsChangeAtAQuarterAndThreeQuarters) {
  level->isSelectPlayer1 = false;
  Step();  // the bar starts
  struct Row {
    int first, second;
    float share;
    bool playerDefeated, opponentDefeated;
  };
  const Row rows[] = {
      {0, 0, 0.5f, false, false},     // no points yet: the middle
      {25, 75, 0.25f, true, false},   // a quarter: the player's defeated icon
      {26, 74, 0.26f, false, false},  // just above it
      {75, 25, 0.75f, false, true},   // three quarters: the opponent's
      {74, 26, 0.74f, false, false},
      {1, 0, 1.0f, false, true},  // a total of 1 is a share
  };
  // All rows use the same bar, so each tween starts from the values the row before left behind,
  // and an icon must also change back once the share leaves its limit.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.first << " - " << r.second);
    EXPECT_FLOAT_EQ(TwoJamberHealthBar::ScoreShare(r.first, r.second), r.share);
    bar->UpdateBar(*twoplayertest::Match(r.first, r.second));
    // 32 frames of 1/60 s are about 0.53 s.
    Step(32);  // past the 0.5 s tweens
    // The fill is the complement of the share while the slider is the share itself: 25 against 75
    // gives a fill of 0.75 and a slider at 0.25.
    EXPECT_NEAR(bar->fillImage->fillAmount(), 1 - r.share, 1e-4);
    EXPECT_NEAR(bar->iconSlider->value(), r.share, 1e-4);
    EXPECT_EQ(bar->myIcon->sprite, r.playerDefeated ? hero->iconDie : hero->icon);
    EXPECT_EQ(bar->opIcon->sprite, r.opponentDefeated ? rival->iconDie : rival->icon);
    EXPECT_EQ(Text(bar->txtPlayerHealth), std::to_string(r.first));
    EXPECT_EQ(Text(bar->txtOpponentHealth), std::to_string(r.second));
  }
}

TEST_F(ScoreBarTest, TheTweensTakeHalfASecond) {
  level->isSelectPlayer1 = false;
  Step();
  bar->UpdateBar(*twoplayertest::Match(30, 10));
  Step(15);  // a quarter of a second
  // 30 against 10 is a share of 0.75. Halfway through the tween the slider must have left the
  // middle without having arrived.
  EXPECT_GT(bar->iconSlider->value(), 0.5f);
  EXPECT_LT(bar->iconSlider->value(), 0.75f);
  // 31 frames in all, just over the half second.
  Step(16);
  EXPECT_NEAR(bar->iconSlider->value(), 0.75f, 1e-4);
}

TEST_F(ScoreBarTest, MultipliersAreWrittenAsScoreTexts) {
  bar->UpdateScoreRatioText(0.67f, 1.33f);
  EXPECT_EQ(Text(bar->txtPlayerScoreRatio), "Score x0.67");
  EXPECT_EQ(Text(bar->txtOpponentScoreRatio), "Score x1.33");
  bar->UpdateScoreRatioText(1, 1);
  // A whole multiplier is written without decimals.
  EXPECT_EQ(Text(bar->txtPlayerScoreRatio), "Score x1");
}

TEST_F(ScoreBarTest, PlayerOneFlipsTheBarAndTurnsItsTextsBack) {
  for (bool player1 : {false, true}) {
    SCOPED_TRACE(player1);
    level->isSelectPlayer1 = player1;
    // Each pass needs a bar of its own, because the flip happens when a bar starts and the
    // previous one has already started.
    engine::GameObject& canvas = engine::ui::CreateRect(scene().Create("Canvas2"), "Root").gameObject();
    auto& fresh = static_cast<TwoJamberHealthBar&>(game::BuildHealthBar(
        canvas, {}, [](engine::GameObject& o) -> game::HealthBar& { return o.AddComponent<TwoJamberHealthBar>(); }));
    engine::ui::Text& score = engine::ui::CreateText(fresh.gameObject(), "Score", "", 20);
    score.transform().SetLocalEulerAngles({0, 0, 180});  // laid out for the person at the top
    fresh.txtPlayerHealth = &score;
    Step();
    EXPECT_EQ(fresh.isFlipped(), player1);
    EXPECT_EQ(fresh.transform().localScale().y < 0, player1) << "upside down";
    EXPECT_FLOAT_EQ(fresh.transform().localEulerAngles().x, player1 ? 180.f : 0.f);
    // The text begins at 180 degrees and the flip adds another 180. The angle reads back as 360,
    // not wrapped to 0.
    EXPECT_FLOAT_EQ(score.transform().localEulerAngles().z, player1 ? 360.f : 180.f) << "turned back";
    EXPECT_EQ(score.text(), "0") << "both scores start at 0";
  }
}

TEST_F(ScoreBarTest, AMissingCharacterLeavesTheIconsAsTheyWere) {
  level->isSelectPlayer1 = false;
  Step();
  bar->UpdateBar(*twoplayertest::Match(10, 10));
  const engine::SpritePtr mine = bar->myIcon->sprite, theirs = bar->opIcon->sprite;
  // Only the opponent is taken away, yet neither icon may change. At 90 against 10 the share is
  // 0.9, which would otherwise bring up the opponent's defeated icon.
  bar->map.opPlayer = nullptr;
  bar->UpdateBar(*twoplayertest::Match(90, 10));
  EXPECT_EQ(bar->myIcon->sprite, mine);
  EXPECT_EQ(bar->opIcon->sprite, theirs);
  EXPECT_EQ(Text(bar->txtPlayerHealth), "90") << "the scores still show";
}

}  // namespace
