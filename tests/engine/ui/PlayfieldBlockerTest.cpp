// Touches that begin on the interface never reach the 2D boxes behind it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Listeners2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::InputAction;
using engine::Vec2;

class Pad : public engine::Component, public engine::TouchListener2D {
 public:
  void OnTouchDown(const engine::Touch& t) override { downs.push_back(t.fingerId); }
  void OnTouchUp(const engine::Touch&) override {}
  std::vector<int> downs;
};

class PlayfieldBlockerTest : public testsupport::EngineTest {
 public:
  PlayfieldBlockerTest() : input_(eng(), nullptr), physics_(eng(), &input_) {
    // 100 pixels a unit, the screen's top-left corner at world (0, 0).
    physics_.SetScreenRay([](Vec2 p) { return engine::Ray3D{{p.x / 100, -p.y / 100, -10}, {0, 0, 1}}; });
    ui_.emplace(eng(), &input_, nullptr, nullptr);
    ui_->SetScreenSizeOverride(Vec2{540, 960});
    // A wide pad across the top of the playfield: world x 0..4, y 0..-2 (pixels 0..400, 0..200).
    engine::GameObject& o = scene().Create("Pad");
    o.transform().SetPosition({2, -1, 0});
    o.AddComponent<engine::BoxCollider2D>().size = {4, 2};
    pad_ = &o.AddComponent<Pad>();
    // A pause button over the pad's left half (pixels 0..200, 0..200).
    auto& canvas = engine::CreateObject("Canvas").AddComponent<engine::ui::Canvas>();
    engine::ui::Button& b = engine::ui::CreateButton(canvas.gameObject(), "Pause", "II");
    engine::ui::RectOf(b.gameObject()).Place({0, 1}, {200, 200}, {0, 0}, {0, 1});
    b.onClick.AddListener([this] { ++pauses_; });
  }
  void Tap(int finger, Vec2 p) {
    input_.Inject(InputAction::TouchDown(finger, p));
    Step();
    input_.Inject(InputAction::TouchUp(finger));
    Step(2);
  }

  engine::InputSystem input_;
  engine::Physics2DWorld physics_;
  std::optional<engine::ui::UiSystem> ui_;
  Pad* pad_ = nullptr;
  int pauses_ = 0;
};

TEST_F(PlayfieldBlockerTest, UiTakesTheTouchAndThePadGetsTheRest) {
  Tap(1, {100, 100});  // on the button
  EXPECT_EQ(pauses_, 1);
  EXPECT_TRUE(pad_->downs.empty());
  Tap(2, {300, 100});  // the pad's uncovered half
  EXPECT_EQ(pad_->downs, std::vector<int>{2});
  // Without the UI system, the box behind gets every touch again.
  ui_.reset();
  Tap(3, {100, 100});
  EXPECT_EQ(pad_->downs, (std::vector<int>{2, 3}));
}

TEST_F(PlayfieldBlockerTest, HiddenOrNonBlockingUiLetsTouchesThrough) {
  engine::GameObject* pause = scene().Find("Canvas")->Find("Pause");
  ASSERT_NE(pause, nullptr);
  pause->AddComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
  Tap(1, {100, 100});
  EXPECT_EQ(pad_->downs, std::vector<int>{1});
  EXPECT_EQ(pauses_, 0);
  pause->GetComponent<engine::ui::CanvasGroup>()->blocksRaycasts = true;
  pause->SetActive(false);
  Tap(2, {100, 100});
  EXPECT_EQ(pad_->downs, (std::vector<int>{1, 2}));
}

}  // namespace
