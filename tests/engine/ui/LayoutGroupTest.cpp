// Layout groups place children by padding, spacing, alignment and child sizes; the content
// size fitter grows an object to what it holds.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using namespace engine::ui;
using engine::Rect;
using engine::Vec2;

// Builds boxes with children of known sizes, runs the interface's Layout pass and checks the
// resulting rectangles. Box and Child make the objects, and InParent turns screen rectangles into
// positions inside the box, so expected values don't depend on where the box stands. Settings and
// text are changed first and Layout is run after, since the checks read what that pass leaves
// behind. The cases cover vertical, horizontal and grid groups, and a fitter on a grid and on a
// text.
class LayoutGroupTest : public uitest::UiTest {
 public:
  RectTransform& Box(Vec2 size) {
    RectTransform& box = CreateRect(root(), "Box");
    box.Place({0.5f, 0.5f}, size);  // centred: its top-left corner is at screen (270 - w/2, 480 - h/2)
    return box;
  }
  // The size is given twice: as the rectangle's own size, used when the group does not control its
  // children, and as the preferred size, used when it does.
  RectTransform& Child(RectTransform& parent, Vec2 size) {
    RectTransform& c = CreateRect(parent.gameObject(), "Child" + std::to_string(parent.gameObject().childCount()));
    c.SetSizeDelta(size);
    auto& e = c.gameObject().AddComponent<LayoutElement>();
    e.preferredWidth = size.x;
    e.preferredHeight = size.y;
    return c;
  }
  // A child's rectangle relative to its parent's top-left corner (y down).
  static Rect InParent(const RectTransform& c) {
    const Rect p = c.parentRect()->screenRect(), r = c.screenRect();
    return {r.x - p.x, r.y - p.y, r.width, r.height};
  }
};

TEST_F(LayoutGroupTest, VerticalTable) {
  struct Case {
    const char* name;
    bool control, expand;
    TextAnchor align;
    std::vector<Rect> expected;
  };
  // The padding leaves 180 x 190 inside, and the children with their spacing take 40 + 5 + 30 =
  // 75, so 115 is spare. Middle alignment starts at 20 + 57.5 = 77.5 and lower alignment at 20 +
  // 115 = 135. Expanding gives each child 57.5 more, which makes them 97.5 and 87.5 high.
  const Case cases[] = {
      {"own sizes, top-left", false, false, TextAnchor::UpperLeft, {{10, 20, 100, 40}, {10, 65, 60, 30}}},
      {"own sizes, middle-centre", false, false, TextAnchor::MiddleCenter, {{50, 77.5f, 100, 40}, {70, 122.5f, 60, 30}}},
      {"own sizes, lower-right", false, false, TextAnchor::LowerRight, {{90, 135, 100, 40}, {130, 180, 60, 30}}},
      // 115 spare units shared out; the width stretched across.
      {"controlled, expanded", true, true, TextAnchor::UpperLeft, {{10, 20, 180, 97.5f}, {10, 122.5f, 180, 87.5f}}},
      {"controlled, not expanded", true, false, TextAnchor::UpperCenter, {{50, 20, 100, 40}, {70, 65, 60, 30}}},
  };
  for (const Case& c : cases) {
    RectTransform& box = Box({200, 220});
    auto& g = box.gameObject().AddComponent<VerticalLayoutGroup>();
    // The third value is the top padding, which is why the first child of the top-aligned cases
    // starts at y 20.
    g.padding = {10, 10, 20, 10};
    g.spacing = 5;
    g.childAlignment = c.align;
    g.childControlWidth = g.childControlHeight = c.control;
    g.childForceExpandWidth = g.childForceExpandHeight = c.expand;
    RectTransform& a = Child(box, {100, 40});
    RectTransform& b = Child(box, {60, 30});
    ui().Layout();
    EXPECT_EQ(InParent(a), c.expected[0]) << c.name;
    EXPECT_EQ(InParent(b), c.expected[1]) << c.name;
    // The same in every case, as it comes from the children and padding alone: 10 + 100 + 10 wide,
    // 20 + 75 + 10 high.
    EXPECT_EQ(g.PreferredSize(), (Vec2{120, 105})) << c.name;
    // Hidden so that the next case's box is laid out without this one.
    box.gameObject().SetActive(false);
  }
}

TEST_F(LayoutGroupTest, HorizontalFlexibleAndIgnoredChildren) {
  RectTransform& box = Box({300, 50});
  auto& g = box.gameObject().AddComponent<HorizontalLayoutGroup>();
  g.childControlWidth = g.childControlHeight = true;
  // With forced expansion off, spare width goes only to a child that asks for it through
  // flexibleWidth.
  g.childForceExpandWidth = false;
  g.spacing = 10;
  RectTransform& fixed = Child(box, {50, 10});
  RectTransform& grow = Child(box, {40, 10});
  auto& e = *grow.gameObject().GetComponent<LayoutElement>();
  e.flexibleWidth = 1;
  RectTransform& ignored = Child(box, {77, 77});
  ignored.gameObject().GetComponent<LayoutElement>()->ignoreLayout = true;
  RectTransform& hidden = Child(box, {99, 99});
  hidden.gameObject().SetActive(false);
  ui().Layout();
  // The ignored and the hidden child take no room. The growing child starts at 50 + 10 = 60 and
  // gets 300 - 60 = 240; counting either of the others would leave it less.
  EXPECT_EQ(InParent(fixed), (Rect{0, 0, 50, 50}));
  EXPECT_EQ(InParent(grow), (Rect{60, 0, 240, 50}));  // the rest of the row
  EXPECT_EQ(ignored.size(), (Vec2{77, 77}));
}

TEST_F(LayoutGroupTest, GridColumnsAndFitter) {
  RectTransform& box = Box({220, 100});
  auto& grid = box.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {50, 40};
  grid.spacing = {10, 5};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&Child(box, {1, 1}));
  auto& fitter = box.gameObject().AddComponent<ContentSizeFitter>();
  // Only the height is fitted. The width stays 220, and the number of columns follows from it.
  fitter.verticalFit = FitMode::PreferredSize;
  ui().Layout();
  // As many columns as fit 220 units: 3 (a fourth needs 230); two rows.
  EXPECT_EQ(InParent(*cells[3]), (Rect{0, 45, 50, 40}));
  EXPECT_EQ(InParent(*cells[2]), (Rect{120, 0, 50, 40}));
  // Two rows: 2 * 40 + 5 = 85, so the fitter also shrinks a box that began 100 high.
  EXPECT_EQ(box.size().y, 85);
  grid.constraint = GridConstraint::FixedColumnCount;
  grid.constraintCount = 2;
  ui().Layout();
  // Two columns put five cells in three rows: the last starts at 2 * (40 + 5) = 90, and the height
  // is 3 * 40 + 2 * 5 = 130.
  EXPECT_EQ(InParent(*cells[4]), (Rect{0, 90, 50, 40}));
  EXPECT_EQ(box.size().y, 130);
}

TEST_F(LayoutGroupTest, FitterSizesToText) {
  Text& t = CreateText(root(), "Label", "Hello", 30);
  // Starts smaller than the text, so the sizes checked below can only come from the fitter.
  t.rectTransform().Place({0.5f, 0.5f}, {10, 10});
  auto& fitter = t.gameObject().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = FitMode::PreferredSize;
  ui().Layout();
  const Vec2 hello = t.rectTransform().size();
  EXPECT_GT(hello.x, 40);
  EXPECT_GT(hello.y, 25);
  t.SetText("Hello, hello");
  ui().Layout();
  EXPECT_GT(t.rectTransform().size().x, hello.x * 2);
  // An equal height shows that the longer text still stands on one line.
  EXPECT_EQ(t.rectTransform().size().y, hello.y);
}

}  // namespace
