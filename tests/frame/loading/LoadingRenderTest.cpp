// The loading overlay drawn headless over a screen: it covers it, and the picture is saved
// (LOADING_SHOT_DIR, when set, keeps it for a look).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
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

// The game's first loading screen shows before the interface kit's texture is up: its spinner
// is the kit's ring cut on its own, drawn with the same pixels as the kit's own sprite of it,
// which it takes once the kit is held.
TEST_F(LoadingRenderTest, TheSpinnerNeedsNoTextureOfTheWholeKitUntilTheKitIsHeld) {
  engine::TextureCache& textures = rs_.textures();
  ASSERT_FALSE(textures.Resolve("ui/kit.png").empty()) << "the generated interface kit";
  auto build = [&] {
    engine::GameObject& root = scene().Create("LoadingCanvas");
    engine::ui::MakeCanvas(root, 0);
    game::FitLoadingCanvas(root);
    return std::pair{&root, game::MakeLoadingFrame(root, nullptr)};
  };
  auto [first, cutFrame] = build();
  ASSERT_TRUE(cutFrame.spinner->sprite);
  EXPECT_FALSE(textures.Contains("ui/kit.png")) << "no texture of the whole kit";
  EXPECT_LE(cutFrame.spinner->sprite->texture->width() * cutFrame.spinner->sprite->texture->height(), 128 * 128);
  Step(3);
  const engine::Image cut = rs_.Capture();
  world().Destroy(first);
  Step();

  const engine::TexturePtr kit = textures.Get("ui/kit.png");  // held, as by the home screen
  auto [second, sheetFrame] = build();
  ASSERT_TRUE(sheetFrame.spinner->sprite);
  EXPECT_EQ(sheetFrame.spinner->sprite->texture, kit);
  Step(3);
  const engine::Image sheet = rs_.Capture();
  int differing = 0, ring = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      differing += cut.at(x, y) != sheet.at(x, y);
      ring += sheet.at(x, y) == engine::Rgba8{255, 255, 255, 255};
    }
  EXPECT_GT(ring, 50) << "the ring's white dots show";
  EXPECT_EQ(differing, 0);
  world().Destroy(second);
}

}  // namespace
