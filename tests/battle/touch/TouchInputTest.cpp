// Desktop input for the touch step: lane keys land exactly on their lane at the line under a
// zoomed, shaken camera; the mouse's finger is left to the mouse path; bad points drop out.
#include <gtest/gtest.h>

#include "battle/input/TouchInput.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/InputField.h"
#include "support/EngineFixture.h"

namespace {

using engine::InputAction;
using engine::TouchPhase;

// Drives the input system with injected keys, fingers and mouse presses, then checks the
// world-space touches the battle step would receive. Inject supplies an action, Step lets the
// input system process it, and Collect converts the current touches using the camera and lane line
// as they are at that moment. The camera can therefore change between Step and Collect, and
// several tests rely on that. The input system and the collector share the same anchors and line
// height, so both agree on where a lane is.
class TouchInputTest : public testsupport::EngineTest {
 protected:
  TouchInputTest() : input_(eng(), nullptr) {
    auto& o = scene().Create("Main Camera");
    o.tag = "MainCamera";
    o.transform().SetLocalPosition({0, 0, -10});
    camera = &o.AddComponent<engine::Camera>();
    camera->orthographicSize = 6.4f;
    camera->SetOutputSize(540, 960);
    // Both lambdas read the fixture's members when called rather than copying them now, so zoom,
    // shake or a replaced camera is seen by later lane key presses.
    input_.SetLanePositionProvider(game::LaneKeyPositions([this] { return camera; },
                                                          [this] { return game::LaneLine{anchors, kLine}; }));
  }
  std::vector<game::StepTouch> Collect() {
    std::vector<game::StepTouch> out;
    game::CollectStepTouches(input_, *camera, {anchors, kLine}, out);
    return out;
  }

  static constexpr float kLine = -4.0f;
  // The index is the lane number, so the lane columns in the tests index straight into this list.
  const std::vector<float> anchors{-1.5f, -0.5f, 0.5f, 1.5f};
  engine::InputSystem input_;
  engine::Camera* camera = nullptr;
};

// The positions are compared exactly, not within a tolerance, so a lane key's world point has to
// be the anchor and line height themselves. Two keys, K and the right arrow, share lane 3.
TEST_F(TouchInputTest, LaneKeyTouchesItsLaneAtTheLineThroughDownHeldAndUp) {
  const struct { SDL_Keycode key; int lane; } keys[] = {{SDLK_d, 0}, {SDLK_f, 1}, {SDLK_j, 2}, {SDLK_k, 3}, {SDLK_RIGHT, 3}};
  for (const auto& k : keys) {
    // Zoomed in and shaken sideways, and changed again between the input and the step.
    camera->orthographicSize = 4.0f;
    camera->transform().SetLocalPosition({0.3f, -0.2f, -10});
    input_.Inject(InputAction::KeyDown(k.key));
    Step();
    // The key was processed under the earlier view. If its screen position were simply converted
    // back through this one, the touch would land beside the lane.
    camera->orthographicSize = 3.6f;
    camera->transform().SetLocalPosition({-0.25f, 0.1f, -10});
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Ended}) {
      // Began needs no step here because the one before the loop produced it; the other phases
      // each take one more.
      if (phase == TouchPhase::Ended) {
        input_.Inject(InputAction::KeyUp(k.key));
        Step();
      } else if (phase == TouchPhase::Stationary) {
        Step();
      }
      const auto touches = Collect();
      ASSERT_EQ(touches.size(), 1u) << k.lane;
      EXPECT_EQ(touches[0].phase, phase) << k.lane;
      EXPECT_EQ(touches[0].world.x, anchors[static_cast<std::size_t>(k.lane)]) << "lane " << k.lane;
      EXPECT_EQ(touches[0].world.y, kLine);
    }
    // An ended touch lasts for one step. Without this extra step it would still be collected along
    // with the next key's touch.
    Step();
    EXPECT_TRUE(Collect().empty());
  }
}

// Focus affects both new and held keys: D pressed during the edit makes no touch, and F, already
// down, loses the one it had.
TEST_F(TouchInputTest, LaneKeysTapNoLaneWhileAnInputFieldTakesTheKeys) {
  auto& canvas = scene().Create("Canvas");
  engine::ui::MakeCanvas(canvas);
  engine::ui::InputField& field = engine::ui::CreateInputField(canvas, "Field", "type");
  input_.Inject(InputAction::KeyDown(SDLK_f));  // held before the field takes the keys
  Step();
  ASSERT_EQ(Collect().size(), 1u);
  field.ActivateInputField();
  ASSERT_TRUE(field.isFocused());
  input_.Inject(InputAction::KeyDown(SDLK_d));
  Step();
  EXPECT_TRUE(Collect().empty()) << "typing 'd' is text, not a tap on lane 0";
  EXPECT_FALSE(input_.laneKeysActive());
  for (const engine::Touch& t : input_.touches())
    EXPECT_FALSE(t.source == engine::TouchSource::LaneKey && t.down()) << "held keys let go of their lanes too";
  // Both keys are released while the field still has focus, so J is the only key down when lane
  // taps resume.
  input_.Inject(InputAction::KeyUp(SDLK_d));
  input_.Inject(InputAction::KeyUp(SDLK_f));
  Step();
  field.DeactivateInputField();
  input_.Inject(InputAction::KeyDown(SDLK_j));
  Step();
  const auto touches = Collect();
  ASSERT_EQ(touches.size(), 1u) << "the keys tap lanes again once the edit ends";
  EXPECT_EQ(touches[0].world.x, anchors[2]);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
}

// Checks the screen position stored on the touch itself, by converting it back through the
// unchanged camera. That round trip costs some float precision, hence the tolerance instead of
// exact equality.
TEST_F(TouchInputTest, InputSystemPlacesKeyTouchesOnTheLaneThroughTheCamera) {
  camera->orthographicSize = 4.0f;
  camera->transform().SetLocalPosition({0.3f, -0.2f, -10});
  input_.Inject(InputAction::KeyDown(SDLK_f));
  Step();
  const engine::Touch* key = nullptr;
  for (const auto& t : input_.touches())
    if (t.source == engine::TouchSource::LaneKey) key = &t;
  ASSERT_NE(key, nullptr);
  const engine::Vec3 w = camera->ScreenToWorldPoint({key->position.x, key->position.y, 0});
  EXPECT_NEAR(w.x, -0.5f, 1e-4f);
  EXPECT_NEAR(w.y, kLine, 1e-4f);
  ASSERT_EQ(Collect().size(), 1u) << "the key is one touch, not two";
}

// Mouse and finger go down in the same step, yet the collector returns just the finger. The mouse
// press is still reported, through ReadMouseStep.
TEST_F(TouchInputTest, MouseFingerIsLeftToTheMousePath) {
  input_.Inject(InputAction::MouseDown({270, 900}));
  input_.Inject(InputAction::TouchDown(3, {100, 800}));
  Step();
  const auto touches = Collect();
  ASSERT_EQ(touches.size(), 1u) << "the finger, not the mouse's finger 0";
  const engine::Vec3 w = camera->ScreenToWorldPoint({100, 800, 0});
  EXPECT_FLOAT_EQ(touches[0].world.x, w.x);
  const game::MouseStep m = game::ReadMouseStep(input_, *camera);
  EXPECT_TRUE(m.pressed);
  EXPECT_TRUE(m.valid);
  EXPECT_NEAR(m.world.y, camera->ScreenToWorldPoint({270, 900, 0}).y, 1e-5f);
}

// The output is 540 by 960, so x = -20 and y = 1200 each fall outside it on one axis, which is
// enough to drop the touch.
TEST_F(TouchInputTest, TouchesOffScreenOrThroughABrokenCameraAreLeftOut) {
  input_.Inject(InputAction::TouchDown(3, {-20, 800}));
  input_.Inject(InputAction::TouchDown(4, {100, 1200}));
  Step();
  EXPECT_TRUE(Collect().empty());
  // Lifting the two outside fingers leaves finger 5 as the only one still down.
  input_.Inject(InputAction::TouchUp(3));
  input_.Inject(InputAction::TouchUp(4));
  input_.Inject(InputAction::TouchDown(5, {100, 800}));
  Step();
  // Shows the touch is collected while the camera works. No step follows, so the empty result
  // below comes from the viewport alone.
  ASSERT_EQ(Collect().size(), 1u);
  camera->rect.x = std::nanf("");  // a broken viewport: every point turns non-finite
  EXPECT_TRUE(Collect().empty());
  // The mouse path still returns a result for an unusable point, with valid set to false, so
  // callers must test that flag before using world.
  EXPECT_FALSE(game::ReadMouseStep(input_, *camera).valid);
}

}  // namespace
