// A big picture going up to its texture, whichever way it comes (fetched ahead with the worker
// waited for or over frames, asked for while on its way, decoded at once, scaled, its let-go
// pixels drawn or fetched back): the heap never holds more than a few bands of it on the way
// (the texture is the only whole copy), and the texture holds exactly the pixels and coverage
// of the picture decoded whole. Many fetched together over frames hold as few: only two decode
// at a time, however many wait for their upload.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "HeapBytes.h"
#include "engine/core/WorkerResults.h"
#include "engine/render/ImagePages.h"
#include "engine/render/PictureCrop.h"
#include "engine/render/PictureStream.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/TextureCache.h"

namespace {

namespace fs = std::filesystem;
using engine::Image;

/// Colour ramps along both axes with checks, and cells see-through, half see-through or solid,
/// so a band lost, shifted or doubled shows, and the coverage has cells of every kind.
Image Pattern(int w, int h, int tint = 0) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cell = (x / 64 + 3 * (y / 64)) % 5;
      image.set(x, y, {static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h),
                       static_cast<uint8_t>(((x / 16 + y / 16) % 2 ? 210 : 30) + tint),
                       static_cast<uint8_t>(cell == 0 ? 0 : cell == 1 ? 128 : 255)});
    }
  return image;
}

/// The pixels of a texture of the software renderer (streaming: its memory reads back as it is).
Image PixelsOf(const engine::Texture& texture) {
  Image image(texture.pixelWidth(), texture.pixelHeight());
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture.sdl(), nullptr, &pixels, &pitch) != 0) return {};
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(image.data() + static_cast<std::size_t>(y) * image.width() * 4,
                static_cast<const uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch,
                static_cast<std::size_t>(image.width()) * 4);
  SDL_UnlockTexture(texture.sdl());
  return image;
}

bool SamePixels(const Image& a, const Image& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.width()) * a.height() * 4) == 0;
}

class PictureUploadTest : public rendertest::RenderTest {
 public:
  PictureUploadTest() : dir_(fs::temp_directory_path() / ("picture-upload-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
  }
  ~PictureUploadTest() override { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

struct WaitingForWorkers {  // as headless runs do
  WaitingForWorkers() { engine::SetWaitForWorkerResults(true); }
  ~WaitingForWorkers() { engine::SetWaitForWorkerResults(false); }
};

TEST_F(PictureUploadTest, ABigPictureGoingUpHoldsOnlyAFewBandsBesideItsTextureAndHoldsThePictureDecodedWhole) {
  const int w = 4096, h = 2048;  // 32 MB of pixels, 8 MB at half scale
  const Image picture = Pattern(w, h);
  ASSERT_TRUE(picture.SavePng(dir() / "stage/big.png"));
  ASSERT_TRUE(picture.SavePng(dir() / "chars/big.png"));
  const std::size_t fileBytes = fs::file_size(dir() / "stage/big.png");
  const auto whole = Image::Load(dir() / "stage/big.png");
  ASSERT_TRUE(whole);
  const Image half = whole->Resized(engine::ScaledSize(w, 0.5f), engine::ScaledSize(h, 0.5f));
  const engine::TextureCoverage coverage(*whole);
  // On the way: the file's bytes, the bands queued, the one the worker fills, the one going up,
  // and a little working memory (a row, the resize's sums).
  const std::size_t bound = fileBytes + (engine::PictureStream::kQueuedBands + 3) * engine::kUploadSpendBytes;
  ASSERT_LT(bound, static_cast<std::size_t>(half.width()) * half.height() * 4);  // less than even the scaled picture

  enum class Way { kFetchedWaiting, kFetchedOverFrames, kAskedForOnItsWay, kDecodedAtOnce, kLetGoThenDrawn, kLetGoThenFetchedBack };
  const struct {
    const char* what;
    const char* name;
    Way way;
  } cases[] = {
      {"fetched ahead, the worker waited for", "stage/big.png", Way::kFetchedWaiting},
      {"fetched ahead over frames", "stage/big.png", Way::kFetchedOverFrames},
      {"asked for on its way", "stage/big.png", Way::kAskedForOnItsWay},
      {"decoded at once", "stage/big.png", Way::kDecodedAtOnce},
      {"scaled, fetched ahead", "chars/big.png", Way::kFetchedWaiting},
      {"scaled, decoded at once", "chars/big.png", Way::kDecodedAtOnce},
      {"let go, then drawn", "stage/big.png", Way::kLetGoThenDrawn},
      {"let go, then fetched back ahead", "chars/big.png", Way::kLetGoThenFetchedBack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::TextureCache cache(device(), {dir()});
    cache.DrawAtScale("chars/", 0.5f);
    engine::TexturePtr t;
    if (c.way == Way::kLetGoThenDrawn || c.way == Way::kLetGoThenFetchedBack) {
      t = cache.Get(c.name);
      ASSERT_TRUE(cache.Evict(t));
    }
    rendertest::ResetHeapPeak();
    const std::size_t before = rendertest::HeapLive();
    switch (c.way) {
      case Way::kFetchedWaiting: {
        WaitingForWorkers waiting;
        cache.Prefetch(c.name);
        // Its texture, then its bands, each frame's budget at a time (waited for, as headless).
        for (int frame = 0; cache.prefetching() > 0 && frame < 100; ++frame) {
          cache.AdoptPrefetched();
          Step();
        }
        EXPECT_EQ(cache.prefetching(), 0u);
        t = cache.Get(c.name);
        break;
      }
      case Way::kFetchedOverFrames:
        cache.Prefetch(c.name);
        while (cache.prefetching() > 0) {
          cache.AdoptPrefetched();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          Step();  // the next frame's upload budget
        }
        t = cache.Get(c.name);
        break;
      case Way::kAskedForOnItsWay:
        cache.Prefetch(c.name);
        t = cache.Get(c.name);
        break;
      case Way::kDecodedAtOnce:
        t = cache.Get(c.name);
        break;
      case Way::kLetGoThenDrawn:
        EXPECT_TRUE(t->sdl());
        break;
      case Way::kLetGoThenFetchedBack:
        ASSERT_TRUE(cache.FetchBackAhead(t));
        while (cache.prefetching() > 0) {
          cache.AdoptPrefetched();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          Step();  // the next frame's upload budget
        }
        EXPECT_FALSE(t->evicted());
        break;
    }
    const std::size_t held = rendertest::HeapPeak() - before;
    EXPECT_LE(held, bound) << "a picture of " << static_cast<std::size_t>(w) * h * 4 << " bytes";
    ASSERT_TRUE(t && !t->placeholder() && !t->evicted());
    EXPECT_EQ(t->width(), w);
    EXPECT_EQ(t->height(), h);
    const bool scaled = std::string(c.name).starts_with("chars/");
    EXPECT_TRUE(SamePixels(PixelsOf(*t), scaled ? half : *whole));
    const engine::TextureCoverage& got = t->coverage();
    ASSERT_TRUE(got.hasGrid());
    EXPECT_EQ(got.opaque(), coverage.opaque());
    int differingCells = 0;
    for (int cy = 0; cy < (h + 63) / 64; ++cy)
      for (int cx = 0; cx < (w + 63) / 64; ++cx)
        differingCells += got.Visible(cx, cy) != coverage.Visible(cx, cy) || got.Solid(cx, cy) != coverage.Solid(cx, cy);
    EXPECT_EQ(differingCells, 0);
  }
}

TEST_F(PictureUploadTest, BigPicturesFetchedTogetherOverFramesHoldAFewBandsForTwoAtATime) {
  const int w = 2048, h = 1024;  // 8 MB each
  std::size_t fileBytes = 0;
  constexpr int kPictures = 6;
  for (int i = 0; i < kPictures; ++i) {
    const fs::path file = dir() / ("stage/big" + std::to_string(i) + ".png");
    ASSERT_TRUE(Pattern(w, h, 4 * i).SavePng(file));
    fileBytes = std::max<std::size_t>(fileBytes, fs::file_size(file));
  }
  engine::TextureCache cache(device(), {dir()});
  cache.SetUploadBudget(0);  // a step a frame: the uploads lag behind the decodes
  rendertest::ResetHeapPeak();
  const std::size_t before = rendertest::HeapLive();
  for (int i = 0; i < kPictures; ++i) cache.Prefetch("stage/big" + std::to_string(i) + ".png");
  while (cache.prefetching() > 0) {
    cache.AdoptPrefetched();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step();  // the next frame's upload budget
  }
  const std::size_t perPicture = fileBytes + (engine::PictureStream::kQueuedBands + 3) * engine::kUploadSpendBytes;
  EXPECT_LE(rendertest::HeapPeak() - before, 2 * perPicture);
  EXPECT_EQ(cache.liveTextures(), static_cast<std::size_t>(kPictures));
  for (int i = 0; i < kPictures; ++i) {
    const engine::TexturePtr t = cache.Get("stage/big" + std::to_string(i) + ".png");
    ASSERT_TRUE(t && !t->placeholder());
    EXPECT_TRUE(SamePixels(PixelsOf(*t), Pattern(w, h, 4 * i))) << i;
  }
}

}  // namespace
