// Input hold: while a full-screen card is up, nothing reaches the game below it.
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/core/Engine.h"

namespace {

using inputtest::Key;
using inputtest::MouseButton;

class InputHoldTest : public inputtest::InputTest {
 protected:
  InputHoldTest() {
    back_ = eng().app().backPressed.Subscribe([this] { ++backs_; });
  }
  /// As the window's events come: through the pump's own handling (the back key).
  void Deliver(const SDL_Event& e) { pump().Deliver(e); }

  int backs_ = 0;
  engine::Connection back_;
};

TEST_F(InputHoldTest, HeldInputCancelsTouchesAndDropsEverythingUntilReleased) {
  Deliver(MouseButton(true, 100, 100));
  Step();
  ASSERT_EQ(inputtest::Summary(input()), "0:Began");

  input().SetInputHold(true);
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "0:Canceled") << "the touch down when the card came is cancelled";
  Deliver(MouseButton(false, 100, 100));
  Deliver(Key(true, SDLK_d));  // a lane key
  Deliver(Key(true, SDLK_ESCAPE));
  input().Inject(engine::InputAction::TouchDown(5, {10, 10}));
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "-");
  EXPECT_FALSE(input().GetKey(SDLK_d));
  EXPECT_EQ(backs_, 0) << "no back key behind the card";
  Deliver(Key(false, SDLK_d));
  Deliver(Key(false, SDLK_ESCAPE));

  input().SetInputHold(false);
  Step();
  Deliver(MouseButton(true, 50, 60));
  Deliver(Key(true, SDLK_ESCAPE));
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "0:Began") << "the next press works";
  EXPECT_EQ(backs_, 1);
}

TEST_F(InputHoldTest, ThePressThatClosesTheCardDoesNotReachTheScreen) {
  // The card reads the pump after the input system, and its close ends the hold at once.
  input().SetInputHold(true);
  Step();
  engine::Connection card = pump().onEvent.Subscribe([this](const SDL_Event& e) {
    if (e.type == SDL_MOUSEBUTTONDOWN) input().SetInputHold(false);
  });
  Deliver(MouseButton(true, 270, 480));
  Step();
  EXPECT_FALSE(input().inputHeld());
  EXPECT_EQ(inputtest::Summary(input()), "-");
  EXPECT_FALSE(input().GetMouseButton(0));
  Deliver(MouseButton(false, 270, 480));
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "-") << "its release is no tap either";
  card = {};
  Deliver(MouseButton(true, 270, 480));
  Step();
  EXPECT_EQ(inputtest::Summary(input()), "0:Began");
}

}  // namespace
