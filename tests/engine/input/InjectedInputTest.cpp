// Injected actions and scripts give the same phases as the window's events.
#include <gtest/gtest.h>

#include "InputTestSupport.h"

namespace {

using engine::InputAction;
using inputtest::Key;
using inputtest::MouseButton;
using inputtest::MouseMotion;

// Plays input scripts on the shared headless engine and records the touches frame by frame, so
// that a script can be compared with real events or with a literal list.
class InjectedInputTest : public inputtest::InputTest {
 public:
  // Play comes before the first Step, so entry i of the result shows the touches after the
  // script's frame i. Positions are always included, so a result compared with Run needs Run's
  // withPosition set to true.
  std::vector<std::string> RunScript(engine::InputScript script, int frames) {
    input().Play(std::move(script));
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      Step();
      seen.push_back(inputtest::Summary(input(), true));
    }
    return seen;
  }
};

TEST_F(InjectedInputTest, ScriptedMouseAndKeysMatchTheSameSdlEvents) {
  // The index of each inner list is the frame number used in the script below; an empty list is a
  // frame in which nothing arrives.
  const std::vector<std::vector<SDL_Event>> real = {
      {MouseButton(true, 50, 60), Key(true, SDLK_k)},
      {},
      {MouseMotion(70, 60), Key(true, SDLK_d)},
      {MouseButton(false, 70, 60), Key(false, SDLK_k)},
      {Key(false, SDLK_d)},
      {},
  };
  // Both runs share one input system. The last event comes in frame 4, so the empty frame 5 lets
  // the ended touches go before the script starts.
  const std::vector<std::string> fromEvents = Run(real, true);
  // MouseUp takes no position: the touch has to end where the move left it, at 70,60, as the real
  // release does.
  const engine::InputScript script = {
      {0, InputAction::MouseDown({50, 60})}, {0, InputAction::KeyDown(SDLK_k)},
      {2, InputAction::MouseMove({70, 60})}, {2, InputAction::KeyDown(SDLK_d)},
      {3, InputAction::MouseUp()},           {3, InputAction::KeyUp(SDLK_k)},
      {4, InputAction::KeyUp(SDLK_d)},
  };
  EXPECT_EQ(RunScript(script, 6), fromEvents);
  // Pinning one frame to literal values keeps the comparison above from passing when both runs are
  // equally wrong.
  EXPECT_EQ(fromEvents.front(), "0:Began@50,60 100:Began@472,768");
}

TEST_F(InjectedInputTest, SeveralInjectedFingersAtOnce) {
  const engine::InputScript script = {
      {0, InputAction::TouchDown(1, {10, 10})},
      {0, InputAction::TouchDown(2, {20, 20})},
      {1, InputAction::TouchMove(2, {25, 20})},
      {2, InputAction::TouchDown(3, {30, 30})},
      {2, InputAction::TouchUp(1)},
      {3, InputAction::TouchCancel(2)},
      {3, InputAction::TouchUp(3)},
  };
  EXPECT_EQ(RunScript(script, 5), (std::vector<std::string>{
                                      "1:Began@10,10 2:Began@20,20",
                                      "1:Stationary@10,10 2:Moved@25,20",
                                      "1:Ended@10,10 2:Stationary@25,20 3:Began@30,30",
                                      "2:Canceled@25,20 3:Ended@30,30",
                                      "-",
                                  }));
  EXPECT_FALSE(input().scriptRunning());
}

TEST_F(InjectedInputTest, InjectedTapInOneFrameStillBeginsFirst) {
  // All four actions are queued before one Step, yet they spread over three frames: down and move
  // in the first, up in the second, the new down in the third.
  input().Inject(InputAction::TouchDown(4, {1, 1}));
  input().Inject(InputAction::TouchMove(4, {2, 2}));
  input().Inject(InputAction::TouchUp(4));
  input().Inject(InputAction::TouchDown(4, {9, 9}));  // the same finger again, at once
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    Step();
    seen.push_back(inputtest::Summary(input(), true));
  }
  // A move in the Began frame moves the touch but leaves it Began.
  EXPECT_EQ(seen, (std::vector<std::string>{"4:Began@2,2", "4:Ended@2,2", "4:Began@9,9", "4:Stationary@9,9"}));
}

TEST_F(InjectedInputTest, ScriptFramesCountFromPlayAndUnsortedStepsAreOrdered) {
  // Frames run before Play must not count: the key still goes down in the first frame after it.
  Step(5);
  const engine::InputScript script = {
      {2, InputAction::KeyUp(SDLK_j)},
      {0, InputAction::KeyDown(SDLK_j)},
  };
  EXPECT_EQ(RunScript(script, 4), (std::vector<std::string>{"100:Began@337,768", "100:Stationary@337,768",
                                                            "100:Ended@337,768", "-"}));
}

TEST_F(InjectedInputTest, ScriptedFocusLossCancels) {
  const engine::InputScript script = {
      {0, InputAction::TouchDown(1, {10, 10})},
      {1, InputAction::FocusLost()},
  };
  EXPECT_EQ(RunScript(script, 3), (std::vector<std::string>{"1:Began@10,10", "1:Canceled@10,10", "-"}));
}

TEST_F(InjectedInputTest, InputReadyFiresAfterTouchesAreFinal) {
  std::vector<std::string> seen;
  // The summary is taken inside the callback, so a signal raised before the phases are updated
  // would record the wrong ones. Two entries for two steps also show that it fires once a frame.
  auto c = input().inputReady.Subscribe([&] { seen.push_back(inputtest::Summary(input())); });
  input().Inject(InputAction::MouseDown({3, 3}));
  Step(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"0:Began", "0:Stationary"}));
}

}  // namespace
