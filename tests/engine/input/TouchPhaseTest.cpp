// Phase sequences from the mouse, lane keys, SDL fingers and focus loss.
#include <gtest/gtest.h>

#include "InputTestSupport.h"

namespace {

using inputtest::Finger;
using inputtest::Key;
using inputtest::MouseButton;
using inputtest::MouseMotion;
using Frames = std::vector<std::vector<SDL_Event>>;

// Finger ids tell the sources apart: 0 is the mouse, SDL fingers count up from 1 and lane keys
// from 100. A summary lists touches in the order they began, not by id, and is "-" when there are
// none.
class TouchPhaseTest : public inputtest::InputTest {};

// Entry i of frames holds the events sent before frame i, and entry i of expected is the summary
// after it. Both lists need the same length, as they are compared whole; an empty entry is a frame
// without input.
struct PhaseCase {
  const char* label;
  Frames frames;
  std::vector<std::string> expected;
};

// A touch shows one phase a frame, so events that would skip a phase wait. In the third case the
// release and the new press arrive together in frame 2: that frame shows Ended, and the press
// becomes Began in frame 3, which has no events of its own. In the finger case, SDL finger 55 gets
// id 1 and 66 gets id 2; once 55 has ended, 77 takes the free id 1 but is listed after 2, because
// it began later.
TEST_F(TouchPhaseTest, SequencesFromMouseKeysAndFingers) {
  const std::vector<PhaseCase> cases = {
      {"mouse press, hold still, drag, hold, release",
       {{MouseButton(true, 100, 200)}, {}, {MouseMotion(110, 200)}, {}, {MouseButton(false, 110, 200)}, {}},
       {"0:Began", "0:Stationary", "0:Moved", "0:Stationary", "0:Ended", "-"}},
      {"press and release in one frame still shows Began for a frame",
       {{MouseButton(true, 5, 5), MouseButton(false, 5, 5)}, {}, {}},
       {"0:Began", "0:Ended", "-"}},
      {"a click a frame after release starts a new touch after the old one is gone",
       {{MouseButton(true, 5, 5)}, {MouseButton(false, 5, 5), MouseButton(true, 6, 6)}, {}, {MouseButton(false, 6, 6)}},
       {"0:Began", "0:Ended", "0:Began", "0:Ended"}},
      {"motion without a button is no touch; right button is no touch",
       {{MouseMotion(1, 1)}, {MouseButton(true, 1, 1, SDL_BUTTON_RIGHT)}, {MouseButton(false, 1, 1, SDL_BUTTON_RIGHT)}},
       {"-", "-", "-"}},
      {"motion to the same point keeps it stationary",
       {{MouseButton(true, 10, 10)}, {MouseMotion(10, 10)}, {MouseButton(false, 10, 10)}},
       {"0:Began", "0:Stationary", "0:Ended"}},
      {"lane key press, hold, release",
       {{Key(true, SDLK_d)}, {}, {Key(false, SDLK_d)}, {}},
       {"100:Began", "100:Stationary", "100:Ended", "-"}},
      {"key repeats are not new presses",
       {{Key(true, SDLK_f)}, {Key(true, SDLK_f, 1)}, {Key(false, SDLK_f)}},
       {"100:Began", "100:Stationary", "100:Ended"}},
      {"two keys at once are two fingers; each ends on its own",
       {{Key(true, SDLK_d), Key(true, SDLK_k)}, {Key(false, SDLK_d)}, {}, {Key(false, SDLK_k)}},
       {"100:Began 101:Began", "100:Ended 101:Stationary", "101:Stationary", "101:Ended"}},
      {"a key held while the mouse clicks: distinct fingers",
       {{Key(true, SDLK_LEFT)}, {MouseButton(true, 3, 3)}, {MouseButton(false, 3, 3), Key(false, SDLK_LEFT)}},
       {"100:Began", "100:Stationary 0:Began", "100:Ended 0:Ended"}},
      {"an unbound key is no touch",
       {{Key(true, SDLK_q)}, {Key(false, SDLK_q)}},
       {"-", "-"}},
      {"SDL fingers take ids from 1, the smallest free one",
       {{Finger(SDL_FINGERDOWN, 55, 0.5f, 0.5f)}, {Finger(SDL_FINGERDOWN, 66, 0.1f, 0.1f)},
        {Finger(SDL_FINGERUP, 55, 0.5f, 0.5f)}, {Finger(SDL_FINGERDOWN, 77, 0.2f, 0.2f)},
        {Finger(SDL_FINGERMOTION, 77, 0.3f, 0.2f)}, {Finger(SDL_FINGERUP, 66, 0, 0), Finger(SDL_FINGERUP, 77, 0, 0)}},
       {"1:Began", "1:Stationary 2:Began", "1:Ended 2:Stationary", "2:Stationary 1:Began", "2:Stationary 1:Moved",
        "2:Ended 1:Ended"}},
      {"SDL's mouse copies of fingers and finger copies of the mouse are ignored",
       {{Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), MouseMotion(4, 4, SDL_TOUCH_MOUSEID)}},
       {"-"}},
      {"finger up for a finger never seen down is ignored",
       {{Finger(SDL_FINGERUP, 9, 0.5f, 0.5f)}},
       {"-"}},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Run(c.frames), c.expected);
    // All cases share one input system, and several stop on an Ended frame. The empty frames let
    // that touch disappear before the next case.
    Run({{}, {}});  // let everything settle between cases
    // An assert, because a leftover touch would spoil the summaries of all the cases after it.
    ASSERT_EQ(input().touchCount(), 0);
  }
}

// The press frame reports both down and held, while the release frame reports up alone.
TEST_F(TouchPhaseTest, MouseStatesFollowTheButtonFrameByFrame) {
  struct Row {
    bool down, held, up;
  };
  const Frames frames = {{MouseButton(true, 1, 2)}, {}, {MouseButton(false, 1, 2)}, {}};
  const std::vector<Row> expected = {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    for (const SDL_Event& e : frames[i]) Send(e);
    Step();
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(input().GetMouseButtonDown(0), expected[i].down);
    EXPECT_EQ(input().GetMouseButton(0), expected[i].held);
    EXPECT_EQ(input().GetMouseButtonUp(0), expected[i].up);
  }
  // The position outlives the button: it is still the last point reported, a frame after the
  // release.
  EXPECT_EQ(input().mousePosition(), engine::Vec2(1, 2));
}

// A bound key feeds two outputs, its lane touch and its ordinary key state. Taking the event for
// the touch must not hide it from GetKey and its companions.
TEST_F(TouchPhaseTest, KeyStatesAreDownHeldUpEvenForLaneKeys) {
  Send(Key(true, SDLK_j));
  Step();
  EXPECT_TRUE(input().GetKeyDown(SDLK_j));
  EXPECT_TRUE(input().GetKey(SDLK_j));
  EXPECT_FALSE(input().GetKeyUp(SDLK_j));
  Step();
  EXPECT_FALSE(input().GetKeyDown(SDLK_j));
  EXPECT_TRUE(input().GetKey(SDLK_j));
  Send(Key(false, SDLK_j));
  Step();
  EXPECT_FALSE(input().GetKey(SDLK_j));
  EXPECT_TRUE(input().GetKeyUp(SDLK_j));
  Step();
  EXPECT_FALSE(input().GetKeyUp(SDLK_j));
}

// The release is held back one frame, as it is for touches. Otherwise code that polls once a frame
// would see a press and its release together, or miss the press.
TEST_F(TouchPhaseTest, KeyDownAndUpInOneFrameGiveDownThenUpNextFrame) {
  Send(Key(true, SDLK_a));
  Send(Key(false, SDLK_a));
  Step();
  EXPECT_TRUE(input().GetKeyDown(SDLK_a));
  EXPECT_FALSE(input().GetKeyUp(SDLK_a));
  Step();
  EXPECT_TRUE(input().GetKeyUp(SDLK_a));
}

TEST_F(TouchPhaseTest, EventsSentBetweenFramesApplyInTheNextFrame) {
  Step();
  Send(MouseButton(true, 1, 1));
  EXPECT_EQ(input().touchCount(), 0);  // not before the next Input phase
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "0:Began");
}

// The cancel reaches touches from all three sources at once: mouse, lane key and SDL finger. The
// finger is pressed a frame later than the others, so that one touch is still in its Began frame
// when focus goes.
TEST_F(TouchPhaseTest, FocusLossCancelsEveryTouchAndForgetsHeldKeys) {
  Send(MouseButton(true, 10, 10));
  Send(Key(true, SDLK_d));
  Step();
  Send(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "0:Stationary 100:Stationary 1:Began");
  // This runs between two frames, so the cancel is seen after the next Step and the current
  // frame's state stays as it was.
  eng().app().focusChanged.Invoke(false);
  Step();
  // The finger that had just begun is cancelled too, after its Began frame.
  EXPECT_EQ(inputtest::Summary(input()), "0:Canceled 100:Canceled 1:Canceled");
  EXPECT_FALSE(input().GetKey(SDLK_d));
  EXPECT_FALSE(input().GetKeyUp(SDLK_d));  // a cancel, not a release
  EXPECT_FALSE(input().GetMouseButton(0));
  // The late ups SDL sends after focus loss change nothing.
  Send(MouseButton(false, 10, 10));
  // The key was already forgotten, so its release has no press to match and must not count as
  // GetKeyUp.
  Send(Key(false, SDLK_d));
  Send(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "-");
  EXPECT_FALSE(input().GetKeyUp(SDLK_d));
}

// Press and focus loss fall before the same Step. Began still gets its own frame and Canceled
// follows in the next, so a listener that is told of a cancel has been told of the touch first.
TEST_F(TouchPhaseTest, FocusLossInAPressFrameKeepsBeganThenCancels) {
  Send(MouseButton(true, 10, 10));
  eng().app().focusChanged.Invoke(false);
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "0:Began");
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "0:Canceled");
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "-");
  eng().app().focusChanged.Invoke(true);  // regaining focus starts nothing
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "-");
}

// The window is 960 pixels high. Top-left coordinates grow downwards and bottom-left ones upwards,
// so the y part of a delta changes its sign between the two.
TEST_F(TouchPhaseTest, DeltaPositionAndBottomLeftCoordinates) {
  Send(MouseButton(true, 100, 900));
  Step();
  const engine::Touch began = input().GetTouch(0);
  EXPECT_EQ(began.deltaPosition, engine::Vec2(0, 0));
  EXPECT_EQ(began.bottomLeftPosition, engine::Vec2(100, 60));  // 960 - 900
  // Two motions in one frame: the delta runs from the last frame's point to the final one, 105 -
  // 100 = 5 and 870 - 900 = -30. The point in between is not reported.
  Send(MouseMotion(103, 880));
  Send(MouseMotion(105, 870));
  Step();
  const engine::Touch moved = input().GetTouch(0);
  EXPECT_EQ(moved.phase, engine::TouchPhase::Moved);
  EXPECT_EQ(moved.deltaPosition, engine::Vec2(5, -30));  // both motions of the frame
  EXPECT_EQ(moved.bottomLeftDelta, engine::Vec2(5, 30));
  EXPECT_EQ(moved.bottomLeftPosition, engine::Vec2(105, 90));
  EXPECT_EQ(moved.startPosition, engine::Vec2(100, 900));
  EXPECT_EQ(input().mouseBottomLeftPosition(), engine::Vec2(105, 90));
  // Without a motion the delta falls back to zero rather than keeping its last value.
  Step();
  EXPECT_EQ(input().GetTouch(0).deltaPosition, engine::Vec2(0, 0));
}

// The two sources use different units. Mouse events come in window points and are scaled by 540 /
// 270 = 2, so (100, 50) becomes (200, 100). Finger events are fractions of the window, so (0.25,
// 0.5) becomes (0.25 * 540, 0.5 * 960) = (135, 480).
TEST_F(TouchPhaseTest, MouseAndFingerPositionsBecomePixels) {
  // A high-DPI window: 270 x 480 window points drawn on 540 x 960 pixels.
  input().SetScreenMetricsProvider([] { return engine::ScreenMetrics{{540, 960}, {270, 480}}; });
  Send(MouseButton(true, 100, 50));
  Send(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f));
  Step();
  EXPECT_EQ(inputtest::Summary(input(), true), "0:Began@200,100 1:Began@135,480");
}

TEST_F(TouchPhaseTest, TapCountGrowsForQuickTapsAtOnePlace) {
  // One full tap takes three frames: the press, its Ended frame and the frame in which it is gone.
  // That is the gap between the presses of two calls in a row.
  const auto tap = [&](int x) {
    Send(MouseButton(true, x, 10));
    Step();
    // Read while the touch is still there; after the two steps below, GetTouch(0) would no longer
    // find it.
    const int count = input().GetTouch(0).tapCount;
    Send(MouseButton(false, x, 10));
    Step(2);
    return count;
  };
  EXPECT_EQ(tap(10), 1);
  EXPECT_EQ(tap(12), 2);   // 3 frames later, 2 px away
  EXPECT_EQ(tap(300), 1);  // far away
  Step(60);                // a second later
  // The place is the same as for the tap before, so the pause alone resets the count.
  EXPECT_EQ(tap(300), 1);
}

// An index with no touch gives back a Touch that says it is not valid, also for a negative index,
// and FindTouch gives a null pointer. Callers can ask without checking the count first.
TEST_F(TouchPhaseTest, OutOfRangeTouchIsInvalid) {
  EXPECT_FALSE(input().GetTouch(0).valid());
  EXPECT_FALSE(input().GetTouch(-1).valid());
  EXPECT_EQ(input().FindTouch(0), nullptr);
}

}  // namespace

namespace {

// The first two events add 1 each to y. The third is flipped, so its (2, 1) counts as (-2, -1),
// and the sum is (-2, 1).
TEST_F(TouchPhaseTest, WheelMovementIsSummedForOneFrame) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 1;
  Send(e);
  Send(e);
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  // The event is reused, so y is still 1 from above and this third event scrolls on both axes.
  e.wheel.x = 2;
  Send(e);
  Step();
  EXPECT_EQ(input().mouseScrollDelta(), engine::Vec2(-2, 1));
  // The sum belongs to one frame and starts again from zero in the next.
  Step();
  EXPECT_EQ(input().mouseScrollDelta(), engine::Vec2(0, 0));
}

// Through SDL's own queue: the pump drains it in the Input phase and the touch is there in
// the same frame.
TEST_F(TouchPhaseTest, EventsFromSdlsQueueArriveInTheFrameTheyArePumped) {
  // SDL's event queue has to be running before anything is pushed. An assert, as the rest of the
  // test means nothing without it.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_Event down = MouseButton(true, 40, 50);
  SDL_Event key = Key(true, SDLK_UP);
  // SDL copies the event into its queue and returns 1 when it was added; 0 would mean that an
  // event filter dropped it.
  ASSERT_EQ(SDL_PushEvent(&down), 1);
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  Step();
  // SDLK_UP is lane 2, whose column centre is 2.5 * 135 = 337.5; the summary prints 337.
  EXPECT_EQ(inputtest::Summary(input(), true), "0:Began@40,50 100:Began@337,768");
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
