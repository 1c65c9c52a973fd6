// The layer cache: a still bottom of the frame (an opaque backdrop and the layers over it) is
// kept in a render target and copied; what shows must be what drawing the layers shows, and
// a change under the cache (camera, layer, tint, texture pixels, another texture at the same
// address) must draw afresh, and pixels written into other textures must not. These run
// on the software canvas with caching turned on (the game turns it on for accelerated
// renderers only), where a copy of the target is pixel for pixel the direct draw.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/LayerCache.h"
#include "engine/render/Texture.h"

namespace rendertest {
namespace {

using engine::Image;
using engine::LayerCache;
using engine::Rgba8;
using engine::Vec3;

constexpr Rgba8 kHalfGreen{0, 255, 0, 128};
constexpr Rgba8 kHalfBlue{0, 0, 255, 100};
constexpr Rgba8 kHalfWhite{255, 255, 255, 90};

// Pixels whose colour differs between two captures of the same size.
int Differences(const Image& a, const Image& b) {
  EXPECT_EQ(a.width(), b.width());
  EXPECT_EQ(a.height(), b.height());
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Rgba8 p = a.at(x, y), q = b.at(x, y);
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return n;
}

// While it lives, SDL's memory calls keep the blocks SDL frees and hand the last freed block
// of a size back to the next request that fits it (as a caching allocator may), so a texture
// made right after one is freed gets the freed one's address. Every block is the C library's;
// those it kept are released when it goes.
class ReusingSdlMemory {
 public:
  ReusingSdlMemory() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    self_ = this;
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
  }
  ~ReusingSdlMemory() {
    SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_);
    for (auto& [size, blocks] : freed_)
      for (void* block : blocks) free_(block);
    self_ = nullptr;
  }
  ReusingSdlMemory(const ReusingSdlMemory&) = delete;
  ReusingSdlMemory& operator=(const ReusingSdlMemory&) = delete;

 private:
  static void* Take(std::size_t size) {
    // A kept block of the same size class: room for `size`, less than 16 bytes more.
    auto it = self_->freed_.lower_bound(size);
    if (it == self_->freed_.end() || it->first >= size + 16 || it->second.empty()) return self_->malloc_(size);
    void* block = it->second.back();
    it->second.pop_back();
    if (it->second.empty()) self_->freed_.erase(it);
    return block;
  }
  static void* SDLCALL Malloc(std::size_t size) { return Take(size); }
  static void* SDLCALL Calloc(std::size_t n, std::size_t size) {
    void* block = Take(n * size);
    if (block) std::memset(block, 0, n * size);
    return block;
  }
  static void* SDLCALL Realloc(void* block, std::size_t size) { return self_->realloc_(block, size); }
  static void SDLCALL Free(void* block) {
    if (block) self_->freed_[malloc_usable_size(block)].push_back(block);
  }

  static inline ReusingSdlMemory* self_ = nullptr;
  SDL_malloc_func malloc_ = nullptr;
  SDL_calloc_func calloc_ = nullptr;
  SDL_realloc_func realloc_ = nullptr;
  SDL_free_func free_ = nullptr;
  std::map<std::size_t, std::vector<void*>> freed_;  // by usable size
};

// A stage: an opaque backdrop larger than the view, two half-transparent layers over it, and
// a singer above them that moves every frame (it is never part of what is kept).
struct Stage {
  engine::GameObject* camera;
  engine::SpriteRenderer *backdrop, *far, *near, *singer;
  engine::TexturePtr farTexture;
  bool farRewritten = false;
  bool farReplacedInPlace = false;  // the far layer shows its replacement picture
  engine::TexturePtr elsewhere;     // a texture no kept item draws
};

// What one frame of a case sets, from the frame's number alone, so a second pass draws the
// same frames.
using Script = std::function<void(Stage&, int frame)>;

class LayerCacheTest : public RenderTest {
 protected:
  Stage BuildStage() {
    Stage s{};
    s.camera = &MakeCamera().gameObject();
    s.backdrop = &Place(Solid(kRed, 300, 300), {0, 0, 0}, 0, -100);
    s.farTexture = engine::Texture::FromImage(device(), Image(120, 80, kHalfGreen), "far");
    s.far = &Place(engine::Sprite::WholeTexture(s.farTexture), {-0.3f, 0.2f, 0}, 0, -90);
    s.near = &Place(Solid(kHalfBlue, 90, 140), {0.4f, -0.1f, 0}, 0, -80);
    s.singer = &Place(Solid(kBlue, 30, 30), {0, 0, 0}, 0, 0);
    return s;
  }
  static void Hide(Stage& s) {
    for (engine::GameObject* o : {s.camera, &s.backdrop->gameObject(), &s.far->gameObject(), &s.near->gameObject(),
                                  &s.singer->gameObject()})
      o->SetActive(false);
  }
  // Draws frames 0..last twice, kept and direct; returns the kept pass's captures, cached
  // item counts and cache counters, and checks every frame against the direct pass.
  struct Pass {
    std::vector<int> cachedItems;
    LayerCache::Counters counters;
  };
  Pass DrawBoth(Stage& s, const Script& script, int last) {
    Pass kept;
    std::vector<Image> shots;
    rs().SetLayerCaching(true);
    for (int f = 0; f <= last; ++f) {
      Frame(s, script, f);
      shots.push_back(Render());
      kept.cachedItems.push_back(rs().lastStats().cachedItems);
    }
    kept.counters = rs().layerCacheCounters();
    rs().SetLayerCaching(false);
    for (int f = 0; f <= last; ++f) {
      Frame(s, script, f);
      SCOPED_TRACE(f);
      EXPECT_EQ(Differences(shots[static_cast<std::size_t>(f)], Render()), 0);
      EXPECT_EQ(rs().lastStats().cachedItems, 0);
    }
    return kept;
  }

 private:
  void Frame(Stage& s, const Script& script, int f) {
    s.singer->transform().SetLocalPosition({0.05f * static_cast<float>(f % 5) - 0.1f, 0, 0});
    script(s, f);
  }
};

TEST_F(LayerCacheTest, AStillStageIsKeptAfterItsStillFramesAndLooksAsDrawn) {
  Stage s = BuildStage();
  const Pass kept = DrawBoth(s, [](Stage&, int) {}, 6);
  // Built on the third frame drawn the same, copied from then on; the backdrop and both
  // layers come from the target.
  const std::vector<int> expected{0, 0, 3, 3, 3, 3, 3};
  EXPECT_EQ(kept.cachedItems, expected);
  EXPECT_EQ(kept.counters.builds, 1);
  EXPECT_EQ(kept.counters.copies, 4);
}

TEST_F(LayerCacheTest, AChangeUnderTheKeptLayersDrawsAfresh) {
  constexpr int kChange = 4;  // the cache is copied at frames 3 and 4 unless this changes it
  struct Case {
    const char* name;
    Script script;
    int cachedAtChange;  // items from the target at the change's frame
    long builds;         // over frames 0..kChange
  };
  const Case cases[] = {
      {"nothing under it changes", [](Stage&, int) {}, 3, 1},
      {"the camera moves",
       [](Stage& st, int f) { st.camera->transform().SetLocalPosition({f >= kChange ? 0.02f : 0.f, 0, -10}); }, 0, 1},
      {"the camera zooms",
       [](Stage& st, int f) { st.camera->GetComponent<engine::Camera>()->orthographicSize = f >= kChange ? 0.9f : 1; },
       0, 1},
      // The layers under it stay: those two are kept again at once.
      {"the top layer moves (parallax)",
       [](Stage& st, int f) { st.near->transform().SetLocalPosition({f >= kChange ? 0.45f : 0.4f, -0.1f, 0}); }, 2, 2},
      {"a layer is tinted",
       [](Stage& st, int f) { st.far->color = f >= kChange ? engine::Color{1, 0.5f, 0.5f, 1} : engine::Color::white(); },
       0, 1},
      {"the top layer is hidden", [](Stage& st, int f) { st.near->SetEnabled(f < kChange); }, 2, 2},
      {"a layer under the top one is hidden", [](Stage& st, int f) { st.far->SetEnabled(f < kChange); }, 0, 1},
      // Same quads, new pixels: built again at once (the run itself has been still long enough).
      {"a layer's texture is rewritten",
       [](Stage& st, int f) {
         const bool rewrite = f >= kChange;
         if (rewrite == st.farRewritten) return;
         st.farTexture->Update(Image(120, 80, rewrite ? kHalfWhite : kHalfGreen));
         st.farRewritten = rewrite;
       },
       3, 2},
      // Pixels written into textures that are not in the kept run: the target still holds
      // what the frame shows (a score's text made again every hit must not redraw the stage).
      {"a texture that is not kept is rewritten",
       [this](Stage& st, int f) {
         if (f < kChange) return;
         if (!st.elsewhere) st.elsewhere = engine::Texture::FromImage(device(), Image(16, 16, kHalfGreen), "text");
         st.elsewhere->Update(Image(16, 16, f % 2 ? kHalfWhite : kHalfBlue));
       },
       3, 1},
      {"a new texture is made and dropped",
       [this](Stage&, int f) {
         if (f >= kChange) engine::Texture::FromImage(device(), Image(16, 16, kHalfWhite), "text");
       },
       3, 1},
      // Another texture of the same size at the freed one's address: a new picture all the
      // same, so the run ends there (taken for the old one, only a counted pixel write would
      // keep the kept target from showing the old picture).
      {"a layer's texture is freed and another made in its place",
       [this](Stage& st, int f) {
         const bool replace = f >= kChange;
         if (replace == st.farReplacedInPlace) return;
         SDL_Texture* const freed = st.farTexture->sdl();
         const Image picture(120, 80, replace ? kHalfWhite : kHalfGreen);
         // SDL's allocations hand back the last freed block of a size, so the new handle
         // takes the freed one's address.
         ReusingSdlMemory reuse;
         st.far->sprite = nullptr;
         st.farTexture = nullptr;
         st.farTexture = engine::Texture::FromImage(device(), picture, "far");
         if (replace) {
           ASSERT_EQ(st.farTexture->sdl(), freed);
         }
         st.far->sprite = engine::Sprite::WholeTexture(st.farTexture);
         st.farReplacedInPlace = replace;
       },
       0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s = BuildStage();
    const Pass kept = DrawBoth(s, c.script, kChange);
    EXPECT_EQ(kept.cachedItems[kChange - 1], 3);  // kept before the change
    EXPECT_EQ(kept.cachedItems[kChange], c.cachedAtChange);
    EXPECT_EQ(kept.counters.builds, c.builds);
    Hide(s);
  }
}

// A singer standing still over a still stage and changing pose now and then (the top layer,
// here, moving every few frames): the stage under it is kept from the first change on and is
// not drawn again at the later ones.
TEST_F(LayerCacheTest, AnItemOverTheKeptLayersThatChangesNowAndThenLeavesThemKept) {
  constexpr int kPose = 5;  // frames between changes
  constexpr int kLast = 4 * kPose;
  Stage s = BuildStage();
  const Pass kept = DrawBoth(
      s, [](Stage& st, int f) { st.near->transform().SetLocalPosition({f / kPose % 2 ? 0.45f : 0.4f, -0.1f, 0}); },
      kLast);
  // All three kept once still; from the first change on, the backdrop and the far layer.
  for (int f = kPose; f <= kLast; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(kept.cachedItems[static_cast<std::size_t>(f)], 2);
  }
  EXPECT_EQ(kept.counters.builds, 2);
  EXPECT_EQ(kept.counters.copies, kLast + 1 - 2 - 2);  // two direct frames before the first build
}

// The same singer over a stage the camera pans across (or zooms into) between its poses:
// once the camera rests again, the stage is kept without the singer from the start, so its
// next pose does not draw the stage again. A change over the stage seen only once, or other
// layers after the move, are not carried over.
TEST_F(LayerCacheTest, AfterAPanTheStageIsKeptWithoutTheItemsSeenChangingOverIt) {
  static constexpr int kPose = 4;                     // frames between the top layer's changes
  static constexpr int kMoveFrom = 10, kMoveTo = 13;  // the camera moves on these frames, then rests
  static constexpr int kLast = 22;
  auto moving = [](int f) { return static_cast<float>(std::clamp(f, kMoveFrom - 1, kMoveTo) - (kMoveFrom - 1)); };
  auto pose = [](Stage& st, int f) {
    st.near->transform().SetLocalPosition({f / kPose % 2 ? 0.45f : 0.4f, -0.1f, 0});
  };
  auto pan = [&](Stage& st, int f) { st.camera->transform().SetLocalPosition({0.02f * moving(f), 0, -10}); };
  struct Case {
    const char* name;
    Script script;
    std::vector<int> cached;  // items from the target, frames 0..kLast
    long builds;
  };
  const Case cases[] = {
      // Kept whole, then its bottom from the first pose on (seen changing again at 8); after
      // the pan the bottom alone, through the poses at 16 and 20.
      {"a pan",
       [&](Stage& st, int f) {
         pose(st, f);
         pan(st, f);
       },
       {0, 0, 3, 3, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2}, 3},
      {"a zoom",
       [&](Stage& st, int f) {
         pose(st, f);
         st.camera->GetComponent<engine::Camera>()->orthographicSize = 1 - 0.02f * moving(f);
       },
       {0, 0, 3, 3, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2}, 3},
      // The top layer moved once and stays: after the pan it is kept with the others again.
      {"a change over the stage seen once",
       [&](Stage& st, int f) {
         st.near->transform().SetLocalPosition({f >= kPose ? 0.45f : 0.4f, -0.1f, 0});
         pan(st, f);
       },
       {0, 0, 3, 3, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 3}, 3},
      // Other layers after the pan (the far one gone): the backdrop and the top layer are
      // kept together while both stand still.
      {"a pan to other layers",
       [&](Stage& st, int f) {
         pose(st, f);
         pan(st, f);
         st.far->SetEnabled(f < kMoveFrom);
       },
       {0, 0, 3, 3, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s = BuildStage();
    const Pass kept = DrawBoth(s, c.script, kLast);
    EXPECT_EQ(kept.cachedItems, c.cached);
    EXPECT_EQ(kept.counters.builds, c.builds);
    Hide(s);
  }
}

TEST_F(LayerCacheTest, OnlyARunOverAnOpaqueBackdropCoveringTheViewIsKept) {
  struct Case {
    const char* name;
    std::function<void(Stage&)> setUp;
    int cached;  // items from the target once still
  };
  const Case cases[] = {
      {"backdrop covers the view", [](Stage&) {}, 3},
      {"backdrop smaller than the view",
       [](Stage& st) { st.backdrop->transform().SetLocalScale({0.5f, 0.5f, 1}); }, 0},
      {"backdrop half transparent", [](Stage& st) { st.backdrop->color = {1, 1, 1, 0.5f}; }, 0},
      // The run ends at the first clipped item: the backdrop and the far layer are kept.
      {"the top layer clipped", [](Stage& st) { st.near->clipRect = SDL_Rect{0, 0, 120, 200}; }, 2},
      {"nothing over the backdrop but the singer",
       [](Stage& st) {
         st.far->SetEnabled(false);
         st.near->SetEnabled(false);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s = BuildStage();
    c.setUp(s);
    const Pass kept = DrawBoth(s, [](Stage&, int) {}, 4);
    EXPECT_EQ(kept.cachedItems.back(), c.cached);
    Hide(s);
  }
}

}  // namespace
}  // namespace rendertest
