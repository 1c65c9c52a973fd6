// The recycling list keeps cells only for the rows in view plus one, reuses them as it
// scrolls, jumps to rows, and keeps its place when reloaded.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace engine::ui;
using engine::InputAction;
using engine::Vec2;

class RowCell : public CellView {
 public:
  engine::Handle<Text> label;
};

class Rows : public engine::Component, public IListDataSource {
 public:
  int count = 10000;
  float size = 50;
  std::string prefix = "row ";
  int GetNumberOfCells(RecyclingListView&) override { return count; }
  float GetCellViewSize(RecyclingListView&, int) override { return size; }
  CellView& GetCellView(RecyclingListView& list, int index, int) override {
    auto& cell = static_cast<RowCell&>(list.DequeueCell("row", [](engine::GameObject& content) -> CellView& {
      Button& b = CreateButton(content, "Row", "");
      auto& c = b.gameObject().AddComponent<RowCell>();
      c.label = b.gameObject().GetComponentInChildren<Text>();
      return c;
    }));
    cell.label->SetText(prefix + std::to_string(index));
    return cell;
  }
};

class RecyclingListViewTest : public uitest::UiTest {
 public:
  RecyclingListViewTest() {
    scroll_ = &CreateScrollView(root(), "List");
    RectOf(scroll_->gameObject()).Place({0.5f, 0.5f}, {400, 400});
    scroll_->viewport->Stretch(0);
    list_ = &scroll_->gameObject().AddComponent<RecyclingListView>();
    rows_ = &scroll_->gameObject().AddComponent<Rows>();
    list_->SetDataSource(rows_);
    list_->ReloadData();
  }
  std::string LabelAt(int row) {
    CellView* c = list_->GetCellViewAtDataIndex(row);
    return c ? static_cast<RowCell*>(c)->label->text() : "(none)";
  }
  ScrollRect* scroll_;
  RecyclingListView* list_;
  Rows* rows_;
};

TEST_F(RecyclingListViewTest, OnlyVisibleRowsPlusOneHaveCells) {
  // 400 units of view over 50-unit rows: rows 0..7 in view, row 8 ready below.
  EXPECT_EQ(list_->StartDataIndex(), 0);
  EXPECT_EQ(list_->EndDataIndex(), 8);
  EXPECT_EQ(list_->activeCellCount(), 9);
  EXPECT_EQ(list_->createdCellCount(), 9);
  EXPECT_EQ(scroll_->content->size().y, 10000 * 50);

  struct Case {
    float position;
    int first, last, active;
  };
  const Case cases[] = {
      {1000, 20, 28, 9},         // aligned: eight rows in view
      {1025, 20, 29, 10},        // half rows at both ends: nine in view
      {499600, 9992, 9999, 8},   // the end: nothing below the last row
  };
  for (const Case& c : cases) {
    list_->SetScrollPosition(c.position);
    list_->RefreshActiveCells();
    EXPECT_EQ(list_->StartDataIndex(), c.first) << c.position;
    EXPECT_EQ(list_->EndDataIndex(), c.last) << c.position;
    EXPECT_EQ(list_->activeCellCount(), c.active) << c.position;
    EXPECT_EQ(LabelAt(c.first), "row " + std::to_string(c.first));
  }
  // Cells were reused: never more than the most ever shown at once.
  EXPECT_EQ(list_->createdCellCount(), 10);
  // Each row's cell sits at its place in the content.
  Step();
  CellView* cell = list_->GetCellViewAtDataIndex(9995);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(RectOf(cell->gameObject()).anchoredPosition().y, -9995 * 50.f);
}

TEST_F(RecyclingListViewTest, JumpToIndexAtOnceAndAnimated) {
  list_->JumpToDataIndex(500);
  EXPECT_EQ(list_->scrollPosition(), 500 * 50.f);
  EXPECT_EQ(list_->StartDataIndex(), 500);
  EXPECT_EQ(LabelAt(500), "row 500");
  // Centred in the view: the row's middle at the view's middle.
  list_->JumpToDataIndex(600, 0.5f, 0.5f);
  EXPECT_EQ(list_->scrollPosition(), 600 * 50.f + 25 - 200);
  // Past the end is clamped to the end.
  list_->JumpToDataIndex(20000);
  EXPECT_EQ(list_->scrollPosition(), list_->scrollSize());

  list_->JumpToDataIndex(0);
  list_->JumpToDataIndex(1000, 0, 0, 0.5f);
  EXPECT_TRUE(list_->jumping());
  Step(15);  // a quarter second: on the way
  EXPECT_GT(list_->scrollPosition(), 0);
  EXPECT_LT(list_->scrollPosition(), 1000 * 50.f);
  Step(30);
  EXPECT_FALSE(list_->jumping());
  EXPECT_EQ(list_->scrollPosition(), 1000 * 50.f);
  EXPECT_EQ(list_->StartDataIndex(), 1000);
  EXPECT_EQ(LabelAt(1000), "row 1000");
}

TEST_F(RecyclingListViewTest, ReloadKeepsThePositionAndShowsNewData) {
  list_->SetScrollPosition(1234);
  Step();
  rows_->prefix = "song ";
  list_->ReloadData();
  EXPECT_EQ(list_->scrollPosition(), 1234);
  EXPECT_EQ(list_->StartDataIndex(), 24);
  EXPECT_EQ(LabelAt(24), "song 24");
  EXPECT_LE(list_->createdCellCount(), 10);
  // A shorter list clamps the position to its new end; an empty one has no cells.
  rows_->count = 10;
  list_->ReloadData();
  EXPECT_EQ(list_->scrollPosition(), 100);
  EXPECT_EQ(list_->EndDataIndex(), 9);
  rows_->count = 0;
  list_->ReloadData();
  EXPECT_EQ(list_->activeCellCount(), 0);
  EXPECT_EQ(list_->StartDataIndex(), -1);
}

TEST_F(RecyclingListViewTest, DraggingScrollsWithoutClickingTheRows) {
  int clicks = 0;
  for (int i = 0; i <= 8; ++i)
    if (CellView* c = list_->GetCellViewAtDataIndex(i))
      c->gameObject().GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  scroll_->inertia = false;
  const Vec2 start = Screen({0, -100});
  input().Inject(InputAction::TouchDown(1, start));
  Step();
  for (int i = 1; i <= 10; ++i) {
    input().Inject(InputAction::TouchMove(1, start - Vec2{0, 30.f * i}));  // finger up: the list moves on
    Step();
  }
  input().Inject(InputAction::TouchUp(1));
  Step(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list_->scrollPosition(), 300, 0.5);
  EXPECT_EQ(list_->StartDataIndex(), 6);
}

TEST_F(RecyclingListViewTest, WheelScrollsAndStopsAtTheTop) {
  input().Inject(InputAction::MouseMove(Screen({0, 0})));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -2;  // towards the player: further down the list
  input().InjectEvent(wheel);
  Step(2);
  EXPECT_EQ(list_->scrollPosition(), 2 * scroll_->scrollSensitivity);
  wheel.wheel.y = 10;
  input().InjectEvent(wheel);
  Step(2);
  EXPECT_EQ(list_->scrollPosition(), 0);
}

}  // namespace
