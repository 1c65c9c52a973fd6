// The "Event" tile progression adds to mode select: last in the mode grid while there is a
// live event, opening the event's scene; no tile without one. The grid keeps every tile
// inside it, the extra row included.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "frame/screens/ModeGridFit.h"
#include "frame/screens/ModeSelectScreen.h"
#include "progression/events/EventFixture.h"
#include "progression/screens/ModeSelectParts.h"

namespace {

using eventtest::kEvent;
using game::GameMode;
namespace scenes = game::scenes;

class EventTileTest : public eventtest::EventTest {
 protected:
  EventTileTest() { game::RegisterProgressionModeSelect(eng().scenes()); }
  engine::GameObject* Grid() { return scene().Find("Modes"); }
};

TEST_F(EventTileTest, TheTileFollowsTheModesAndOpensTheEvent) {
  Open(std::string(scenes::SCENE_MODE_SELECT));
  engine::GameObject* grid = Grid();
  ASSERT_NE(grid, nullptr);
  engine::GameObject* tile = grid->children().back();
  ASSERT_EQ(tile->name(), std::string(game::kModeTilePrefix) + "Event");
  tile->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_TRUE(Sent("INavigationMenu:click:OnClickEvent_summer"));
  Wait(2);
  EXPECT_EQ(Active(), kEvent);
  EXPECT_EQ(level->gameMode, GameMode::EventMode);
}

TEST_F(EventTileTest, NoEventNoTile) {
  level->eventSongData.reset();
  Open(std::string(scenes::SCENE_MODE_SELECT));
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Grid()->Find(std::string(game::kModeTilePrefix) + "Event"), nullptr);
}

TEST_F(EventTileTest, TheGridShortensItsTilesToKeepEveryRowInside) {
  Open(std::string(scenes::SCENE_MODE_SELECT));
  engine::GameObject& grid = *Grid();
  const auto& layout = *grid.GetComponent<engine::ui::GridLayoutGroup>();
  int shown = 0;
  for (const engine::GameObject* t : grid.children()) shown += t->activeSelf() ? 1 : 0;
  const int rows = (shown + layout.constraintCount - 1) / layout.constraintCount;
  const float used = layout.cellSize.y * static_cast<float>(rows) + layout.spacing.y * static_cast<float>(rows - 1);
  EXPECT_LE(used, engine::ui::RectOf(grid).rect().height + 0.5f) << shown << " tiles";
  EXPECT_LT(layout.cellSize.y, 150) << "the event's row does not fit at the full height";
}

TEST(ModeGridFitHeights, FullHeightWhileTheRowsFitShorterWhenNotNeverBelowTheMinimum) {
  const struct {
    float height;
    int rows;
    float expected;
  } cases[] = {{800, 5, 150}, {790, 6, 128.33334f}, {400, 6, 96}, {800, 0, 150}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(game::ModeGridFit::TileHeight(c.height, c.rows, 4, 150, 96), c.expected) << c.rows << " rows";
}

}  // namespace
