// The "Event" tile progression adds to mode select: last in the mode grid while there is a
// live event, opening the event's scene; no tile without one. The grid shortens its tiles
// while there are more rows than fit, the extra row included.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "frame/screens/ModeGridFit.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/screens/ScreenArt.h"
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
  // After the frame's modes (the last of them is Food); progression's later tiles may follow.
  engine::GameObject* tile = grid->Find(std::string(game::kModeTilePrefix) + "Event");
  engine::GameObject* food = grid->Find(std::string(game::kModeTilePrefix) + "Food");
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(food, nullptr);
  EXPECT_GT(tile->GetSiblingIndex(), food->GetSiblingIndex());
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

TEST_F(EventTileTest, TheGridShortensItsTilesAndTheirPartsToKeepEveryRowInside) {
  // Eleven tiles of the real maker in a grid that holds five rows of full-height tiles.
  engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
  engine::ui::RectTransform& rect = engine::ui::CreateRect(canvas, "Modes");
  rect.Place({0.5f, 0.5f}, {600, 790});
  auto& layout = rect.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
  layout.cellSize = {292, 150};
  layout.spacing = {14, 4};
  layout.constraint = engine::ui::GridConstraint::FixedColumnCount;
  layout.constraintCount = 2;
  rect.gameObject().AddComponent<game::ModeGridFit>();
  const game::screens::ScreenArt art = game::screens::ScreenArt::Load();
  for (int i = 0; i < 11; ++i) game::MakeModeTile(rect.gameObject(), art, std::to_string(i), "Tile", "mode_story", "button_sky");
  Step(1);
  const float height = (790.0f - 5 * 4) / 6;
  EXPECT_FLOAT_EQ(layout.cellSize.y, height) << "six rows in the grid";
  const engine::ui::RectTransform& badge = engine::ui::RectOf(*rect.gameObject().children()[0]->Find("Badge"));
  EXPECT_FLOAT_EQ(badge.sizeDelta().y, 96 * height / 150) << "the badge with its tile";

  rect.gameObject().children()[10]->SetActive(false);
  Step(1);
  EXPECT_FLOAT_EQ(layout.cellSize.y, 150) << "five rows fit at the full height again";
  EXPECT_FLOAT_EQ(badge.sizeDelta().y, 96);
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
