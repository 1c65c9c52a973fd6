// What drawing leaves out: the transparent cells of big textures (TextureCoverage), unblended
// copies of opaque textures, and the renderer choice of the window (accelerated first, the
// software renderer when forced or when none opens, the CPU rasteriser's thread count).
// Leaving things out must not change a pixel that shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/RasteriserThreads.h"
#include "engine/render/TextureCoverage.h"
#include "engine/render/Window.h"

namespace rendertest {
namespace {

using engine::Image;
using engine::Rgba8;
using engine::TextureCoverage;

constexpr int kC = TextureCoverage::kCell;

bool Overlap(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(TextureCoverageTest, VisiblePartsCoverExactlyTheCellsWithPixels) {
  // 4 x 4 cells; pixels in (1,1), (2,1), (1,2), (2,2): one square of 2 x 2 cells, and a
  // lone pixel in cell (3,3). Cells touching a visible pixel on their shared edge count too.
  Image img(4 * kC, 4 * kC);
  img.FillRect(kC + 10, kC + 10, 2 * kC - 20, 2 * kC - 20, {255, 0, 0, 255});
  img.set(3 * kC + 30, 3 * kC + 30, {0, 0, 255, 1});
  const TextureCoverage cov(img);
  ASSERT_TRUE(cov.hasGrid());
  EXPECT_FALSE(cov.opaque());
  struct Case {
    const char* name;
    SDL_FRect source;
    float area;  // of the visible parts
    int parts;
  };
  const Case cases[] = {
      {"whole picture", {0, 0, 4.f * kC, 4.f * kC}, 5.f * kC * kC, 2},
      {"empty top row", {0, 0, 4.f * kC, 1.f * kC}, 0, 0},
      {"half of the square", {0, 0, 2.f * kC, 4.f * kC}, 2.f * kC * kC, 1},
      {"inside one cell", {kC + 5.f, kC + 5.f, 20, 30}, 600, 1},
      {"lone pixel's cell", {3.f * kC, 3.f * kC, 1.f * kC, 1.f * kC}, 1.f * kC * kC, 1},
  };
  std::vector<SDL_FRect> parts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cov.VisibleParts(c.source, parts);
    EXPECT_EQ(static_cast<int>(parts.size()), c.parts);
    EXPECT_FLOAT_EQ(Area(parts), c.area);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const SDL_FRect& p = parts[i];
      EXPECT_GE(p.x, c.source.x);
      EXPECT_GE(p.y, c.source.y);
      EXPECT_LE(p.x + p.w, c.source.x + c.source.w);
      EXPECT_LE(p.y + p.h, c.source.y + c.source.h);
      for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(Overlap(p, parts[j]));
    }
  }
}

TEST(TextureCoverageTest, EdgePixelsMarkTheNeighbourCellAndOpacityIsWholePicture) {
  Image img(2 * kC, 2 * kC);
  img.set(kC - 1, 5, {255, 255, 255, 255});  // right edge of cell (0,0): smooth scaling spreads it into (1,0)
  const TextureCoverage edge(img);
  EXPECT_TRUE(edge.Visible(0, 0));
  EXPECT_TRUE(edge.Visible(1, 0));
  EXPECT_FALSE(edge.Visible(0, 1));
  EXPECT_FALSE(edge.Visible(1, 1));

  EXPECT_TRUE(TextureCoverage(Image(2 * kC, 2 * kC, {9, 9, 9, 255})).opaque());
  Image almost(2 * kC, 2 * kC, {9, 9, 9, 255});
  almost.set(70, 100, {9, 9, 9, 254});
  EXPECT_FALSE(TextureCoverage(almost).opaque());
  // Small pictures: no grid, the source comes back whole.
  const TextureCoverage small(Image(20, 20));
  EXPECT_FALSE(small.hasGrid());
  std::vector<SDL_FRect> parts;
  small.VisibleParts({0, 0, 20, 20}, parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_FLOAT_EQ(parts[0].w, 20);
}

TEST(TextureCoverageTest, FlatTellsWhereEveryPixelHasOneHalfTransparentColour) {
  // A 64 x 48 picture (too small for a grid: flat runs are noted whatever the size): a 48-wide
  // panel of colour A over rows 4-19 and B over rows 20-35, one pixel of A a level off, an
  // opaque band on top and a half-transparent run too short to note at the bottom.
  const Rgba8 a{29, 22, 52, 148}, b{29, 22, 52, 100};
  Image img(64, 48);
  img.FillRect(0, 0, 64, 4, {10, 10, 10, 255});
  img.FillRect(8, 4, 48, 16, a);
  img.FillRect(8, 20, 48, 16, b);
  img.set(20, 10, {29, 22, 52, 149});
  img.FillRect(0, 40, TextureCoverage::kMinFlatRun - 1, 2, a);
  struct Case {
    const char* name;
    SDL_Rect texels;
    bool flat;
    Rgba8 colour;
  };
  const Case cases[] = {
      {"inside A", {8, 4, 32, 6}, true, a},
      {"inside A right of the odd pixel", {21, 4, 35, 16}, true, a},
      {"inside B", {10, 22, 40, 10}, true, b},
      {"the odd pixel", {10, 8, 20, 4}, false, {}},
      {"A over B", {10, 15, 20, 10}, false, {}},
      {"one column past the panel", {7, 22, 20, 4}, false, {}},
      {"one row past the panel", {10, 30, 20, 7}, false, {}},
      {"the opaque band", {8, 0, 40, 4}, false, {}},
      {"a run shorter than noted", {0, 40, 8, 2}, false, {}},
      {"reaching outside the picture", {40, 22, 30, 4}, false, {}},
      {"empty", {10, 22, 0, 4}, false, {}},
  };
  // Rows scanned top down (whole picture) and bottom up (as bands may come) tell the same.
  TextureCoverage whole(img);
  TextureCoverage upward(img.width(), img.height());
  for (int y = img.height() - 1; y >= 0; --y) upward.ScanRow(y, img.data() + static_cast<std::size_t>(y) * 64 * 4);
  for (const TextureCoverage* cov : {&whole, &upward}) {
    ASSERT_TRUE(cov->hasFlat());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      SDL_Color got{1, 2, 3, 4};
      ASSERT_EQ(cov->Flat(c.texels, got), c.flat);
      if (c.flat) {
        EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b && got.a == c.colour.a);
      }
    }
  }
  // A picture with no half-transparent run has nothing to say.
  EXPECT_FALSE(TextureCoverage(Image(64, 48, {9, 9, 9, 255})).hasFlat());
  EXPECT_FALSE(TextureCoverage(Image(64, 48)).hasFlat());
}

class DrawSavingsTest : public RenderTest {
 protected:
  ~DrawSavingsTest() override { engine::DrawList::SetSavings(true); }
  Image RenderWith(bool savings) {
    engine::DrawList::SetSavings(savings);
    return Render();
  }
};

// Counts pixels whose channels differ by more than `tolerance`.
int Differing(const Image& a, const Image& b, int tolerance) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Rgba8 p = a.at(x, y), q = b.at(x, y);
      if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance) ++n;
    }
  return n;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// On a GPU renderer (Mesa's on the CPU here; skipped where none opens) a quad that samples one
// half-transparent colour is drawn as a fill of it and shows the same pixels as the textured
// draw; quads that sample more than that colour, or whose texture adds, stay textured.
TEST(FlatFillTest, AQuadSamplingOneHalfTransparentColourIsFilledWithItOnTheGpu) {
  // The GL stack keeps allocations in modules it unloads before the leak check runs, which no
  // suppression can name, so sanitizer builds (which check leaks) leave this to plain builds.
  if (kAddressSanitizer) GTEST_SKIP() << "the GL stack's allocations fail the leak check";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  struct Restore {
    ~Restore() {
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
      engine::DrawList::SetSavings(true);
    }
  } restore;
  engine::Window window({.width = 160, .height = 120, .vsync = false, .cpuRasteriser = true});
  if (!window.ok() || window.device().software()) GTEST_SKIP() << "no GPU renderer opens here";
  // A panel picture: a 64 x 64 flat middle in a frame of another colour (x 0-7, y 0-3 and past 72).
  Image panel(80, 72, {64, 64, 93, 167});
  panel.FillRect(8, 4, 64, 64, {29, 22, 52, 148});
  // What the panel lies over: colour changing along both axes.
  Image ground(160, 120);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x)
      ground.set(x, y, {static_cast<uint8_t>(x * 3 % 256), static_cast<uint8_t>(y * 2), 90, 255});
  engine::RenderDevice& device = window.device();
  const engine::TexturePtr panelTex = engine::Texture::FromImage(device, panel, "panel");
  const engine::TexturePtr addTex = engine::Texture::FromImage(device, panel, "panel-add");
  SDL_SetTextureBlendMode(addTex->sdl(), SDL_BLENDMODE_ADD);
  const engine::TexturePtr groundTex = engine::Texture::FromImage(device, ground, "ground");
  const float pw = 80, ph = 72;
  // Texture rectangle [sx, sy, sw, sh] in panel pixels onto screen corners going round.
  auto quad = [&](float sx, float sy, float sw, float sh, const SDL_FPoint (&at)[4], SDL_Color c) {
    std::array<SDL_Vertex, 4> v;
    const SDL_FPoint uv[4] = {{sx / pw, sy / ph}, {(sx + sw) / pw, sy / ph}, {(sx + sw) / pw, (sy + sh) / ph},
                              {sx / pw, (sy + sh) / ph}};
    for (int i = 0; i < 4; ++i) v[i] = {at[i], c, uv[i]};
    return v;
  };
  auto box = [](float x, float y, float w, float h) {
    return std::array<SDL_FPoint, 4>{SDL_FPoint{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  };
  struct Case {
    const char* name;
    SDL_FRect source;             // of the panel
    std::array<SDL_FPoint, 4> at;  // on the screen
    SDL_Color colour;
    bool add;
    int filled;
  };
  const SDL_Color white{255, 255, 255, 255};
  const Case cases[] = {
      {"stretched over most of the screen", {9, 5, 62, 62}, box(10.5f, 3.25f, 139.5f, 113.5f), white, false, 1},
      {"shrunk", {9, 5, 62, 62}, box(20, 20, 20.5f, 11), white, false, 1},
      {"flipped and tinted", {71, 5, -62, 62}, box(5, 7.5f, 90, 100), {200, 120, 255, 180}, false, 1},
      {"turned", {9, 5, 62, 62}, {{{80, 5}, {150, 60}, {80, 115}, {10, 60}}}, white, false, 1},
      {"at the flat part's edge: smooth sampling reads the frame", {8, 4, 64, 64}, box(10, 10, 100, 100), white, false, 0},
      {"the frame", {0, 0, 80, 72}, box(10, 10, 100, 100), white, false, 0},
      {"a texture that adds", {9, 5, 62, 62}, box(10, 10, 100, 100), white, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image shown[2];
    int filled[2] = {0, 0};
    for (int savings = 0; savings < 2; ++savings) {
      engine::DrawList::SetSavings(savings != 0);
      engine::DrawList list;
      const SDL_Vertex under[4] = {{{0, 0}, white, {0, 0}}, {{160, 0}, white, {1, 0}}, {{160, 120}, white, {1, 1}},
                                   {{0, 120}, white, {0, 1}}};
      list.AddQuad({0, 0, 0}, groundTex->sdl(), under, engine::MaskInteraction::None, true, &groundTex->coverage());
      const engine::TexturePtr& tex = c.add ? addTex : panelTex;
      SDL_FPoint at[4];
      std::copy(c.at.begin(), c.at.end(), at);
      const std::array<SDL_Vertex, 4> v = quad(c.source.x, c.source.y, c.source.w, c.source.h, at, c.colour);
      const SDL_Vertex corners[4] = {v[0], v[1], v[2], v[3]};
      list.AddQuad({0, 1, 0}, tex->sdl(), corners, engine::MaskInteraction::None, false, &tex->coverage());
      filled[savings] = list.Flush(window.renderer(), {0, 0, 160, 120}).flatItems;
      shown[savings] = window.Capture();
    }
    EXPECT_EQ(filled[0], 0);
    EXPECT_EQ(filled[1], c.filled);
    // The same pixels; with a tint, give or take the GPU's rounding of a colour times a colour.
    const bool tinted = c.colour.r != 255 || c.colour.g != 255 || c.colour.b != 255 || c.colour.a != 255;
    EXPECT_EQ(Differing(shown[0], shown[1], tinted ? 1 : 0), 0);
  }
}

// A 256 x 256 picture, transparent but for a red block over four cells and a soft green dot.
engine::SpritePtr SparsePicture(engine::RenderDevice& device) {
  Image img(4 * kC, 4 * kC);
  img.FillRect(kC / 2, kC / 2, kC, kC, {255, 0, 0, 255});
  img.FillRect(3 * kC - 3, 2 * kC + 7, 6, 6, {0, 255, 0, 128});
  return engine::Sprite::WholeTexture(engine::Texture::FromImage(device, img, "sparse"), {0.5f, 0.5f}, 128);
}

TEST_F(DrawSavingsTest, SkippingTransparentCellsDrawsTheSamePixels) {
  MakeCamera(engine::Color{0.2f, 0.3f, 0.4f, 1});
  auto& r = Place(SparsePicture(device()), {0.1f, -0.05f, 0});
  struct Case {
    const char* name;
    float angle, scale;
    bool flip;
    // Scaled parts are stretched one by one and turned ones rasterised as triangles: along
    // their shared edges a few pixels may round apart (a lost cell would be thousands).
    int tolerance, allowed;
  };
  const Case cases[] = {{"upright", 0, 1, false, 0, 0},
                        {"scaled down and flipped", 0, 0.55f, true, 8, 12},
                        {"turned", 30, 0.8f, false, 8, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    r.transform().SetLocalEulerAngles({0, 0, c.angle});
    r.transform().SetLocalScale({c.scale, c.scale, 1});
    r.flipX = c.flip;
    const Image whole = RenderWith(false);
    const int wholeItems = rs().lastStats().items;
    const Image skipped = RenderWith(true);
    EXPECT_LE(Differing(whole, skipped, c.tolerance), c.allowed);
    EXPECT_GE(rs().lastStats().items, wholeItems);  // the quad became its visible parts
  }
}

// A faint beam that widens row by row of cells, as a stage's spotlight: its visible runs differ
// in width from one row of cells to the next, so its parts meet part way along their edges.
engine::SpritePtr WideningBeam(engine::RenderDevice& device) {
  Image img(4 * kC, 4 * kC);
  for (int row = 0; row < 4; ++row) img.FillRect(0, row * kC, (row + 1) * kC, kC, {255, 255, 255, 96});
  return engine::Sprite::WholeTexture(engine::Texture::FromImage(device, img, "beam"), {0.5f, 0.5f}, 128);
}

TEST_F(DrawSavingsTest, ATurnedPictureShowsNoSeamWhereItsPartsWouldMeet) {
  // Each pixel of the beam is blended once over black: 96. A seam inside it blends pixels
  // twice (about 156) or leaves them black. Near the beam's outline (two pixels) and at the
  // screen's edge a turned copy may round pixels either way, as the whole quad's triangles do.
  MakeCamera();
  auto& r = Place(WideningBeam(device()), {0.05f, 0.02f, 0});
  const struct {
    float angle, scale;
  } cases[] = {{12, 1}, {30, 0.8f}, {-20, 0.9f}, {45, 0.7f}, {100, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    r.transform().SetLocalEulerAngles({0, 0, c.angle});
    r.transform().SetLocalScale({c.scale, c.scale, 1});
    const Image whole = RenderWith(false);
    const Image skipped = RenderWith(true);
    // Near the outline: the whole quad's picture has beam and background around the pixel.
    auto outline = [&](int x, int y) {
      if (x < 2 || y < 2 || x >= whole.width() - 2 || y >= whole.height() - 2) return true;
      bool beam = false, background = false;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) (whole.at(x + dx, y + dy).r > 48 ? beam : background) = true;
      return beam && background;
    };
    int twice = 0, inside = 0, differing = 0;
    for (int y = 0; y < skipped.height(); ++y)
      for (int x = 0; x < skipped.width(); ++x) {
        const int got = skipped.at(x, y).r;
        twice += got > 110;
        if (std::abs(got - whole.at(x, y).r) <= 8) continue;
        ++differing;
        inside += !outline(x, y);
      }
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(inside, 0) << "of " << differing << " pixels unlike the whole quad's";
  }
}

TEST_F(DrawSavingsTest, OpaqueTexturesCopyUnblendedButStillFadeWhenTinted) {
  MakeCamera(engine::Color{0, 0, 1, 1});
  auto& r = Place(Solid({200, 100, 50, 255}), {0, 0, 0});
  EXPECT_EQ(RenderWith(true).at(100, 100), RenderWith(false).at(100, 100));
  EXPECT_EQ(RenderWith(true).at(100, 100), (Rgba8{200, 100, 50, 255}));
  // Half alpha: the blue background shows through whatever the texture is.
  r.color = {1, 1, 1, 0.5f};
  const Rgba8 faded = RenderWith(true).at(100, 100);
  EXPECT_EQ(faded, RenderWith(false).at(100, 100));
  EXPECT_NEAR(faded.b, 152, 2);
  EXPECT_NEAR(faded.r, 100, 2);
}

TEST(RendererChoiceTest, TheEnvironmentForcesTheSoftwareRenderer) {
  struct Case {
    const char* own;
    const char* sdl;
    bool forced;
  };
  const Case cases[] = {{nullptr, nullptr, false}, {"1", nullptr, true},       {"0", nullptr, false},
                        {"", nullptr, false},      {nullptr, "software", true}, {nullptr, "opengl", false}};
  const char* keepSdl = std::getenv("SDL_RENDER_DRIVER");
  const std::string kept = keepSdl ? keepSdl : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.own ? c.own : "-") + " / " + (c.sdl ? c.sdl : "-"));
    if (c.own) setenv("TEMPO_CLASH_SOFTWARE_RENDER", c.own, 1);
    else unsetenv("TEMPO_CLASH_SOFTWARE_RENDER");
    if (c.sdl) setenv("SDL_RENDER_DRIVER", c.sdl, 1);
    else unsetenv("SDL_RENDER_DRIVER");
    EXPECT_EQ(engine::SoftwareRenderForced(), c.forced);
  }
  unsetenv("TEMPO_CLASH_SOFTWARE_RENDER");
  if (keepSdl) setenv("SDL_RENDER_DRIVER", kept.c_str(), 1);
  else unsetenv("SDL_RENDER_DRIVER");
}

TEST(RendererChoiceTest, OpenGlDriversThatDrawOnTheCpuAreKnownByTheirRendererString) {
  struct Case {
    const char* renderer;
    bool cpu;
  };
  const Case cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                        {"softpipe", true},
                        {"Software Rasterizer", true},
                        {"Mesa DRI swrast", true},
                        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
                        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
                        {"", false}};
  for (const Case& c : cases) EXPECT_EQ(engine::IsCpuRasteriser(c.renderer), c.cpu) << c.renderer;
}

TEST(RendererChoiceTest, WithoutAnAcceleratedRendererTheWindowFallsBackAndSaysSoOnce) {
  // SDL's dummy video driver offers no accelerated renderer (and loads no GL stack).
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const char* keepSdl = std::getenv("SDL_RENDER_DRIVER");
  const std::string kept = keepSdl ? keepSdl : "";
  unsetenv("SDL_RENDER_DRIVER");
  struct Restore {
    const char* had;
    std::string value;
    ~Restore() {
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
      if (had) setenv("SDL_RENDER_DRIVER", value.c_str(), 1);
    }
  } restore{keepSdl, kept};
  LogCapture log;
  engine::Window window({.width = 64, .height = 48, .vsync = false});
  ASSERT_TRUE(window.ok());
  EXPECT_TRUE(window.device().software());
  EXPECT_EQ(window.rendererName(), "software");
  EXPECT_EQ(log.Count("no accelerated renderer"), 1);
  window.Clear({0, 1, 0, 1});
  EXPECT_EQ(window.Capture().at(3, 3), kGreen);
}

}  // namespace
}  // namespace rendertest

// Sets an environment variable (or unsets it for nullptr) for one scope, then puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(RendererChoiceTest, AnAcceleratedRendererIsTriedOnlyWhereSomeoneSeesItOrAsksForIt) {
  struct Case {
    const char* name;
    bool software, cpuRasteriser;
    const char* sdl;  // SDL_RENDER_DRIVER
    const char* video;
    bool tries, refusesCpu, offscreen;
  };
  const Case cases[] = {
      {"a desktop window", false, false, nullptr, "x11", true, true, false},
      {"wayland", false, false, nullptr, "wayland", true, true, false},
      {"headless", false, false, nullptr, "offscreen", false, true, true},
      {"headless, any case", false, false, nullptr, "OffScreen", false, true, true},
      {"headless, OpenGL named", false, false, "opengl", "offscreen", true, false, true},
      {"headless bench measuring OpenGL", false, true, nullptr, "offscreen", true, false, true},
      {"desktop, OpenGL named", false, false, "opengl", "x11", true, false, false},
      {"software forced by the window", true, false, nullptr, "x11", false, true, false},
      {"software named", false, false, "software", "x11", false, false, false},
      {"no video driver name", false, false, nullptr, "", true, true, false},
  };
  const ScopedEnv noOwn("TEMPO_CLASH_SOFTWARE_RENDER", nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnv sdl("SDL_RENDER_DRIVER", c.sdl);
    engine::WindowDef def;
    def.software = c.software;
    def.cpuRasteriser = c.cpuRasteriser;
    const engine::RendererChoice choice = engine::ChooseRenderer(def, c.video);
    EXPECT_EQ(choice.tryAccelerated, c.tries);
    EXPECT_EQ(choice.refuseCpuRasteriser, c.refusesCpu);
    EXPECT_EQ(choice.offscreen, c.offscreen);
    EXPECT_EQ(std::string(choice.why).empty(), c.tries);
  }
}

TEST(RendererChoiceTest, TheGameSetsTheCpuRasterisersThreadsOnlyForLlvmpipeAndOnlyWhereThePlayerDidNot) {
  struct Case {
    const char* name;
    const char* player;  // LP_NUM_THREADS before the window (nullptr: not set)
    int cpus;
    const char* glRenderer;  // what opened ("" none, or not OpenGL)
    const char* whileOpening;  // LP_NUM_THREADS while the renderer opens (nullptr: not set)
    int kept;                  // what Settle returns
    const char* after;         // LP_NUM_THREADS afterwards
  };
  const Case cases[] = {
      {"llvmpipe on a big machine", nullptr, 15, "llvmpipe (LLVM 15.0.6, 256 bits)", "4", 4, "4"},
      {"llvmpipe, named in capitals", nullptr, 8, "LLVMPIPE", "4", 4, "4"},
      {"llvmpipe on two CPUs", nullptr, 2, "llvmpipe (LLVM 15.0.6, 256 bits)", "2", 2, "2"},
      {"no CPU count known", nullptr, 0, "llvmpipe (LLVM 15.0.6, 256 bits)", "1", 1, "1"},
      {"a GPU driver", nullptr, 15, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "4", 0, nullptr},
      {"another CPU rasteriser", nullptr, 15, "softpipe", "4", 0, nullptr},
      {"no accelerated renderer kept", nullptr, 15, "", "4", 0, nullptr},
      {"the player's count", "12", 15, "llvmpipe (LLVM 15.0.6, 256 bits)", "12", 0, "12"},
      {"the player's count on a GPU", "1", 15, "NVIDIA GeForce GTX 1060/PCIe/SSE2", "1", 0, "1"},
      {"set empty by the player", "", 15, "llvmpipe (LLVM 15.0.6, 256 bits)", "", 0, ""},
  };
  const auto value = [] {
    const char* v = std::getenv("LP_NUM_THREADS");
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto expected = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnv player("LP_NUM_THREADS", c.player);
    engine::RasteriserThreads threads(c.cpus);
    EXPECT_EQ(value(), expected(c.whileOpening));
    EXPECT_EQ(threads.Settle(c.glRenderer), c.kept);
    EXPECT_EQ(value(), expected(c.after));
  }
}
