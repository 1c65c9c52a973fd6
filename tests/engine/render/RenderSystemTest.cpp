// The frame around the world: overlays in order, clip rectangles for UI drawing, and the
// window rendering headless through the offscreen video driver.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/Window.h"

namespace rendertest {
namespace {

using engine::Image;
using engine::RenderDevice;

void Fill(RenderDevice& d, SDL_Rect r, engine::Rgba8 c) {
  SDL_SetRenderDrawColor(d.sdl(), c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(d.sdl(), &r);
}

TEST_F(RenderTest, OverlaysDrawAfterTheWorldInOrderUntilDisconnected) {
  MakeCamera(engine::Color{0, 0, 1, 1});
  std::vector<int> calls;
  auto top = rs().AddOverlay(engine::RenderSystem::kTitleOrder, [&](RenderDevice& d) {
    calls.push_back(2);
    Fill(d, {0, 0, 50, 50}, kGreen);
  });
  auto ui = rs().AddOverlay(engine::RenderSystem::kUiOrder, [&](RenderDevice& d) {
    calls.push_back(1);
    Fill(d, {0, 0, 100, 100}, kRed);
  });
  Image img = Render();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(img.at(10, 10), kGreen);   // the higher order drew last
  EXPECT_EQ(img.at(70, 70), kRed);     // the UI over the world
  EXPECT_EQ(img.at(150, 150), kBlue);  // the camera's background
  top.disconnect();
  calls.clear();
  img = Render();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_EQ(img.at(10, 10), kRed);
}

TEST_F(RenderTest, ClipRectanglesCutItemsAddedAfterThem) {
  engine::DrawList list;
  auto quad = [&](engine::Rgba8 c) {
    const SDL_Color col{c.r, c.g, c.b, c.a};
    const SDL_Vertex v[4] = {{{0, 0}, col, {0, 0}}, {{200, 0}, col, {0, 0}}, {{200, 200}, col, {0, 0}},
                             {{0, 200}, col, {0, 0}}};
    list.AddQuad({}, nullptr, v);
  };
  quad(kRed);
  list.SetClip(SDL_Rect{50, 50, 20, 20});
  quad(kGreen);
  list.SetClip(std::nullopt);
  const auto stats = list.Flush(device().sdl(), {0, 0, kW, kH});
  EXPECT_EQ(stats.items, 2);
  EXPECT_EQ(stats.batches, 2);
  const Image img = device().ReadPixels();
  EXPECT_EQ(img.at(60, 60), kGreen);
  EXPECT_EQ(img.at(80, 60), kRed);
  EXPECT_EQ(list.size(), 0u);  // flushed lists start empty
}

TEST_F(RenderTest, ScreenSpaceSpritesSliceWithTheCanvasScale) {
  // 30 x 30: a 10-pixel blue frame around red; drawn at twice the pixel size of its borders.
  Image img(30, 30, kBlue);
  img.FillRect(10, 10, 10, 10, kRed);
  auto base = engine::Sprite::WholeTexture(engine::Texture::FromImage(device(), img, "frame"));
  auto sliced = engine::Sprite::WithBorder(*base, {10, 10, 10, 10});
  engine::DrawList list;
  engine::DrawSpriteOnScreen(list, device(), {}, *sliced, {20, 40, 160, 100}, engine::Color::white(),
                             engine::SpriteDrawMode::Sliced, 2.0f);
  list.Flush(device().sdl(), {0, 0, kW, kH});
  const Image out = device().ReadPixels();
  EXPECT_EQ(out.at(35, 90), kBlue);   // inside the left border, 20 pixels wide
  EXPECT_EQ(out.at(45, 90), kRed);
  EXPECT_EQ(out.at(100, 55), kBlue);  // top border
  EXPECT_EQ(out.at(100, 65), kRed);
  EXPECT_EQ(out.at(100, 135), kBlue);  // bottom border: y 120..140
  EXPECT_EQ(out.at(15, 90).a, 0);  // untouched

  // Simple mode stretches the whole picture to the rectangle.
  engine::DrawSpriteOnScreen(list, device(), {}, *base, {0, 0, 60, 60}, engine::Color::white());
  list.Flush(device().sdl(), {0, 0, kW, kH});
  const Image simple = device().ReadPixels();
  EXPECT_EQ(simple.at(10, 10), kBlue);
  EXPECT_EQ(simple.at(30, 30), kRed);
}

TEST(WindowTest, RendersHeadlessAndSavesThePicture) {
  // SDL's dummy video driver: a real window and software renderer, without the system GL
  // libraries the offscreen driver loads (which keep allocations the leak checker reports).
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  struct Restore {
    ~Restore() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
  } restore;
  engine::Window window({.width = 64, .height = 48, .vsync = false, .software = true});
  ASSERT_TRUE(window.ok());
  EXPECT_EQ(window.width(), 64);
  EXPECT_TRUE(window.device().software());
  window.Clear({1, 0, 0, 1});
  const Image shot = window.Capture();
  ASSERT_EQ(shot.height(), 48);
  EXPECT_EQ(shot.at(5, 5), kRed);
  const auto file = std::filesystem::temp_directory_path() / "render-window-test" / "shot.png";
  ASSERT_TRUE(window.SavePng(file));
  auto back = Image::Load(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->at(63, 47), kRed);
  std::filesystem::remove_all(file.parent_path());

  SDL_Event other{};
  other.type = SDL_KEYDOWN;
  other.key.keysym.sym = SDLK_F10;
  EXPECT_FALSE(window.HandleEvent(other));
  SDL_Event f11 = other;
  f11.key.keysym.sym = SDLK_F11;
  EXPECT_TRUE(window.HandleEvent(f11));
}

}  // namespace
}  // namespace rendertest
