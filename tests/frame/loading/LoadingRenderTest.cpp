// The loading overlay drawn headless over a screen: it covers it, and the picture is saved
// (LOADING_SHOT_DIR, when set, keeps it for a look).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/loading/SceneLoading.h"
#include "support/EngineFixture.h"

namespace {

class LoadingRenderTest : public testsupport::EngineTest {
 protected:
  static constexpr int kW = 270, kH = 480;
  LoadingRenderTest() : canvas_(kW, kH), rs_(canvas_.device()), tweens_(eng()) {
    ui_.emplace(eng(), nullptr, &rs_, nullptr);
    game::RegisterLoadingTemplates(eng().templates());
  }
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  engine::TweenManager tweens_;
  std::optional<engine::ui::UiSystem> ui_;
};

TEST_F(LoadingRenderTest, OverlayCoversTheScreenAndHidesAgain) {
  engine::GameObject& screen = scene().Create("Screen");
  engine::ui::MakeCanvas(screen, 10);
  engine::ui::CreatePanel(screen, "Red", engine::Color{1, 0, 0, 1}, 0).rectTransform().Stretch();
  Step(1);
  const engine::Rgba8 red = rs_.Capture().at(kW / 2, 20);

  game::SceneLoading* overlay = game::SceneLoading::Instance();
  overlay->StartLoading();
  Step(30);
  const engine::Image shot = rs_.Capture();
  EXPECT_NE(shot.at(kW / 2, 20), red) << "the overlay is drawn over the screen";
  EXPECT_NE(shot.at(5, kH - 5), red);
  const char* dir = std::getenv("LOADING_SHOT_DIR");
  const auto file = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
                    "scene-loading.png";
  EXPECT_TRUE(shot.SavePng(file));
  if (!dir) std::filesystem::remove(file);

  overlay->EndLoading();
  Step(20);
  EXPECT_EQ(rs_.Capture().at(kW / 2, 20), red) << "hidden after the end";
}

}  // namespace
