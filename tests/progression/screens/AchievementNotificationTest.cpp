// The notification stack: rows for the collected achievements, replaced by the next non-empty
// Show and left alone by an empty one; each row shrinks to nothing from 6 s on the game clock;
// a tap on a row hides the stack. And the stack every screen gets, here on the result screen
// of the tutorial's story week (the five mode unlocks), and on a song's result, where the rows
// wait for the panel's last line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/result/ZorbGameResult.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/achievements/AchievementEventHandler.h"
#include "progression/achievements/AchievementsInstall.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"
#include "progression/rewards/RewardsInstall.h"
#include "progression/screens/AchievementScreensFixture.h"
#include "progression/screens/achievements/AchievementNotificationController.h"
#include "progression/screens/achievements/AchievementNotificationScreen.h"
#include "progression/screens/achievements/ResultRowsPlacement.h"
#include "battle/result/ResultLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/DefaultControls.h"
#include "support/LogCapture.h"

namespace screenstest {
namespace {

using game::AchievementNotificationController;
using game::AchievementNotificationItemController;

class AchievementNotificationTest : public AchievementScreensTest {
 protected:
  AchievementNotificationController& Panel() {
    auto* panel = dynamic_cast<AchievementNotificationController*>(game::CreateAchievementNotificationPanel().get());
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  static std::vector<AchievementNotificationItemController*> Rows(AchievementNotificationController& panel) {
    std::vector<AchievementNotificationItemController*> rows;
    for (engine::GameObject* child : panel.collectedAchievementContainer->children())
      if (auto* row = child->GetComponent<AchievementNotificationItemController>(); row && child->activeSelf())
        rows.push_back(row);
    return rows;
  }
  static std::vector<std::string> Ids(AchievementNotificationController& panel) {
    std::vector<std::string> ids;
    for (AchievementNotificationItemController* row : Rows(panel)) ids.push_back(row->achievement()->Id());
    return ids;
  }
  static float ScaleOf(AchievementNotificationItemController* row) { return row->transform().localScale().x; }
};

TEST_F(AchievementNotificationTest, EmptyShowKeepsTheRowsAndTheNextOneReplacesThem) {
  Open(scenes::SCENE_MODE_SELECT);
  AchievementNotificationController& panel = Panel();
  EXPECT_FALSE(panel.gameObject().activeSelf()) << "hidden until something is collected";
  panel.Show({});
  EXPECT_FALSE(panel.gameObject().activeSelf());

  testsupport::LogCapture log;
  panel.Show({Achievement("one"), Achievement("two")});
  Step(1);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(Ids(panel), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Rows(panel)[0]->txtTitle->text(), "Title of one");
  EXPECT_EQ(Rows(panel)[0]->txtContent->text(), "Content of one");
  EXPECT_TRUE(log.Contains("Achievement collected: Title of two (two)")) << "every title still reaches the log";

  panel.Show({});
  Step(1);
  EXPECT_EQ(Ids(panel), (std::vector<std::string>{"one", "two"}));
  panel.Show({Achievement("three")});
  Step(1);
  EXPECT_EQ(Ids(panel), (std::vector<std::string>{"three"}));
  EXPECT_EQ(panel.collectedAchievementContainer->childCount(), 1u) << "the old rows are gone";
}

TEST_F(AchievementNotificationTest, RowsShrinkToNothingFromSixSeconds) {
  Open(scenes::SCENE_MODE_SELECT);
  AchievementNotificationController& panel = Panel();
  panel.Show({Achievement("one")});
  AchievementNotificationItemController* row = Rows(panel).at(0);
  Step(355);  // 5.92 s
  EXPECT_FLOAT_EQ(ScaleOf(row), 1);
  Step(20);  // 6.25 s: half way
  EXPECT_GT(ScaleOf(row), 0.05f);
  EXPECT_LT(ScaleOf(row), 0.95f);
  Step(20);  // 6.58 s
  EXPECT_FLOAT_EQ(ScaleOf(row), 0);
  EXPECT_EQ(Rows(panel).size(), 1u) << "stays, shrunk, until the next Show";
  EXPECT_TRUE(panel.gameObject().activeSelf());
}

TEST_F(AchievementNotificationTest, ATapOnARowHidesTheStack) {
  Open(scenes::SCENE_MODE_SELECT);
  AchievementNotificationController& panel = Panel();
  panel.Show({Achievement("one")});
  Rows(panel).at(0)->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

class ResultScreenNotificationTest : public AchievementNotificationTest {
 protected:
  game::RewardsHook rewards{eng()};
  game::AchievementsHook achievements{eng()};

  AchievementNotificationController* ScenesPanel() {
    for (auto* h : world().FindObjectsOfType<game::AchievementEventHandler>())
      if (&h->gameObject().scene() == &scene())
        return dynamic_cast<AchievementNotificationController*>(h->achievementNotificationController.get());
    return nullptr;
  }
};

TEST_F(ResultScreenNotificationTest, TheTutorialWeekShowsTheFiveUnlocksUntilTheyShrink) {
  auto play = std::make_shared<game::PlaySession>("tutorial", 0, "week0", game::DifficultMode::normal);
  play->SetGameMode(GameMode::StoryMode);
  play->clearWeek = true;
  Open(scenes::SCENE_GAME_RESULT, play);
  Step(2);
  AchievementNotificationController* panel = ScenesPanel();
  ASSERT_NE(panel, nullptr) << "the screen's handler shows the stack";
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->waiting().size(), 5u) << "until the result's last line";
  for (int frame = 0; frame < 60 * 10 && !panel->waiting().empty(); ++frame) Step(1);
  EXPECT_EQ(Ids(*panel), (std::vector<std::string>{"TwoJamberModeAchievement", "ShottingModeAchievement",
                                                   "GlimberModeAchievement", "ChallengeAchievement",
                                                   "NodeUpModeAchievement"}));
  const std::vector<AchievementNotificationItemController*> rows = Rows(*panel);
  Step(6 * 60 + 40);
  for (AchievementNotificationItemController* row : rows) EXPECT_FLOAT_EQ(ScaleOf(row), 0) << "gone from view";
}

// The rows cover the outcome and the portraits: on a song's result they come after the panel's
// last line (and then stay their full time, the reward cards after them); elsewhere at once.
TEST_F(ResultScreenNotificationTest, OnASongsResultTheRowsWaitForThePanelsLastLine) {
  for (const std::string_view screen : {scenes::SCENE_GAME_RESULT, scenes::SCENE_MODE_SELECT}) {
    SCOPED_TRACE(screen);
    Open(screen);
    AchievementNotificationController* panel = ScenesPanel();
    ASSERT_NE(panel, nullptr);
    const std::vector<game::ZorbGameResult*> results = world().FindObjectsOfType<game::ZorbGameResult>();
    const bool songResult = screen == scenes::SCENE_GAME_RESULT;
    ASSERT_EQ(results.size(), songResult ? 1u : 0u);
    panel->Show({Achievement("one")});
    Step(1);
    if (!songResult) {
      EXPECT_EQ(Ids(*panel), (std::vector<std::string>{"one"}));
      continue;
    }
    const game::ZorbGameResult& result = *results.front();
    ASSERT_FALSE(result.isResultShown);
    game::RewardSystem* system = game::RewardSystem::ins.get();
    ASSERT_TRUE(system && system->rewardReceivedPopup);
    const game::RewardItem card{"MAP-", "alpha", {game::RewardType::UNLOCK_BACKGROUND, nullptr, "Alpha's stage"}};
    system->ShowGrantedRewards(std::vector<game::RewardItem>{card});
    bool shownEarly = false;
    for (int frame = 0; frame < 60 * 10 && !result.isResultShown; ++frame) {
      shownEarly |= (panel->collectedAchievementContainer->activeInHierarchy() && !Rows(*panel).empty()) ||
                    system->rewardReceivedPopup->isOpen();
      Step(1);
    }
    ASSERT_TRUE(result.isResultShown);
    EXPECT_FALSE(shownEarly) << "no row over the lines being written";
    Step(1);
    EXPECT_TRUE(panel->collectedAchievementContainer->activeInHierarchy());
    EXPECT_EQ(Ids(*panel), (std::vector<std::string>{"one"}));
    Step(5 * 60);
    EXPECT_FLOAT_EQ(ScaleOf(Rows(*panel).at(0)), 1) << "the row's full time counts from when it shows";
    // The card granted meanwhile waits while the rows cover its top, and comes once they have
    // shrunk away.
    EXPECT_FALSE(system->rewardReceivedPopup->isOpen());
    Step(2 * 60);
    EXPECT_TRUE(system->rewardReceivedPopup->isOpen());
  }
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// Where a song result's rows stand for the window's shape and their number: in a tall result
// below the outcome word and above the panel's lines (shrunk to that band when many come), in
// a wide one in the room right of the panel, shrunk to fit between the panel's side and the
// window edge and to end above the panel's bottom.
TEST_F(AchievementNotificationTest, ASongResultsRowsStandWhereTheResultLeavesRoom) {
  using game::result::ResultLayout;
  constexpr float kRowsOf1 = 116, kRowsOf4 = 4 * 116 + 3 * 8;
  struct Case {
    const char* name;
    engine::Vec2 area;  // canvas units
    float height;       // of the stack, unscaled
    bool beside;        // in the right-hand room
  };
  const Case cases[] = {
      {"phone, one row", {640, 1137.78f}, kRowsOf1, false},
      {"phone, four rows", {640, 1137.78f}, kRowsOf4, false},
      {"taller phone, four rows", {640, 1400}, kRowsOf4, false},
      {"square-ish, one row", {1100, 1137.78f}, kRowsOf1, false},
      {"16:10 window, four rows", {1820, 1137.78f}, kRowsOf4, true},
      {"16:9 window, one row", {2022, 1137.78f}, kRowsOf1, true},
      {"very wide, four rows", {3000, 1137.78f}, kRowsOf4, true},
  };
  auto& canvas = engine::ui::CreateRect(scene().Create("Canvas"), "Column");
  auto& stack = engine::ui::CreateRect(canvas.gameObject(), "Collected");
  stack.SetAnchors({0.5f, 1}, {0.5f, 1});
  stack.SetPivot({0.5f, 1});
  auto& place = canvas.gameObject().AddComponent<game::ResultRowsPlacement>();
  place.stack = &stack;
  place.rowWidth = game::kAchievementRowWidth;
  place.top = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    place.Place(c.area, c.height);
    const float scale = stack.transform().localScale().x;
    const engine::Vec2 at = stack.anchoredPosition();
    // From the canvas centre, as the result's pieces are placed.
    const float top = c.area.y / 2 + at.y;
    const float bottom = top - scale * c.height;
    const float left = at.x - scale * game::kAchievementRowWidth / 2;
    const float right = at.x + scale * game::kAchievementRowWidth / 2;
    EXPECT_GT(scale, 0.5f) << "readable";
    EXPECT_LE(scale, 1);
    if (!c.beside) {
      EXPECT_FLOAT_EQ(at.x, 0);
      EXPECT_LT(top, ResultLayout::kHeaderBottomTall) << "below the outcome word";
      EXPECT_GT(top, ResultLayout::kHeaderBottomTall - 20) << "right below it";
      EXPECT_GE(bottom, ResultLayout::kLinesTopTall - 0.01f) << "above the lines";
      if (c.height == kRowsOf1) {
        EXPECT_FLOAT_EQ(scale, 1);
      }
    } else {
      EXPECT_GE(left, ResultLayout::kMiddleHalfWidth) << "clear of the panel and the outcome word";
      EXPECT_LE(right, c.area.x / 2) << "inside the window";
      EXPECT_LT(top, c.area.y / 2) << "at the top";
      EXPECT_GE(bottom, ResultLayout::kPanelBottomWide - 0.01f);
    }
  }
}

}  // namespace
}  // namespace screenstest
