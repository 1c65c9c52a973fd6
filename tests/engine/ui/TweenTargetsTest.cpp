// The widgets' accessors are the ones the target tweens drive: a fade, a fill, an anchored
// move, a slider value and a scroll position reach their ends.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace {

using namespace engine::ui;
using engine::Vec2;

class TweenTargetsTest : public uitest::UiTest {
 public:
  TweenTargetsTest() : tweens_(eng()) {}
  engine::TweenManager tweens_;
};

TEST_F(TweenTargetsTest, WidgetPropertiesTweenToTheirEnds) {
  Image& panel = CreatePanel(root(), "Toast");
  panel.type = ImageType::Filled;
  panel.SetFillAmount(0);
  Slider& slider = CreateSlider(root(), "Slider", 0, 10, 0);
  ScrollRect& scroll = CreateScrollView(root(), "Scroll");
  scroll.content->SetSizeDelta({0, 2000});
  Step();
  engine::tween::Fade(panel, 0.0f, 0.5f);
  engine::tween::FillAmount(panel, 1.0f, 0.5f);
  engine::tween::AnchorPosY(panel.rectTransform(), -400.0f, 0.5f);
  engine::tween::SliderValue(slider, 7.0f, 0.5f);
  engine::tween::VerticalNormalizedPos(scroll, 0.0f, 0.5f);
  Step(40);
  EXPECT_EQ(panel.color().a, 0);
  EXPECT_EQ(panel.fillAmount(), 1);
  EXPECT_EQ(panel.rectTransform().anchoredPosition(), (Vec2{0, -400}));
  EXPECT_EQ(slider.value(), 7);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4);
}

}  // namespace
