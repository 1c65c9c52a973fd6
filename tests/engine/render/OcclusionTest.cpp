// What the draw list leaves out under opaque items drawn after (and the clear under them),
// and which parts it copies without blending: every frame must match, pixel for pixel, the
// same frame drawn whole (the savings off), while the counts say what was left out.
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextureCoverage.h"

namespace rendertest {
namespace {

using engine::Image;
using engine::Rgba8;
using engine::TextureCoverage;

constexpr int kC = TextureCoverage::kCell;

TEST(TextureCoverageTest, SolidCellsAreThoseWithoutASinglePixelShort) {
  struct Case {
    const char* name;
    int w, h;
    int px, py;     // the one pixel not fully opaque (-1: none)
    uint8_t alpha;  // its alpha
    // Cells (column, row) expected not solid; every other cell is.
    std::vector<std::pair<int, int>> open;
  };
  const Case cases[] = {
      {"all opaque", 3 * kC, 2 * kC, -1, -1, 255, {}},
      {"one pixel at 254 inside a cell", 3 * kC, 2 * kC, kC + 10, 20, 254, {{1, 0}}},
      {"a transparent pixel on a cell's right edge", 3 * kC, 2 * kC, kC - 1, kC + 5, 0, {{0, 1}}},
      {"a transparent pixel on a cell's left edge", 3 * kC, 2 * kC, kC, kC + 5, 0, {{1, 1}}},
      {"the last pixel of a partial last cell", 2 * kC + 10, 2 * kC + 3, 2 * kC + 9, 2 * kC + 2, 0, {{2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image img(c.w, c.h, {30, 60, 90, 255});
    if (c.px >= 0) img.set(c.px, c.py, {30, 60, 90, c.alpha});
    const TextureCoverage cov(img);
    ASSERT_TRUE(cov.hasGrid());
    EXPECT_EQ(cov.opaque(), c.open.empty());
    const int cols = (c.w + kC - 1) / kC, rows = (c.h + kC - 1) / kC;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < cols; ++x) {
        bool open = false;
        for (const auto& [ox, oy] : c.open) open |= ox == x && oy == y;
        EXPECT_EQ(cov.Solid(x, y), !open) << "cell " << x << "," << y;
      }
    // The solid parts of the whole picture: all of it but the open cells.
    std::vector<SDL_FRect> parts;
    cov.SolidParts({0, 0, static_cast<float>(c.w), static_cast<float>(c.h)}, parts);
    float open = 0;
    for (const auto& [ox, oy] : c.open)
      open += static_cast<float>(std::min(kC, c.w - ox * kC) * std::min(kC, c.h - oy * kC));
    EXPECT_FLOAT_EQ(Area(parts), static_cast<float>(c.w * c.h) - open);
  }
  // Without a grid: the whole source when every pixel is opaque, else nothing.
  std::vector<SDL_FRect> parts;
  TextureCoverage(Image(20, 20, {1, 2, 3, 255})).SolidParts({2, 2, 10, 10}, parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_FLOAT_EQ(Area(parts), 100);
  Image almost(20, 20, {1, 2, 3, 255});
  almost.set(19, 19, {1, 2, 3, 0});
  TextureCoverage(almost).SolidParts({2, 2, 10, 10}, parts);
  EXPECT_TRUE(parts.empty());
}

class OcclusionTest : public RenderTest {
 protected:
  ~OcclusionTest() override { engine::DrawList::SetSavings(true); }

  /// The frame drawn whole, then with the savings: the same pixels. Returns the stats of the
  /// second.
  engine::DrawList::Stats SameBothWays() {
    engine::DrawList::SetSavings(false);
    const Image whole = Render();
    engine::DrawList::SetSavings(true);
    const Image saved = Render();
    EXPECT_EQ(Differing(whole, saved), 0);
    return rs().lastStats();
  }

  /// Empties the scene of what the last case made.
  void ResetScene() {
    for (engine::Renderer* r : world().FindObjectsOfType<engine::Renderer>()) world().Destroy(&r->gameObject());
    for (engine::Camera* c : world().FindObjectsOfType<engine::Camera>()) world().Destroy(&c->gameObject());
    for (engine::SpriteMask* m : world().FindObjectsOfType<engine::SpriteMask>()) world().Destroy(&m->gameObject());
    world().FlushDestroys();
  }

  static int Differing(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.at(x, y) != b.at(x, y);
    return n;
  }
};

TEST_F(OcclusionTest, OnlyOpaqueUprightCoversDrawnAfterLeaveThingsOut) {
  struct Case {
    const char* name;
    float coverX = 0;     // the cover's place (units; 1 = 100 pixels)
    int coverOrder = 1;   // the red square has 0
    Rgba8 coverPixels = kGreen;
    float coverAlpha = 1;  // its tint's alpha
    float angle = 0;
    bool masked = false;
    bool otherCamera = false;  // the cover drawn by a second camera over the first
    bool targetPicture = false;  // the cover's picture is a render target's
    int hidden, cut;
    // Rectangles the clear filled, summed over the cameras: the red square alone leaves four
    // round it, a cover over the whole view none.
    int clearPieces;
  };
  const Case cases[] = {
      {.name = "covered", .hidden = 1, .cut = 0, .clearPieces = 0},
      {.name = "partly covered", .coverX = 1, .hidden = 0, .cut = 1, .clearPieces = 3},
      {.name = "covered by a translucent picture", .coverPixels = {0, 255, 0, 128}, .hidden = 0, .cut = 0, .clearPieces = 4},
      {.name = "covered by a tinted one", .coverAlpha = 0.6f, .hidden = 0, .cut = 0, .clearPieces = 4},
      {.name = "covered by a masked one", .masked = true, .hidden = 0, .cut = 0, .clearPieces = 4},
      {.name = "covered by a turned one", .angle = 30, .hidden = 0, .cut = 0, .clearPieces = 4},
      // Drawn first, the big square is itself the one partly covered.
      {.name = "cover drawn before", .coverOrder = -1, .hidden = 0, .cut = 1, .clearPieces = 0},
      {.name = "covered from another camera", .otherCamera = true, .hidden = 0, .cut = 0, .clearPieces = 4},
      {.name = "covered by a render target's picture", .targetPicture = true, .hidden = 0, .cut = 0, .clearPieces = 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetScene();
    auto& cam = MakeCamera(engine::Color{0.2f, 0.3f, 0.4f, 1});
    Place(Solid(kRed), {0, 0, 0}, 0, 0);  // 100 x 100 pixels in the middle
    engine::RenderTexture target(device(), 200, 200);
    engine::SpritePtr picture =
        c.targetPicture ? engine::Sprite::WholeTexture(target.texture()) : Solid(c.coverPixels, 200, 200);
    auto& cover = Place(picture, {c.coverX, 0, 0}, 0, c.coverOrder);
    cover.color.a = c.coverAlpha;
    cover.transform().SetLocalEulerAngles({0, 0, c.angle});
    if (c.masked) {
      cover.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
      auto& m = scene().Create("Mask").AddComponent<engine::SpriteMask>();
      m.size = {4, 4};
    }
    if (c.otherCamera) {
      cover.gameObject().layer = 1;
      cam.cullingMask = 1u;
      auto& second = MakeCamera();
      second.cullingMask = 2u;
      second.depth = 1;
      second.clearFlags = engine::CameraClear::Nothing;
    }
    const engine::DrawList::Stats s = SameBothWays();
    EXPECT_EQ(s.hiddenItems, c.hidden);
    EXPECT_EQ(s.cutItems, c.cut);
    EXPECT_EQ(s.clearPieces, c.clearPieces);
  }
}

// A 256 x 256 picture: opaque but for a transparent frame 20 pixels wide, so that the four
// middle cells are solid and the others partly transparent.
engine::SpritePtr FramedPicture(engine::RenderDevice& device) {
  Image img(4 * kC, 4 * kC);
  img.FillRect(20, 20, 4 * kC - 40, 4 * kC - 40, {250, 200, 20, 255});
  auto texture = engine::Texture::FromImage(device, img, "framed");
  return engine::Sprite::WholeTexture(texture, {0.5f, 0.5f}, 128);  // two units across
}

TEST_F(OcclusionTest, OwnOpaqueCellsCopyUnblendedAndScaledCopiesKeepEveryPixel) {
  struct Case {
    const char* name;
    float scale;
    bool flip;
    float x;  // units; past 0.5 the picture reaches out of the canvas
    bool cut;  // drawn in pieces (false: a scaled copy inside the canvas, which SDL would
               // stretch from the clipped part alone, is drawn whole)
  };
  const Case cases[] = {
      {"one texel a pixel", 1.28f, false, 0, true},
      {"scaled up past the edge", 1.7f, false, 0.3f, true},
      // (Mirrored, it keeps blending on the software renderer: only what covers it would cut it.)
      {"scaled down and flipped", 0.8f, true, 0.1f, false},
      {"scaled down inside", 0.8f, false, 0.1f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetScene();
    MakeCamera(engine::Color{0.1f, 0.1f, 0.6f, 1});
    Place(Solid(kRed, 200, 200), {0, 0, 0}, 0, 0);
    auto& r = Place(FramedPicture(device()), {c.x, -0.05f, 0}, 0, 1);
    r.transform().SetLocalScale({c.scale, c.scale, 1});
    r.flipX = c.flip;
    const engine::DrawList::Stats s = SameBothWays();
    // The red backdrop is cut round the picture's solid cells (whole tiles of them); the
    // picture goes in pieces when it may.
    EXPECT_EQ(s.cutItems, c.cut ? 2 : 1);
    EXPECT_EQ(s.hiddenItems, 0);
  }
}

}  // namespace
}  // namespace rendertest
