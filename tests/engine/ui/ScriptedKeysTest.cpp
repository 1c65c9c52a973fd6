// Injected and scripted keys get the same handling as typed ones: Escape is the back key, the
// window's listeners see them, a focused input field edits with them; and while a field takes
// the keys, bound lane keys make no lane touches.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScriptText.h"
#include "engine/ui/InputField.h"

namespace {

using engine::InputAction;

// Keys are fed through the event pump, by injection or from a script, and the tests step frames to
// see what the engine made of them. Two subscriptions made in the constructor count back presses
// and key-down events, so a key handled twice shows up as a count of 2. Input is taken up during a
// step, so checks on key state, field text or lane touches follow one.
class ScriptedKeysTest : public uitest::UiTest {
 public:
  ScriptedKeysTest() {
    back_ = eng().app().backPressed.Subscribe([this] { ++backs_; });
    keys_ = pump().onEvent.Subscribe([this](const SDL_Event& e) {
      if (e.type == SDL_KEYDOWN) ++keyDowns_;
    });
  }

  // Counts lane-key touches in whatever phase they are, so one that has just ended still counts
  // for that frame.
  int LaneKeyTouches() {
    int n = 0;
    for (const engine::Touch& t : input().touches()) n += t.source == engine::TouchSource::LaneKey;
    return n;
  }

  int backs_ = 0, keyDowns_ = 0;
  // Declared after the counters, so destroyed before them; the callbacks write to those counters
  // through this.
  engine::Connection back_, keys_;
};

TEST_F(ScriptedKeysTest, EscapeFromEveryInputSourceIsTheBackKeyOnce) {
  struct Row {
    const char* source;
    std::function<void(ScriptedKeysTest&)> press;
  };
  const Row rows[] = {
      {"window", [](ScriptedKeysTest& t) {
         SDL_Event e{};
         e.type = SDL_KEYDOWN;
         e.key.keysym.sym = SDLK_ESCAPE;
         t.pump().Deliver(e);
       }},
      {"injected", [](ScriptedKeysTest& t) { t.input().Inject(InputAction::KeyDown(SDLK_ESCAPE)); }},
      {"script", [](ScriptedKeysTest& t) { t.input().Play(engine::ParseInputScript("0 key_down Escape\n")); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.source);
    backs_ = keyDowns_ = 0;
    r.press(*this);
    Step();
    EXPECT_EQ(backs_, 1);
    EXPECT_EQ(keyDowns_, 1) << "the listeners see one key press";
    EXPECT_TRUE(input().GetKeyDown(SDLK_ESCAPE));
    Step();
    EXPECT_FALSE(input().GetKeyDown(SDLK_ESCAPE)) << "pressed once, not again through the echo";
    // The rows share one input system, so Escape must be up again before the next row presses it.
    input().Inject(InputAction::KeyUp(SDLK_ESCAPE));
    Step(2);
    EXPECT_EQ(backs_, 1);
    EXPECT_FALSE(input().GetKey(SDLK_ESCAPE));
  }
}

TEST_F(ScriptedKeysTest, ScriptedKeysEditAFocusedFieldAndLaneKeysStayText) {
  engine::ui::InputField& field = engine::ui::CreateInputField(root(), "Name", "name");
  engine::ui::RectOf(field.gameObject()).Place({0.5f, 0.5f}, {300, 60});
  field.SetText("abc");
  Tap(1, Screen({0, 0}));
  ASSERT_TRUE(field.isFocused());
  input().Play(engine::ParseInputScript(
      "0 key_down Backspace\n1 key_up Backspace\n"
      "2 key_down D\n"  // a lane key: text for the field, no lane touch
      "4 key_up D\n"
      "5 key_down Return\n6 key_up Return\n"
      "8 key_down F\n"));
  // The script's numbers are frames from 0, so 1, 3, 7 and 9 steps in total land just after
  // Backspace, D down, Return up and F down.
  Step(1);
  EXPECT_EQ(field.text(), "ab");
  Step(2);
  EXPECT_TRUE(input().GetKey(SDLK_d));
  EXPECT_EQ(LaneKeyTouches(), 0);
  EXPECT_FALSE(input().laneKeysActive());
  Step(4);
  EXPECT_FALSE(field.isFocused()) << "scripted Return ends the edit";
  EXPECT_TRUE(input().laneKeysActive());
  Step(2);
  EXPECT_EQ(LaneKeyTouches(), 1) << "with the edit over, F taps its lane";
}

TEST_F(ScriptedKeysTest, FocusEndsHeldLaneKeyTouches) {
  engine::ui::InputField& field = engine::ui::CreateInputField(root(), "Name", "name");
  input().Inject(InputAction::KeyDown(SDLK_k));
  Step();
  ASSERT_EQ(LaneKeyTouches(), 1);
  field.ActivateInputField();
  Step();
  // The touch is not dropped at once: it stays one frame as Ended, then goes.
  ASSERT_EQ(LaneKeyTouches(), 1);
  EXPECT_EQ(input().touches()[0].phase, engine::TouchPhase::Ended);
  Step();
  EXPECT_EQ(LaneKeyTouches(), 0);
  // K is still held here, and no step is needed before lane keys count as active again.
  field.DeactivateInputField();
  EXPECT_TRUE(input().laneKeysActive());
}

}  // namespace
