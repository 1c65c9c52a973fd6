// The art scale for the window: the character sheets and stage layers load below their size on
// the default window, in proportion to the window's height, whole on a window tall enough to
// show them at their size, and whole for everyone when the environment asks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "songdata/maps/ArtDrawScale.h"

namespace {

TEST(ArtDrawScaleTest, ArtLoadsScaledToTheWindowsHeight) {
  engine::SurfaceCanvas canvas(4, 4);
  const auto scaleAt = [&](int height) {
    engine::TextureCache textures(canvas.device(), {"/nowhere"});
    game::ScaleArtToWindow(textures, height);
    return std::pair{textures.ScaleFor("chars/any.png"), textures.ScaleFor("stages/any/sky.png")};
  };
  const auto [chars, stages] = scaleAt(960);
  EXPECT_LT(chars, 1.0f);
  EXPECT_LT(stages, 1.0f);
  const auto half = scaleAt(480);
  EXPECT_FLOAT_EQ(half.first, chars / 2);
  EXPECT_FLOAT_EQ(half.second, stages / 2);
  EXPECT_EQ(scaleAt(3840), std::pair(1.0f, 1.0f));
  // Other art and a window without a size are left whole.
  engine::TextureCache textures(canvas.device(), {"/nowhere"});
  game::ScaleArtToWindow(textures, 0);
  EXPECT_EQ(textures.ScaleFor("chars/any.png"), 1.0f);
  game::ScaleArtToWindow(textures, 960);
  EXPECT_EQ(textures.ScaleFor("ui/kit.png"), 1.0f);
  EXPECT_EQ(textures.ScaleFor("ui/home_background.png"), 0.5f);  // the screen's height over its own
  // A sheet drawn smaller than the others of its folder has a scale of its own.
  EXPECT_LT(textures.ScaleFor("chars/pippa.png"), textures.ScaleFor("chars/rico.png"));
  EXPECT_GE(textures.ScaleFor("chars/rico.png"), 0.84f);  // the singers' largest drawn share
  // A sheet drawn as a background dancer loads at the dressing's share, the same sheet singing
  // at the singers'.
  const std::string dancer = engine::UseName("chars/rico.png", game::kDressingArtUse);
  EXPECT_LT(textures.ScaleFor(dancer), textures.ScaleFor("chars/pippa.png"));
  EXPECT_GE(textures.ScaleFor(dancer), 0.39f);  // the dancers' largest drawn share
  EXPECT_EQ(game::ArtScalesForWindow(960).For(dancer), textures.ScaleFor(dancer));
  EXPECT_EQ(textures.ScaleFor(engine::UseName("ui/kit.png", game::kDressingArtUse)), 1.0f);
  // The scales of the first screen's decodes, made before the window opens, are the same.
  EXPECT_EQ(game::ArtScalesForWindow(960).For("chars/any.png"), textures.ScaleFor("chars/any.png"));
  EXPECT_TRUE(game::ArtScalesForWindow(0).empty());
  setenv("TEMPO_CLASH_FULL_TEXTURES", "1", 1);
  EXPECT_EQ(scaleAt(960), std::pair(1.0f, 1.0f));
  EXPECT_TRUE(game::ArtScalesForWindow(960).empty());
  unsetenv("TEMPO_CLASH_FULL_TEXTURES");
}

}  // namespace
