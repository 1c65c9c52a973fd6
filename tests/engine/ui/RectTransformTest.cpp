// Rectangles inside their parents: anchors, pivots, offsets and the screen mapping.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::ui::PlaceRect;

// Checks how anchors, pivot, position and size delta become a rectangle, first through the plain
// function PlaceRect and then through objects under a 540 x 960 root. In PlaceRect and the offsets
// y points up, while screen rectangles count y down from the top. Tests that read screen
// rectangles run Layout after each change and before reading.
TEST(PlaceRectTest, AnchorAndPivotTable) {
  // Parent 400 x 200 centred on its pivot (-200, -100 .. 200, 100).
  const Rect parent{-200, -100, 400, 200};
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    // The pivot is given in the parent's coordinates, the rectangle relative to that pivot. Moving
    // an object therefore changes only pivotAt, as "centre moved" shows.
    Vec2 pivotAt;
    Rect rect;
  };
  // Size is the anchor span plus sizeDelta. For "half anchors" the span is half of 400 by half of
  // 200, so 200 x 100, and the pivot's y is -100 + 10 = -90.
  const Case cases[] = {
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0}, {-50, -25, 100, 50}},
      {"centre moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -400}, {100, 50}, {10, -400}, {-50, -25, 100, 50}},
      {"bottom-left corner, pivot corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 30}, {-195, -95}, {0, 0, 40, 30}},
      {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 30}, {200, 100}, {-40, -30, 40, 30}},
      {"stretch all, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}},
      {"stretch width, top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 100}, {-200, -60, 400, 60}},
      {"stretch height, pivot left", {0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {80, 0}, {-180, 0}, {0, -100, 80, 200}},
      {"half anchors, pivot bottom", {0.25f, 0}, {0.75f, 0.5f}, {0.5f, 0}, {0, 10}, {0, 0}, {0, -90}, {-100, 0, 200, 100}},
  };
  for (const Case& c : cases) {
    const auto p = PlaceRect(parent, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
    EXPECT_EQ(p.pivotPosition, c.pivotAt) << c.name;
    EXPECT_EQ(p.rect, c.rect) << c.name;
  }
}

class RectTransformTest : public uitest::UiTest {};

TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
  auto& rt = engine::ui::CreateRect(root(), "Bar");
  rt.SetAnchors({0, 0}, {1, 1});
  // An off-centre pivot, so that an offset setter that ignored the pivot would move the wrong
  // corner.
  rt.SetPivot({0.25f, 0.75f});
  rt.SetSizeDelta({0, 0});
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  EXPECT_EQ(rt.offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(rt.offsetMax(), (Vec2{-30, -40}));
  EXPECT_EQ(rt.size(), (Vec2{540 - 40, 960 - 60}));
  rt.SetOffsetMin({0, 0});  // the upper-right corner stays
  EXPECT_EQ(rt.offsetMax(), (Vec2{-30, -40}));
  EXPECT_EQ(rt.size(), (Vec2{540 - 30, 960 - 40}));
}

TEST_F(RectTransformTest, ScreenRectFollowsParentsAndScale) {
  auto& panel = engine::ui::CreateRect(root(), "Panel");
  panel.Place({0, 1}, {200, 100}, {20, -20}, {0, 1});  // top-left corner, 20 in
  auto& child = engine::ui::CreateRect(panel.gameObject(), "Child");
  child.Stretch(10);
  ui().Layout();
  EXPECT_EQ(panel.screenRect(), (Rect{20, 20, 200, 100}));
  EXPECT_EQ(child.screenRect(), (Rect{30, 30, 180, 80}));
  // Scaling the panel about its pivot (its top-left corner) scales the child with it.
  panel.transform().SetLocalScale({2, 2, 1});
  ui().Layout();
  EXPECT_EQ(panel.screenRect(), (Rect{20, 20, 400, 200}));
  EXPECT_EQ(child.screenRect(), (Rect{40, 40, 360, 160}));
  // The middle of the child's screen rectangle, 40 + 360 / 2 and 40 + 160 / 2, is its centred
  // pivot and so its local origin.
  EXPECT_EQ(child.ScreenToLocal({220, 120}), (Vec2{0, 0}));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsUnderStretch) {
  auto& rt = engine::ui::CreateRect(root(), "Column");
  rt.SetAnchors({0.5f, 0}, {0.5f, 1});
  // Stretched over 960 this is 860 high. Asking for 300 has to allow for the anchor span, while
  // across, where the anchors meet, the size delta is the width itself.
  rt.SetSizeDelta({0, -100});
  rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, 300);
  rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, 120);
  EXPECT_EQ(rt.size(), (Vec2{120, 300}));
}

}  // namespace
