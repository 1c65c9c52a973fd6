// The tappable sprite through injected touches, the main camera and the 2D boxes.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "frame/settings/SettingOptions.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/effects/OnTapSprite.h"
#include "frame/views/BattleView.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace game {

// The battle's controller lives in a later layer; here a component that records what the
// frame asks of it stands for it.
class GameController : public engine::Component, public BattleView {
 public:
  // Stores the direction together with the object's name, so one vector comparison checks the
  // calls, their order and their target.
  void PushObjectPreventTouchDown(engine::GameObject& o) override { pushes.push_back("down " + o.name()); }
  void PushObjectPreventTouchUp(engine::GameObject& o) override { pushes.push_back("up " + o.name()); }
  void DebugSwapCharacter() override {}
  std::vector<std::string> pushes;
};

namespace {

// Stands in as the sprite's message target, keeping the message names in order of arrival and
// whether the latest one carried the sprite as its argument.
class MessageLog final : public engine::Component {
 public:
  bool OnMessage(std::string_view message, const std::any& arg) override {
    // Builds an owned string, since a string_view does not keep the sender's text alive.
    messages.emplace_back(message);
    // any_cast needs the exact stored type: an argument holding anything but an OnTapSprite
    // pointer throws instead of giving null.
    fromSprite = std::any_cast<OnTapSprite*>(arg) != nullptr;
    return true;
  }
  std::vector<std::string> messages;
  bool fromSprite = false;
};

class TapSpriteTest : public testsupport::EngineTest {
 protected:
  // Builds a scene with a main camera, a sprite with a box and a message listener, but no battle.
  // The members are initialised in the order they are declared, so the input system exists before
  // the physics world receives its address.
  TapSpriteTest() : install_(prefs_), device_(haptics_), input_(eng(), nullptr), physics_(eng(), &input_) {
    auto& cam = scene().Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    auto& go = scene().Create("Button sprite");
    go.AddComponent<engine::BoxCollider2D>();  // 1 x 1 at the centre: pixels 222..318, 432..528
    sprite = &go.AddComponent<OnTapSprite>();
    messages = &scene().Create("Listener").AddComponent<MessageLog>();
    sprite->messageObject = &messages->gameObject();
    taps = sprite->onTap.Subscribe([this] { ++down; });
    ups = sprite->onTapUp.Subscribe([this] { ++up; });
    // One frame passes before any touch, so the new components have started.
    Step();
  }

  // Called only by tests that need a controller. Without it the sprite finds no battle to block
  // touches in, and pushes() gives an empty list.
  void WithBattle() {
    auto& gs = scene().Create("GameStatic").AddComponent<GameStatic>();
    battle = &scene().Create("GameController").AddComponent<GameController>();
    gs.gameController = battle;
  }
  std::vector<std::string> pushes() const { return battle ? battle->pushes : std::vector<std::string>{}; }
  // An injected touch takes effect in a frame, so each action is followed by one step and can be
  // checked straight after.
  void Touch(const engine::InputAction& a) {
    input_.Inject(a);
    Step();
  }

  // The box is 96 pixels wide around 270, 480, so kOn hits its centre, while kOff at 40, 40 lies
  // well outside the 222..318 span.
  static constexpr engine::Vec2 kOn{270, 480};
  static constexpr engine::Vec2 kOff{40, 40};
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
  platform::DeviceRecorder haptics_;
  platform::DeviceInstallation device_;
  engine::InputSystem input_;
  engine::Physics2DWorld physics_;
  OnTapSprite* sprite = nullptr;
  MessageLog* messages = nullptr;
  GameController* battle = nullptr;
  engine::Connection taps, ups;
  int down = 0, up = 0;
};

TEST_F(TapSpriteTest, HoldingThreeFramesThenLiftingTapsOnceAndReleasesOnce) {
  WithBattle();
  Step();
  Touch(engine::InputAction::TouchDown(1, kOn));
  EXPECT_EQ(down, 1);
  EXPECT_EQ(pushes(), std::vector<std::string>{"down Button sprite"}) << "the press is blocked for the notes behind";
  // Three more frames with the finger still down must not count as new presses.
  Step(3);
  EXPECT_EQ(down, 1);
  EXPECT_EQ(up, 0) << "held: not released";
  EXPECT_TRUE(sprite->pressed());
  Touch(engine::InputAction::TouchUp(1));
  Step(2);
  EXPECT_EQ(down, 1);
  EXPECT_EQ(up, 1);
  EXPECT_EQ(pushes(), (std::vector<std::string>{"down Button sprite", "up Button sprite"}))
      << "and so is its lift";
  EXPECT_EQ(messages->messages, (std::vector<std::string>{"OnTapSpriteDown", "OnTapSpriteUp"}));
  EXPECT_TRUE(messages->fromSprite);
  EXPECT_EQ(haptics_.hapticLog, std::vector<platform::HapticKind>{platform::HapticKind::Medium});
}

TEST_F(TapSpriteTest, ReleaseComesWhenThePressingTouchEndsIsCancelledOrLeaves) {
  // Three different ways for a press to end; each must give exactly one release.
  struct Case {
    const char* name;
    engine::InputAction release;
  } cases[] = {{"ended", engine::InputAction::TouchUp(1)},
               {"cancelled", engine::InputAction::TouchCancel(1)},
               {"slid off", engine::InputAction::TouchMove(1, kOff)}};
  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Touch(engine::InputAction::TouchDown(1, kOn));
    ++expected;
    Step();
    Touch(c.release);
    Step();
    EXPECT_EQ(down, expected);
    EXPECT_EQ(up, expected);
    EXPECT_FALSE(sprite->pressed());
    // After "ended" and "cancelled" the touch is already over, so this lift is a stray one. After
    // "slid off" it is the real lift, which comes after the release was already given. It also
    // frees finger 1 for the next pass.
    Touch(engine::InputAction::TouchUp(1));
    Step();
    EXPECT_EQ(up, expected) << "one release per press";
  }
}

TEST_F(TapSpriteTest, PressingOffTheSpriteAndSlidingOntoItDoesNothing) {
  // The finger lands outside and only then moves over the box, so only a touch that begins on the
  // sprite may press it.
  Touch(engine::InputAction::TouchDown(1, kOff));
  Touch(engine::InputAction::TouchMove(1, kOn));
  Step(2);
  Touch(engine::InputAction::TouchUp(1));
  Step();
  EXPECT_EQ(down, 0);
  EXPECT_EQ(up, 0);
  EXPECT_TRUE(messages->messages.empty());
}

TEST_F(TapSpriteTest, NoBlockWithoutABattleOrWhenTheSwitchIsOffAndNoHapticWhenVibrationIsOff) {
  SettingOptions::setIsVibration(false);
  Touch(engine::InputAction::TouchDown(1, kOn));
  EXPECT_EQ(down, 1);
  EXPECT_TRUE(pushes().empty()) << "no battle controller";
  Touch(engine::InputAction::TouchUp(1));
  Step();
  // The battle is added before the second press, so the empty list there is due to the switch and
  // not to a missing controller.
  WithBattle();
  sprite->isPreventTouchNoteBehide = false;
  Touch(engine::InputAction::TouchDown(2, kOn));
  EXPECT_EQ(down, 2);
  EXPECT_TRUE(pushes().empty()) << "switched off";
  Touch(engine::InputAction::TouchUp(2));
  Step();
  EXPECT_EQ(up, 2);
  EXPECT_TRUE(haptics_.hapticLog.empty());
}

TEST_F(TapSpriteTest, DisablingAPressedSpriteReleasesItAndBlocksTheLift) {
  WithBattle();
  Touch(engine::InputAction::TouchDown(1, kOn));
  ASSERT_EQ(pushes().size(), 1u);
  // No frame is stepped after this, so the release and the block on the lift must both happen
  // inside the call.
  sprite->SetEnabled(false);
  EXPECT_EQ(up, 1);
  EXPECT_EQ(pushes(), (std::vector<std::string>{"down Button sprite", "up Button sprite"}));
}

TEST_F(TapSpriteTest, TheSpriteRunsBeforeTheBattlesController) {
  // The negative order puts the sprite ahead of components at order 0.
  EXPECT_LT(sprite->updateOrder(), 0) << "blockers are pushed before the battle handles the touches";
  EXPECT_EQ(sprite->updateOrder(), BattleView::kTouchBlockerOrder);
}

}  // namespace
}  // namespace game
