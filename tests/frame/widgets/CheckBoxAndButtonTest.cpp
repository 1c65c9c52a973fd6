/*
 * Checks a two-state box, the haptic added to a button and a pair of lists shown in turn. A box
 * keeps one animated look for each state: setting the state directly jumps to the last frame,
 * while toggling plays the animation unless the clock is stopped. The button and group tests run
 * on installed prefs and a device recorder, so a vibration is read from a log. Components are
 * added first and then given a frame to start before they are used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/settings/SettingOptions.h"
#include "frame/widgets/ButtonController.h"
#include "frame/widgets/CheckBoxAnimation.h"
#include "frame/widgets/ObjectDisplayController.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class CheckBoxTest : public testsupport::EngineTest {
 protected:
  // Builds one look with four frames that plays once, so its last frame is index 3, the number the
  // tests compare with. The sprites are blank, as only the frame index matters.
  ImageAnimate& Look(const char* name, engine::GameObject& parent) {
    auto& o = scene().Create(name, &parent);
    o.AddComponent<engine::ui::Image>();  // the look's frames go to it
    auto& anim = o.AddComponent<ImageAnimate>();
    anim.isLoop = false;
    for (int i = 0; i < 4; ++i) anim.spriteList.push_back(std::make_shared<engine::Sprite>());
    return anim;
  }

  // Either look can be left out to test a half-configured box. The handles are set before the
  // frame, so they are in place when the components start.
  CheckBoxAnimation& Make(bool withEnable = true, bool withDisable = true) {
    auto& root = scene().Create("box");
    auto& box = root.AddComponent<CheckBoxAnimation>();
    if (withEnable) box.enable = &Look("on", root);
    if (withDisable) box.disable = &Look("off", root);
    Step();
    return box;
  }
};

TEST_F(CheckBoxTest, InitShowsTheLookOnItsLastFrameWithoutAnimation) {
  auto& box = Make();
  box.Init(false);
  EXPECT_FALSE(box.isEnable);
  EXPECT_TRUE(box.disable.get()->gameObject().activeSelf());
  EXPECT_FALSE(box.enable.get()->gameObject().activeSelf());
  EXPECT_EQ(box.disable.get()->frame(), 3);
  EXPECT_FALSE(box.disable.get()->playing());
  box.Init(true);
  EXPECT_TRUE(box.enable.get()->gameObject().activeSelf());
  EXPECT_EQ(box.enable.get()->frame(), 3);
  // Rewinding the hidden look means its next animation starts from the beginning and not from
  // frame 3.
  EXPECT_EQ(box.disable.get()->frame(), 0) << "the hidden look goes back to its first frame";
}

TEST_F(CheckBoxTest, ToggleAnimatesWhileTheClockRunsAndNotWhilePaused) {
  auto& box = Make();
  box.Init(true);
  box.Toggle();
  EXPECT_FALSE(box.isEnable);
  EXPECT_TRUE(box.disable.get()->playing());
  EXPECT_EQ(box.disable.get()->frame(), 0);
  // Thirty frames are enough for the four sprites. Since the look does not loop, it rests on the
  // last one instead of going back to 0.
  Step(30);
  EXPECT_EQ(box.disable.get()->frame(), 3);
  EXPECT_FALSE(box.disable.get()->playing()) << "plays once";

  // With the clock stopped an animation would never advance, so a toggle has to jump to the final
  // frame at once, as on a paused screen.
  engine::GameTime().timeScale = 0;
  box.Toggle();
  EXPECT_TRUE(box.isEnable);
  EXPECT_FALSE(box.enable.get()->playing());
  EXPECT_EQ(box.enable.get()->frame(), 3);
  EXPECT_TRUE(box.enable.get()->gameObject().activeSelf());
  EXPECT_FALSE(box.disable.get()->gameObject().activeSelf());
  // Restores the clock's normal speed after the paused part.
  engine::GameTime().timeScale = 1;
}

TEST_F(CheckBoxTest, AMissingLookShowsTheOtherOne) {
  auto& box = Make(true, false);
  box.Init(false);
  EXPECT_TRUE(box.enable.get()->gameObject().activeSelf());
  // The state is now on, and the only look there is stays visible: it stood in for the missing one
  // before and is the right one now.
  box.Toggle();
  EXPECT_TRUE(box.enable.get()->gameObject().activeSelf());
  auto& none = Make(false, false);
  none.Init(true);
  none.Toggle();  // nothing to draw: no crash
  // The state still flips, from true to false, though there is no look to show it.
  EXPECT_FALSE(none.isEnable);
}

// Fixture for the button and the group. Each installation is declared after the store or recorder
// it refers to, so it is destroyed before it.
class ButtonAndGroupTest : public testsupport::EngineTest {
 protected:
  ButtonAndGroupTest() : prefs_(store_), device_(recorder_) {}
  platform::MemoryPreferences store_;
  platform::PrefsInstallation prefs_;
  platform::DeviceRecorder recorder_;
  platform::DeviceInstallation device_;
};

TEST_F(ButtonAndGroupTest, ClickAddsAMediumHapticOnlyWhileVibrationIsOn) {
  auto& o = scene().Create("button");
  auto& button = o.AddComponent<engine::ui::Button>();
  int own = 0;
  button.onClick.AddListener([&] { ++own; });
  o.AddComponent<ButtonController>();
  // Lets ButtonController start and add its own listener. A press before this frame would not be
  // sure to reach it.
  Step();
  button.Press();
  EXPECT_EQ(own, 1) << "the button's own listener stays";
  EXPECT_EQ(recorder_.hapticLog, std::vector<platform::HapticKind>{platform::HapticKind::Medium});
  // Changed after the controller has started, so the setting must be read at each press and not
  // once at start. The log then stays at one entry.
  SettingOptions::setIsVibration(false);
  button.Press();
  EXPECT_EQ(recorder_.hapticLog.size(), 1u);
}

TEST_F(ButtonAndGroupTest, ObjectDisplayControllerSwapsTheTwoLists) {
  auto& root = scene().Create("group");
  auto& group = root.AddComponent<ObjectDisplayController>();
  auto& a = scene().Create("a");
  auto& b = scene().Create("b");
  // This list follows the group: shown by Show and hidden by Hide. The other list does the
  // opposite, and the group's own object goes with the first.
  group.listObjectsEnable = {&a};
  group.listObjectsDisable = {&b};
  group.Hide();
  EXPECT_FALSE(root.activeSelf());
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  group.Show();
  EXPECT_TRUE(root.activeSelf());
  EXPECT_TRUE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
}

}  // namespace
}  // namespace game
