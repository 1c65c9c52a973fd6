// What progression adds to mode select: the trophy button in the header, which opens the
// achievement screen (reported as the "Achievement" screen), its close button, and mode
// select closing it when a sub-screen opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "progression/screens/AchievementScreensFixture.h"
#include "progression/screens/achievements/AchievementCenterController.h"

namespace screenstest {
namespace {

// Opens mode select with an analytics recorder installed, then presses buttons by name.
class ModeSelectPartsTest : public AchievementScreensTest {
 protected:
  // Members are initialised before this body runs, so the recorder is already installed when the
  // scene opens.
  ModeSelectPartsTest() { Open(scenes::SCENE_MODE_SELECT); }

  // Accepts the holder itself or a button below it, and invokes onClick directly without
  // simulating a pointer. If several buttons share the name, the last one found is pressed.
  void Click(engine::GameObject& holder, std::string_view name) {
    engine::GameObject* go = holder.name() == name ? &holder : nullptr;
    for (auto* b : holder.GetComponentsInChildren<engine::ui::Button>())
      if (b->gameObject().name() == name) go = &b->gameObject();
    ASSERT_NE(go, nullptr) << name;
    go->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }
  bool Sent(const std::string& id) const {
    const auto ids = analytics.designIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

  platform::AnalyticsRecorder analytics;
  // Declared after the recorder it refers to, so it is destroyed first and never outlives it.
  platform::AnalyticsInstallation installAnalytics{analytics};
};

TEST_F(ModeSelectPartsTest, TheTrophyOpensTheScreenAndCloseOrASubScreenShutsIt) {
  game::ModeSelectController* modeSelect = ModeSelect();
  ASSERT_NE(modeSelect, nullptr);
  engine::GameObject* panel = modeSelect->achievement.get();
  ASSERT_NE(panel, nullptr) << "mode select knows the panel";
  ASSERT_NE(panel->GetComponent<game::AchievementCenterController>(), nullptr);
  EXPECT_FALSE(panel->activeSelf()) << "closed at first";
  // The header is reached through its Settings button, so the test does not depend on the header's
  // own name.
  engine::GameObject* header = scene().Find("Settings")->parent();
  ASSERT_NE(header->Find("Achievement"), nullptr) << "beside Settings";

  Click(*header, "Achievement");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(Sent("INavigationMenu:click:Achievement"));
  Click(*panel, "Close");
  EXPECT_FALSE(panel->activeSelf());

  // The panel was closed just above and has to be open again; otherwise the check after
  // OpenSubScreen would pass without proving anything.
  Click(*header, "Achievement");
  modeSelect->OpenSubScreen(game::ModeSelectController::SUBSCENE_STORY_MODE);
  EXPECT_FALSE(panel->activeSelf()) << "a sub-screen takes the screen";
}

}  // namespace
}  // namespace screenstest
