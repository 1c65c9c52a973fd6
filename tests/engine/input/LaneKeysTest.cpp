// Lane keys: where they touch at different window sizes, bindings, switching them off.
#include <gtest/gtest.h>

#include "InputTestSupport.h"

namespace {

using inputtest::Key;

// Lane keys act as fingers whose ids start at 100. Send queues an SDL event and Step runs a frame
// that applies it, so the state is checked after a Step.
class LaneKeysTest : public inputtest::InputTest {};

// With four lanes a key lands at x = (lane + 0.5) * width / 4 and y = 0.8 * height. For SDLK_k
// (lane 3) on 1080x1920 that is 3.5 * 270 = 945 and 1536.
TEST_F(LaneKeysTest, KeyTouchesItsLaneOnTheHitLineAtEveryWindowSize) {
  struct Row {
    engine::Vec2 screen;
    SDL_Keycode key;
    engine::Vec2 expected;
  };
  const std::vector<Row> rows = {
      {{540, 960}, SDLK_d, {67.5f, 768}},    {{540, 960}, SDLK_f, {202.5f, 768}},
      {{540, 960}, SDLK_j, {337.5f, 768}},   {{540, 960}, SDLK_k, {472.5f, 768}},
      {{540, 960}, SDLK_LEFT, {67.5f, 768}}, {{540, 960}, SDLK_DOWN, {202.5f, 768}},
      {{540, 960}, SDLK_UP, {337.5f, 768}},  {{540, 960}, SDLK_RIGHT, {472.5f, 768}},
      {{1080, 1920}, SDLK_k, {945, 1536}},   {{400, 1000}, SDLK_f, {150, 800}},
      {{1920, 1080}, SDLK_j, {1200, 864}},  // landscape window
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.key) + " on " + std::to_string(static_cast<int>(r.screen.x)) + "x" +
                 std::to_string(static_cast<int>(r.screen.y)));
    // Pixel size and window size are the same here, so no scaling enters the expected numbers. The
    // size is captured by value because the provider stays installed after this row.
    input().SetScreenMetricsProvider([s = r.screen] { return engine::ScreenMetrics{s, s}; });
    Send(Key(true, r.key));
    Step();
    ASSERT_EQ(input().touchCount(), 1);
    const engine::Touch t = input().GetTouch(0);
    EXPECT_EQ(t.source, engine::TouchSource::LaneKey);
    EXPECT_FLOAT_EQ(t.position.x, r.expected.x);
    EXPECT_FLOAT_EQ(t.position.y, r.expected.y);
    // The second position counts y up from the bottom edge: 960 - 768 = 192 for the first row.
    EXPECT_FLOAT_EQ(t.bottomLeftPosition.y, r.screen.y - r.expected.y);
    Send(Key(false, r.key));
    // One frame shows Ended and the next drops the touch. With a single step the old touch could
    // still be there, and the count of 1 would fail in the next row.
    Step(2);
  }
}

// Lane -1 is taken as lane 0 (0.5 * 100 = 50) and lane 9 as lane 3 (3.5 * 100 = 350). With five
// lanes a column is 80 wide, so lane 4 sits at 4.5 * 80 = 360.
TEST_F(LaneKeysTest, DefaultColumnsClampLanesOutsideTheRange) {
  const engine::Vec2 screen{400, 100};
  EXPECT_EQ(engine::DefaultLanePosition(-1, 4, screen), engine::Vec2(50, 80));
  EXPECT_EQ(engine::DefaultLanePosition(9, 4, screen), engine::Vec2(350, 80));
  EXPECT_EQ(engine::DefaultLanePosition(0, 0, screen), engine::Vec2(200, 80));  // no lanes: one column
  EXPECT_EQ(engine::DefaultLanePosition(4, 5, screen), engine::Vec2(360, 80));
}

TEST_F(LaneKeysTest, TheBattlesProviderAndNewBindingsAreUsed) {
  input().SetLanePositionProvider([](int lane, engine::Vec2 screen) { return engine::Vec2{lane * 10.0f, screen.y - 5}; });
  // The new table replaces the old one instead of adding to it, which is why SDLK_d gives no touch
  // below.
  input().SetLaneKeyBindings({{SDLK_a, 3}, {SDLK_s, 1}});
  Send(Key(true, SDLK_a));
  Send(Key(true, SDLK_d));  // no longer bound: a plain key
  Step();
  EXPECT_EQ(inputtest::Summary(input(), true), "100:Began@30,955");
  EXPECT_TRUE(input().GetKeyDown(SDLK_d));
  input().SetLanePositionProvider(nullptr);  // back to the columns
  Send(Key(true, SDLK_s));
  Step();
  // The held key keeps the point it was given at its press, although the provider has changed
  // since. The new touch is at x = 202.5, which the summary prints as 202.
  EXPECT_EQ(inputtest::Summary(input(), true), "100:Stationary@30,955 101:Began@202,768");
}

TEST_F(LaneKeysTest, RebindingWhileHeldStillEndsTheHeldKeysTouch) {
  Send(Key(true, SDLK_d));
  Step();
  // The release has to find its touch through the held key, since the binding table is empty by
  // the time the key goes up.
  input().SetLaneKeyBindings({});
  Send(Key(false, SDLK_d));
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "100:Ended");
}

TEST_F(LaneKeysTest, SwitchedOffKeysAreOnlyKeysAndHeldTouchesEnd) {
  Send(Key(true, SDLK_d));
  Step();
  input().SetLaneKeysEnabled(false);
  EXPECT_EQ(inputtest::Summary(input()), "100:Began");  // this frame is left as it was
  // The touch ends here without any key event: the switch itself ends it, one frame later.
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "100:Ended");
  Send(Key(true, SDLK_f));
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "-");
  EXPECT_TRUE(input().GetKeyDown(SDLK_f));
  // The touch is already gone, so this late release shows up as a key state and gives no second
  // Ended.
  Send(Key(false, SDLK_d));
  Step();
  EXPECT_TRUE(input().GetKeyUp(SDLK_d));
  EXPECT_EQ(inputtest::Summary(input()), "-");
}

TEST_F(LaneKeysTest, DeveloperKeysNeedADeveloperRun) {
  Send(Key(true, SDLK_F1));
  Step();
  EXPECT_TRUE(input().GetKeyDown(SDLK_F1));
  EXPECT_FALSE(input().GetDevKeyDown(SDLK_F1));  // the fixture's engine is a player build
}

TEST(LaneKeysDevTest, DeveloperKeysWorkWithDev) {
  engine::EngineConfig cfg = testsupport::EngineTest::MakeConfig();
  // The flag has to be set before the config is moved into the engine on the next line.
  cfg.platform.isEditor = true;
  engine::Engine eng(std::move(cfg));
  engine::InputSystem input(eng, nullptr);
  input.Inject(engine::InputAction::KeyDown(SDLK_F1));
  eng.Frame();
  EXPECT_TRUE(input.GetDevKeyDown(SDLK_F1));
  // Like an ordinary key press, the developer key counts as down for a single frame.
  eng.Frame();
  EXPECT_FALSE(input.GetDevKeyDown(SDLK_F1));
}

}  // namespace
