// The settings panel's support button: shown only while the online services are on and a
// support screen is installed; pressing it opens that screen.
#include "frame/settings/CustomerSupportButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "frame/config/GameConfig.h"
#include "frame/settings/SettingController.h"
#include "frame/settings/SettingsPanel.h"
#include "frame/views/OnlineViews.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

// Works on two globals, the online switch and the support screen's open callback, and puts both
// into a known state again after each test.
class CustomerSupportButtonTest : public testsupport::EngineTest {
 protected:
  CustomerSupportButtonTest() : install_(prefs_), savedSwitch_(GameConfig::onlineServicesEnabled) {}
  // The tests store lambdas that hold a local counter by reference. Clearing the callback here,
  // which happens even after a failed ASSERT, keeps a later caller from reaching a counter that no
  // longer exists.
  ~CustomerSupportButtonTest() override {
    GameConfig::onlineServicesEnabled = savedSwitch_;
    SupportScreenView::open = nullptr;
  }

  // Passing true includes inactive objects, so a hidden button is found as well. Returns null when
  // the panel has no button of that name.
  engine::ui::Button* SupportButton(SettingController& panel) {
    for (auto* b : panel.gameObject().GetComponentsInChildren<engine::ui::Button>(true))
      if (b->gameObject().name() == "Support") return b;
    return nullptr;
  }

  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
  int savedSwitch_;
};

TEST_F(CustomerSupportButtonTest, ShownOnlyWithTheSwitchOnAndAScreenInstalled) {
  struct Case {
    const char* what;
    int onlineSwitch;
    bool installed;
    bool shown;
  };
  // The switch counts as on only above zero, so -1 hides the button just as 0 does.
  const Case cases[] = {
      {"on, installed", 1, true, true},
      {"off, installed", 0, true, false},
      {"on, no screen", 1, false, false},
      {"negative switch", -1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameConfig::onlineServicesEnabled = c.onlineSwitch;
    int opened = 0;
    // The std::function is spelled out because a bare lambda and nullptr have no common type for
    // the conditional.
    SupportScreenView::open = c.installed ? std::function<void()>([&] { ++opened; }) : nullptr;
    SettingController& panel = OpenSettingsPanel(scene());
    Step();
    engine::ui::Button* button = SupportButton(panel);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject().activeSelf(), c.shown);
    // Pressed even while hidden: the handler itself must then open nothing.
    button->Press();
    EXPECT_EQ(opened, c.shown ? 1 : 0);
    CloseSettingsPanel(panel);
    Step();
  }
}

// The button is already visible when the switch goes off, so the press has to read the switch
// again instead of relying on what was true when the panel opened.
TEST_F(CustomerSupportButtonTest, TheSwitchTurnedOffLaterOpensNothing) {
  GameConfig::onlineServicesEnabled = 1;
  int opened = 0;
  SupportScreenView::open = [&] { ++opened; };
  SettingController& panel = OpenSettingsPanel(scene());
  Step();
  GameConfig::onlineServicesEnabled = 0;
  SupportButton(panel)->Press();
  EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace game
