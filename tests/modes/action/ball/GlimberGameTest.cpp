// The bouncing-ball controller, manager, theme, spectrum bars and star display.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "BallTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "frame/views/Boosts.h"
#include "frame/views/characters/Triggers.h"
#include "modes/action/ball/game/GlimberGameController.h"
#include "modes/action/ball/game/GlimberGameManager.h"
#include "modes/action/ball/game/GlimberGameUI.h"
#include "modes/action/ball/theme/GameTheme.h"
#include "modes/action/ball/theme/SpectrumEffects.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using game::BonusState;
using game::GameTheme;
using game::GlimberGameManager;
using game::Glimber::GlimberGameController;

// Each limit belongs to the better rating: 0.6 is still PERFECT and 0.61 GOOD, 1.2 is still COOL
// and 1.2001 BAD.
TEST(GlimberRatingTest, DistanceLimitsAreInclusive) {
  const struct {
    float distance;
    BonusState rating;
  } cases[] = {{0, BonusState::PERFECT},   {0.6f, BonusState::PERFECT}, {0.61f, BonusState::GOOD},
               {0.8f, BonusState::GOOD},   {1.2f, BonusState::COOL},    {1.2001f, BonusState::BAD},
               {5, BonusState::BAD}};
  for (const auto& c : cases) EXPECT_EQ(GlimberGameManager::RatingFor(c.distance), c.rating) << c.distance;
}

// Miss damage above zero wins and loses its fraction, so 2.9 gives 2 whatever the map says.
// Otherwise the map's damage counts, as in 0 and 3 giving 3, and a negative result becomes 0.
TEST(GlimberDamageTest, WrongPressNeverHeals) {
  const struct {
    float missDamage;
    int mapDamage;
    int expected;
  } cases[] = {{2, -1, 2}, {2.9f, 5, 2}, {0, -1, 0}, {0, 3, 3}, {-1, -1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(GlimberGameController::WrongPressDamage(c.missDamage, c.mapDamage), c.expected)
        << c.missDamage << " / " << c.mapDamage;
}

class GlimberControllerTest : public testsupport::EngineTest {
 protected:
  // The boosts are static, so a GhostTap left on would change the tests that run later.
  void TearDown() override { game::ActiveBoosts::Reset(); }
  // Joins a controller to a new chart, with isMustHit set so that notes marked true are the
  // player's. The chart is kept in chart_, where a second call would replace it.
  GlimberGameController& Controller(const std::vector<balltest::NoteSpec>& notes) {
    chart_ = balltest::MakeChart(scene(), notes);
    auto& c = scene().Create("controller").AddComponent<GlimberGameController>();
    c.musicController = chart_.music;
    c.isMustHit = true;
    return c;
  }
  balltest::ChartObject chart_{};
};

TEST_F(GlimberControllerTest, GhostTapSpendsNoHealthOnAMiss) {
  GlimberGameController& c = Controller({{1, 0, true}});
  c.SetDamageReceivedWhenMissNote(2);
  game::ActiveBoosts::GhostTap = true;
  // The same wrong press is made twice. With the boost on it is not counted; with it off it adds
  // one miss and records the lane.
  c.MissPressButton(1, false);
  EXPECT_EQ(c.missCount, 0);
  game::ActiveBoosts::GhostTap = false;
  c.MissPressButton(1, false);
  EXPECT_EQ(c.missCount, 1);
  EXPECT_EQ(c.wrongTouchedLane, 1);
}

TEST_F(GlimberControllerTest, OpponentNotesDueTogetherPlayOnePerFrame) {
  GlimberGameController& c = Controller({{1, 0, false}, {1.01f, 2, false}, {2, 1, true}, {3, 3, false}});
  auto& notes = chart_.data->listNotesData;
  // At 1.5 s the notes at 1 and 1.01 are both due, yet one call takes only the first; the other
  // waits for the next call.
  c.PlayOpponentNote(1.5);
  EXPECT_TRUE(notes[0].taken);
  EXPECT_FALSE(notes[1].taken);
  EXPECT_TRUE(notes[0].processed);  // the focus step ran for it
  c.PlayOpponentNote(1.5);
  EXPECT_TRUE(notes[1].taken);
  c.PlayOpponentNote(1.5);  // the one at 3 is not due, the player's is not the opponent's
  EXPECT_FALSE(notes[2].taken);
  EXPECT_FALSE(notes[3].taken);
}

TEST_F(GlimberControllerTest, FirstNoteFocusesAtOnceThenWaitsTheMinimumTime) {
  GlimberGameController& c = Controller({{1, 0, false}, {1.2f, 1, true}, {1.4f, 2, false}});
  auto& notes = chart_.data->listNotesData;
  // Both fields are set by hand so that the outcome does not hang on their defaults: the last
  // change was at 0, and less than a second has passed since.
  c.lastFocusChangeTime = 0;
  c.isFocusOnOpponent = false;
  // First of the chart: the side of its next note (the player's), with no time condition.
  c.OnBoxTriggerPrefectLine(notes[0]);
  EXPECT_FALSE(c.isFocusOnOpponent);
  // The next side differs but less than a second passed: nothing changes.
  c.OnBoxTriggerPrefectLine(notes[1]);
  EXPECT_FALSE(c.isFocusOnOpponent);
  // A note counts as processed even when the focus stays where it was, so it gets no second chance
  // later.
  EXPECT_TRUE(notes[1].processed);
  // Processed notes are passed over.
  c.isFocusOnOpponent = true;
  // Handling this note again would set the flag back to false, since the note after it is the
  // player's. That it stays true shows the note was skipped.
  c.OnBoxTriggerPrefectLine(notes[0]);
  EXPECT_TRUE(c.isFocusOnOpponent);
}

TEST_F(GlimberControllerTest, AMissingOrUnsetNoteThemeKeepsTheScenesTemplates) {
  // The preferences live in memory and are declared before the installation that refers to them,
  // so they outlive it.
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  GlimberGameController& c = Controller({{1, 0, true}});
  c.boxSquarePrefab = "Notes/Short";
  c.boxSquareLongPrefab = "Notes/Long";
  for (const char* id : {"", "default-note", "no-such-note"}) {
    // The first pass leaves the key unset; the later ones store an id, which then stays in the
    // preferences.
    if (*id) prefs.SetString(GlimberGameController::kNoteSkinKey, id);
    c.StartRoutine(c.LoadTapArea());
    // LoadTapArea is a routine that can spread over frames, so a few are run before the templates
    // are read.
    Step(3);
    EXPECT_EQ(c.boxSquarePrefab, "Notes/Short") << id;
    EXPECT_EQ(c.boxSquareLongPrefab, "Notes/Long") << id;
  }
}

// Records the order in which the time triggers fire.
class OrderTrigger : public game::DoTrigger {
 public:
  // Points at the test's own list and must be set before the trigger fires, since Trigger does not
  // check it.
  std::vector<int>* order = nullptr;
  int id = 0;
  void Trigger() override { order->push_back(id); }
};

TEST_F(GlimberControllerTest, SkipTimeReplaysTriggersInOrderAndTakesEarlierNotes) {
  GlimberGameController& c = Controller({{0.5f, 0, true}, {1.5f, 1, false}, {2.5f, 2, true}});
  std::vector<int> order;
  // The times are deliberately out of creation order: a skip to 2 s must fire id 1 (0.3 s), then
  // id 0 (1.0 s), and leave id 2 (3.0 s) alone.
  const float times[] = {1.0f, 0.3f, 3.0f};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& o = scene().Create("trigger" + std::to_string(i));
    auto& action = o.AddComponent<OrderTrigger>();
    action.order = &order;
    action.id = i;
    auto& trigger = o.AddComponent<game::TimeMusicTrigger>();
    trigger.timeTrigger = times[i];
    trigger.listTrigger.emplace_back(&action);
  }
  c.SkipTime(2);  // no music player: from time 0
  EXPECT_EQ(order, (std::vector<int>{1, 0}));
  const auto& notes = chart_.data->listNotesData;
  // The skip takes notes of both sides: the player's at 0.5 and the opponent's at 1.5, but not the
  // one at 2.5.
  EXPECT_TRUE(notes[0].taken);
  EXPECT_TRUE(notes[1].taken);
  EXPECT_FALSE(notes[2].taken);
}

class GlimberThemeTest : public testsupport::EngineTest {
 protected:
  GlimberThemeTest() : tweens_(eng()) {}
  void TearDown() override { game::DnbGameConfig::themeColors = saved_; }
  engine::TweenManager tweens_;
  // Copied while the fixture is built, before a test can change the static colours; TearDown puts
  // them back.
  std::vector<engine::Color> saved_ = game::DnbGameConfig::themeColors;
};

TEST_F(GlimberThemeTest, RandomThemeNeverRepeatsAndNeverStartsOnZero) {
  GameTheme* theme = GameTheme::Instance();
  ASSERT_NE(theme, nullptr);
  ASSERT_EQ(theme->currentIndex, 0);
  std::set<int> seen;
  int previous = theme->currentIndex;
  // previous begins at the starting index 0, so the first draw may not be 0 and no later draw may
  // equal the one before it. Forty draws leave ample room to meet all four indexes expected below.
  for (int run = 0; run < 40; ++run) {
    theme->RandomTheme();
    EXPECT_NE(theme->currentIndex, previous) << "run " << run;
    previous = theme->currentIndex;
    seen.insert(previous);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(GlimberThemeTest, FewerThanTwoColoursKeepsIndexZero) {
  GameTheme* theme = GameTheme::Instance();
  ASSERT_NE(theme, nullptr);
  // With a single colour there is no other index to change to, so the current one has to stay.
  game::DnbGameConfig::themeColors.resize(1);
  theme->RandomTheme();
  EXPECT_EQ(theme->currentIndex, 0);
}

TEST_F(GlimberThemeTest, ColoursKeepOrReplaceAlphaAndScaleUnclamped) {
  const game::GameColor colour{0.1f, 0.2f, 0.3f, 0.7f};
  // An alpha of -1 keeps the colour's own 0.7. Zero is a real value and replaces it, while the
  // other channels stay as they are.
  EXPECT_FLOAT_EQ(GameTheme::GetColor(colour, -1).a, 0.7f);
  EXPECT_FLOAT_EQ(GameTheme::GetColor(colour, 0).a, 0);
  EXPECT_FLOAT_EQ(GameTheme::GetColor(colour, 0).b, 0.3f);
  // Scaling may go above 1: the blue of theme 2 is 1, and 1.3 times that stays 1.3.
  EXPECT_FLOAT_EQ(GameTheme::ThemeColor(2).Scale(1.3f).b, 1.3f);

  // SetTheme tweens the road to alpha 0.4 and the platforms to x1.3 over two seconds.
  GameTheme* theme = GameTheme::Instance();
  engine::Color road{1, 1, 1, 1}, platform{1, 1, 1, 1};
  theme->roadShaderList.push_back({"_TintColor", [&] { return road; }, [&](engine::Color c) { road = c; }});
  theme->platformShaderList.push_back({"_Color", [&] { return platform; }, [&](engine::Color c) { platform = c; }});
  theme->SetTheme(2);
  // 150 frames are 2.5 s, enough for the two-second tweens to finish.
  Step(150);
  EXPECT_NEAR(road.a, 0.4f, 1e-4);
  EXPECT_NEAR(road.b, 1.0f, 1e-4);
  EXPECT_NEAR(platform.b, 1.3f, 1e-4);
  EXPECT_NEAR(platform.a, 1.0f, 1e-4);
  // The entries added above refer to this test's local colours, so the theme lets go of the scene
  // while those are still alive.
  theme->ForgetScene();
}

class GlimberSpectrumTest : public testsupport::EngineTest {};

TEST_F(GlimberSpectrumTest, MoreBandsThanBarsMovesOnlyTheBars) {
  auto& effects = scene().Create("bars").AddComponent<game::SpectrumEffects>();
  effects.width = 2;
  effects.height = 10;
  for (int i = 0; i < 5; ++i) effects.cubeList.emplace_back(&scene().Create("bar"));
  // Eight bands meet five bars. The surplus bands are all 9, so a bar that took one of them would
  // be far too tall.
  const std::vector<float> bands{1, 0.5f, 0, 0.2f, 0.3f, 9, 9, 9};
  effects.OnSpectrum(bands);
  for (int i = 0; i < 5; ++i) {
    const engine::Vec3 s = effects.cubeList[i]->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 2);
    EXPECT_FLOAT_EQ(s.z, 2);
    // One call moves the height a fifth of the way from 1 to band times height: band 1 gives 1 +
    // (10 - 1) * 0.2 = 2.8, and band 0 gives 0.8.
    EXPECT_NEAR(s.y, 1 + (bands[i] * 10 - 1) * 0.2f, 1e-5) << i;
  }
}

class GlimberStarTest : public testsupport::EngineTest {
 protected:
  // The pop is a tween, so the manager must exist for the star's scale to change as frames are
  // stepped.
  GlimberStarTest() : tweens_(eng()) {}
  engine::TweenManager tweens_;
};

TEST_F(GlimberStarTest, TheEarnedStarPopsAndOthersOnlyShow) {
  auto& ui = scene().Create("ui").AddComponent<game::Glimber::GameUI>();
  engine::GameObject* stars[] = {&scene().Create("s1"), &scene().Create("s2"), &scene().Create("s3")};
  ui.star1 = stars[0];
  ui.star2 = stars[1];
  ui.star3 = stars[2];
  ui.UpdateStarUI(2);
  EXPECT_TRUE(stars[0]->activeSelf());
  EXPECT_TRUE(stars[1]->activeSelf());
  EXPECT_FALSE(stars[2]->activeSelf());
  // The earned star starts its pop from scale 0, while the star before it is shown at full size at
  // once.
  EXPECT_FLOAT_EQ(stars[1]->transform().localScale().x, 0);
  EXPECT_FLOAT_EQ(stars[0]->transform().localScale().x, 1);
  Step(9);  // 0.15 s: at its largest
  // The peak is a scale of about 3; the wide tolerance allows for a frame that falls slightly
  // beside it.
  EXPECT_NEAR(stars[1]->transform().localScale().x, 3, 0.25);
  // Together 21 frames, or 0.35 s, after which the star has settled at its normal size.
  Step(12);
  EXPECT_NEAR(stars[1]->transform().localScale().x, 1, 1e-3);
  ui.UpdateStarUI(7);  // outside 1..3: every star shows, none pops
  EXPECT_TRUE(stars[2]->activeSelf());
  EXPECT_FLOAT_EQ(stars[2]->transform().localScale().x, 1);
}

}  // namespace
