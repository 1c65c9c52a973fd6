// Toggles and groups, sliders, drop-downs and scroll views driven through touches.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace engine::ui;
using engine::InputAction;
using engine::Vec2;

class WidgetsTest : public uitest::UiTest {
 public:
  void Drag(int finger, Vec2 from, Vec2 to, int steps) {
    input().Inject(InputAction::TouchDown(finger, from));
    Step();
    for (int i = 1; i <= steps; ++i) {
      input().Inject(InputAction::TouchMove(finger, Lerp(from, to, static_cast<float>(i) / steps)));
      Step();
    }
    input().Inject(InputAction::TouchUp(finger));
    Step();
  }
};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
  auto& group = root().AddComponent<ToggleGroup>();
  std::vector<Toggle*> t;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    Toggle& toggle = CreateToggle(root(), "T" + std::to_string(i), "T", i == 0);
    RectOf(toggle.gameObject()).Place({0.5f, 0.5f}, {100, 50}, {-150.f + 150 * i, 0});
    toggle.SetGroup(&group);
    toggle.onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    t.push_back(&toggle);
  }
  Tap(1, Screen({150, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{t[2]});
  // Clicking the one that is on keeps it on while the group must keep one.
  Tap(1, Screen({150, 0}));
  EXPECT_TRUE(t[2]->isOn());
  group.allowSwitchOff = true;
  Tap(1, Screen({150, 0}));
  EXPECT_FALSE(group.AnyTogglesOn());
  // The checkmark follows.
  Step();
  EXPECT_FALSE(t[2]->graphic->enabled());
  t[1]->SetIsOnWithoutNotify(true);
  Step();
  EXPECT_TRUE(t[1]->graphic->enabled());
  EXPECT_EQ(log.back(), "2-");
}

TEST_F(WidgetsTest, SliderPressDragWholeNumbersAndRange) {
  Slider& s = CreateSlider(root(), "Volume", 0, 10, 5);
  RectOf(s.gameObject()).Place({0.5f, 0.5f}, {424, 44});  // a 400-unit track after the handle margins
  std::vector<float> seen;
  s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  s.SetWholeNumbers(true);
  Tap(1, Screen({-200 + 100, 0}));  // a quarter of the way
  EXPECT_EQ(s.value(), 3);          // 2.5 rounds up
  Drag(1, Screen({0, 0}), Screen({300, 0}), 3);  // past the end: clamped
  EXPECT_EQ(s.value(), 10);
  EXPECT_EQ(seen.front(), 3);
  EXPECT_EQ(seen.back(), 10);
  s.SetRange(0, 4);  // the value follows the new range
  EXPECT_EQ(s.value(), 4);
  s.SetValue(std::nanf(""));
  EXPECT_EQ(s.value(), 0);
  s.SetInteractable(false);
  Tap(1, Screen({150, 0}));
  EXPECT_EQ(s.value(), 0);
  // The fill reaches the value.
  s.SetInteractable(true);
  s.SetValue(1);
  EXPECT_EQ(s.fillRect->anchorMax().x, 0.25f);
  EXPECT_EQ(s.handleRect->anchorMin().x, 0.25f);
}

TEST_F(WidgetsTest, DropdownOpensPicksAndCloses) {
  Dropdown& dd = CreateDropdown(root(), "Mode", {"Free play", "Two players", "Story"});
  RectOf(dd.gameObject()).Place({0.5f, 0.5f}, {300, 60}, {0, 200});
  std::vector<int> seen;
  dd.onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  EXPECT_EQ(dd.captionText->text(), "Free play");
  Tap(1, Screen({0, 200}));
  ASSERT_TRUE(dd.IsExpanded());
  ASSERT_EQ(dd.optionObjects().size(), 3u);
  // The list opens below the drop-down: option 2 is the third row down.
  ui().Layout();
  const engine::Rect r = RectOf(*dd.optionObjects()[2]).screenRect();
  Tap(1, r.center());
  Step();
  EXPECT_FALSE(dd.IsExpanded());
  EXPECT_EQ(dd.value(), 2);
  EXPECT_EQ(dd.captionText->text(), "Story");
  EXPECT_EQ(seen, std::vector<int>{2});
  // Pressing beside the list closes it without a change.
  Tap(1, Screen({0, 200}));
  ASSERT_TRUE(dd.IsExpanded());
  Tap(1, Screen({0, -400}));
  Step();
  EXPECT_FALSE(dd.IsExpanded());
  EXPECT_EQ(dd.value(), 2);
  dd.SetValue(7);  // clamped to the options
  EXPECT_EQ(dd.value(), 2);
  dd.ClearOptions();
  EXPECT_EQ(dd.value(), -1);
  EXPECT_EQ(dd.captionText->text(), "");
  // Left open when the scene goes: the list goes with it.
  dd.AddOptions({"Only"});
  dd.Show();
  EXPECT_TRUE(dd.IsExpanded());
}

class ScrollViewTest : public WidgetsTest {
 public:
  ScrollViewTest() : scroll_(CreateScrollView(root(), "Scroll")) {
    RectOf(scroll_.gameObject()).Place({0.5f, 0.5f}, {400, 400});
    scroll_.viewport->Stretch(0);
    scroll_.content->SetSizeDelta({0, 1400});  // 1000 units hidden
    scroll_.onValueChanged.AddListener([this](Vec2 p) { positions_.push_back(p); });
  }
  ScrollRect& scroll_;
  std::vector<Vec2> positions_;
};

TEST_F(ScrollViewTest, NormalisedPositionGetAndSet) {
  Step();
  EXPECT_EQ(scroll_.verticalNormalizedPosition(), 1);  // at the top
  scroll_.SetVerticalNormalizedPosition(0);
  EXPECT_EQ(scroll_.content->anchoredPosition().y, 1000);
  scroll_.SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(scroll_.content->anchoredPosition().y, 750, 1e-3);
  EXPECT_NEAR(scroll_.verticalNormalizedPosition(), 0.25f, 1e-5);
  Step();
  Step();
  ASSERT_FALSE(positions_.empty());
  EXPECT_NEAR(positions_.back().y, 0.25f, 1e-5);
  // Content shorter than the view: nothing to scroll.
  scroll_.content->SetSizeDelta({0, 100});
  scroll_.content->SetAnchoredPosition({0, 0});
  EXPECT_EQ(scroll_.verticalNormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, ElasticSpringsBackClampedStopsAndInertiaGlides) {
  // Pulled down past the top, the content springs back.
  Drag(1, Screen({0, 0}), Screen({0, -100}), 4);
  EXPECT_LT(scroll_.content->anchoredPosition().y, 0);
  EXPECT_GT(scroll_.content->anchoredPosition().y, -100);  // the rubber band gives less than the finger
  Step(120);
  EXPECT_NEAR(scroll_.content->anchoredPosition().y, 0, 0.5);

  // A quick flick keeps going after the release, slowing down.
  Drag(1, Screen({0, 0}), Screen({0, 200}), 4);  // the finger goes up: further down the content
  const float released = scroll_.content->anchoredPosition().y;
  Step(5);
  const float later = scroll_.content->anchoredPosition().y;
  EXPECT_GT(later, released);
  EXPECT_GT(scroll_.velocity().y, 0);
  Step(300);
  EXPECT_EQ(scroll_.velocity().y, 0);

  // Clamped never passes an edge.
  scroll_.movementType = MovementType::Clamped;
  scroll_.SetVerticalNormalizedPosition(1);
  Drag(1, Screen({0, 0}), Screen({0, -150}), 3);
  EXPECT_NEAR(scroll_.content->anchoredPosition().y, 0, 1e-3);
}

}  // namespace
