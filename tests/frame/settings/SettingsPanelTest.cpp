/*
 * Opens the real settings panel and works it through its named buttons, from the press down to the
 * stored option and back to the label or box. The tests step the engine after opening, before they
 * read what the panel shows. Options are held in memory, so a value stored before opening is what
 * the panel must come up with.
 */
#include "frame/settings/SettingsPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/settings/SettingController.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class SettingsPanelTest : public testsupport::EngineTest {
 protected:
  SettingsPanelTest() : install_(prefs_) {}

  // A missing name is reported as a failure, but a reference still has to be returned, so the
  // first button stands in. That needs a panel with at least one button.
  engine::ui::Button& ButtonNamed(SettingController& panel, const std::string& name) {
    for (auto* b : panel.gameObject().GetComponentsInChildren<engine::ui::Button>())
      if (b->gameObject().name() == name) return *b;
    ADD_FAILURE() << "no button " << name;
    return *panel.gameObject().GetComponentsInChildren<engine::ui::Button>().front();
  }

  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
};

TEST_F(SettingsPanelTest, OpensFilledAndClosesFromItsCloseButton) {
  auto& panel = OpenSettingsPanel(scene());
  // The reference must not be used once the panel is gone. The handle can be: it reads null when
  // its object has been destroyed.
  engine::Handle<SettingController> handle(&panel);
  Step();
  EXPECT_EQ(panel.txtDelayTime.get()->text(), "0ms");
  EXPECT_EQ(panel.txtGlimberPlayerSensitivity.get()->text(), "2.7");
  EXPECT_TRUE(panel.settingGunSFX.get()->isEnable);
  ButtonNamed(panel, "Close").Press();
  Step();
  EXPECT_EQ(handle.get(), nullptr) << "closing removes the overlay";
}

// Unlike a direct handler call, a press on a box changes both the stored option and the box's own
// look. The number buttons refresh their labels at once, with no step in between.
TEST_F(SettingsPanelTest, ButtonsReachTheHandlersAndTheBoxesFlipTheirLook) {
  auto& panel = OpenSettingsPanel(scene());
  Step();
  ButtonNamed(panel, "Music box").Press();
  EXPECT_FALSE(SettingController::isBgMusicOn());
  EXPECT_FALSE(panel.settingMusic.get()->isEnable);
  for (int i = 0; i < 3; ++i) ButtonNamed(panel, "Note delay plus").Press();
  EXPECT_EQ(panel.txtDelayTime.get()->text(), "150ms");
  ButtonNamed(panel, "Sensitivity minus").Press();
  EXPECT_EQ(panel.txtGlimberPlayerSensitivity.get()->text(), "2.6");
  ButtonNamed(panel, "Direction").Press();
  EXPECT_EQ(SettingController::CurrentNoteDirection(), 1);
  EXPECT_EQ(ButtonNamed(panel, "Direction").gameObject().GetComponentInChildren<engine::ui::Text>()->text(), "Reversed");
}

// Stored before the panel is built. The rating box stays ticked although the HUD is off, because
// the boxes show each option's own value.
TEST_F(SettingsPanelTest, ReopeningShowsWhatWasStored) {
  SettingController::setIsShowHUD(false);
  auto& panel = OpenSettingsPanel(scene());
  Step();
  EXPECT_FALSE(panel.settingShowHUD.get()->isEnable);
  EXPECT_TRUE(panel.settingShowRating.get()->isEnable);
}

}  // namespace
}  // namespace game
