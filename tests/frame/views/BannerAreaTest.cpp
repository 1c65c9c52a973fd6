#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frame/views/BannerArea.h"
#include "support/EngineFixture.h"

namespace {

using engine::ui::RectTransform;
using game::BannerArea;

// A canvas one unit a pixel, so the canvas is as wide as the screen.
class BannerAreaTest : public testsupport::EngineTest {
 protected:
  BannerAreaTest() : ui_(eng(), nullptr, nullptr, nullptr) {
    ui_.SetScreenSizeOverride(engine::Vec2{1080, 1920});
    canvas_ = &scene().Create("Canvas");
    engine::ui::MakeCanvas(*canvas_);
    auto* scaler = canvas_->GetComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1;
    BannerArea::heightDevideWidth = 0;
  }
  ~BannerAreaTest() override { BannerArea::heightDevideWidth = 0; }

  float AreaHeight(const BannerArea& area) const {
    return area.gameObject().GetComponent<RectTransform>()->sizeDelta().y;
  }

  engine::ui::UiSystem ui_;
  engine::GameObject* canvas_ = nullptr;
};

TEST_F(BannerAreaTest, TheLiftFollowsTheBannerShapeAndTheCanvasWidth) {
  RectTransform& layer = engine::ui::CreateRect(*canvas_, "Layer");
  layer.Stretch();
  layer.SetOffsetMin({12, 0});
  RectTransform& bar = engine::ui::CreateRect(*canvas_, "Bar");
  bar.Place({0.5f, 0}, {400, 100}, {-30, 80});
  const float barLeft = bar.offsetMin().x;
  BannerArea& area = BannerArea::Create(*canvas_, {&layer, &bar});
  EXPECT_EQ(BannerArea::ins.get(), &area);

  struct Case {
    const char* name;
    engine::Vec2 screen;
    float ratio;
    float lift;
  };
  const Case cases[] = {
      {"50 x 320 px banner on a 1080-unit canvas", {1080, 1920}, 50.f / 320.f, 178.75f},
      {"no banner: the margin alone", {1080, 1920}, 0, 10},
      {"the banner back", {1080, 1920}, 50.f / 320.f, 178.75f},
      {"the window narrowed to 720", {720, 1280}, 50.f / 320.f, 122.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui_.SetScreenSizeOverride(c.screen);
    ui_.Layout();
    BannerArea::heightDevideWidth = c.ratio;
    Step();
    EXPECT_FLOAT_EQ(area.appliedRatio, c.ratio);
    EXPECT_FLOAT_EQ(area.lift(), c.lift);
    EXPECT_FLOAT_EQ(AreaHeight(area), c.lift);
    EXPECT_FLOAT_EQ(layer.offsetMin().y, c.lift);
    EXPECT_FLOAT_EQ(bar.offsetMin().y, c.lift);
    EXPECT_FLOAT_EQ(layer.offsetMin().x, 12) << "left offsets stay";
    EXPECT_FLOAT_EQ(bar.offsetMin().x, barLeft);
    EXPECT_FLOAT_EQ(layer.offsetMax().y, 0) << "the upper edges stay";
  }
}

TEST_F(BannerAreaTest, TheAreaGoesLastAmongItsSiblingsAndShowsAndHides) {
  engine::GameObject& first = engine::ui::CreateRect(*canvas_, "First").gameObject();
  engine::ui::CreateRect(*canvas_, "Second");
  engine::ui::CreateRect(*canvas_, "Third");
  auto& area = first.AddComponent<BannerArea>();
  EXPECT_EQ(first.GetSiblingIndex(), 2);
  area.Hide();
  EXPECT_FALSE(first.activeSelf());
  BannerArea::heightDevideWidth = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(area.appliedRatio, -1) << "a hidden area applies nothing";
  area.Show();
  Step();
  EXPECT_FLOAT_EQ(area.appliedRatio, 0.5f);
}

}  // namespace
