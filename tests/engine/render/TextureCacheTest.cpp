// The texture cache: one texture per picture however many names and folders it comes under,
// release of what nobody holds, and a broken picture drawn as missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <chrono>

#include "engine/core/WorkerResults.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/TextureCache.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::Image;
using engine::Rgba8;

class TextureCacheTest : public rendertest::RenderTest {
 public:
  TextureCacheTest() : dir_(fs::temp_directory_path() / ("texture-cache-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    Save("ui/home.png", Image(4, 3, {200, 10, 10, 255}));
    Save("StreamingAssets/ui/home.png", Image(4, 3, {200, 10, 10, 255}));  // the same bytes again
    Save("ui/other.png", Image(4, 3, {10, 200, 10, 255}));
  }
  ~TextureCacheTest() override { fs::remove_all(dir_); }

  void Save(const std::string& relative, const Image& image) { ASSERT_TRUE(image.SavePng(dir_ / relative)); }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

TEST_F(TextureCacheTest, OnePictureUnderTwoFoldersOrTwoNamesIsOneTexture) {
  engine::TextureCache cache(device(), {dir()});
  const auto a = cache.Get("ui/home.png");
  const auto b = cache.Get("StreamingAssets/ui/home.png");  // another file, identical content
  const auto c = cache.Get((dir() / "ui/home.png").string());  // the first file by its full path
  const auto other = cache.Get("ui/other.png");
  ASSERT_TRUE(a && !a->placeholder());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  EXPECT_NE(a, other);
  EXPECT_EQ(cache.decodeCount(), 2u);
  EXPECT_EQ(cache.liveTextures(), 2u);
  // Bytes that arrive from elsewhere (a bundle) share the texture too.
  const auto png = Image(4, 3, {200, 10, 10, 255}).EncodePng();
  EXPECT_EQ(cache.FromBytes(png, "bundle/ui/home.png"), a);
  EXPECT_EQ(cache.decodeCount(), 2u);
}

TEST_F(TextureCacheTest, ReleaseDropsOnlyWhatNobodyElseHolds) {
  engine::TextureCache cache(device(), {dir()});
  auto kept = cache.Get("ui/home.png");
  cache.Get("StreamingAssets/ui/home.png");  // the same texture under a second name
  auto dropped = cache.Get("ui/other.png");
  dropped.reset();
  EXPECT_EQ(cache.ReleaseUnused(), 1u);  // other.png; home.png is held outside under both names
  EXPECT_EQ(cache.liveTextures(), 1u);
  kept.reset();
  EXPECT_EQ(cache.ReleaseUnused(), 2u);
  EXPECT_EQ(cache.liveTextures(), 0u);
  // Asked again, a released picture is decoded again.
  EXPECT_TRUE(cache.Find("ui/other.png"));
  EXPECT_EQ(cache.decodeCount(), 3u);
}

TEST_F(TextureCacheTest, APictureThatDoesNotDecodeIsDrawnAsMissingAndNamedOnce) {
  fs::create_directories(dir() / "ui");
  std::ofstream(dir() / "ui/broken.png") << "not a picture";
  engine::TextureCache cache(device(), {dir()});
  testsupport::LogCapture log;
  const auto first = cache.Get("ui/broken.png");
  const auto again = cache.Get("ui/broken.png");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->placeholder());
  EXPECT_EQ(first, again);
  EXPECT_FALSE(cache.Find("ui/broken.png"));
  EXPECT_EQ(log.Count("broken.png"), 1);
  EXPECT_EQ(cache.decodeCount(), 1u);  // not retried
  // A missing one, the same way.
  EXPECT_TRUE(cache.Get("ui/none.png")->placeholder());
  cache.Get("ui/none.png");
  EXPECT_EQ(log.Count("none.png"), 1);
}

// A prefetch decodes on a worker; the Get after it takes that picture (no second decode), and
// it still shares with identical content. A broken prefetched file ends as missing, named once.
TEST_F(TextureCacheTest, PrefetchedPicturesAreTakenByTheirGet) {
  fs::create_directories(dir() / "ui");
  std::ofstream(dir() / "ui/broken.png") << "not a picture";
  engine::TextureCache cache(device(), {dir()});
  testsupport::LogCapture log;
  for (const char* p : {"ui/home.png", "StreamingAssets/ui/home.png", "ui/broken.png", "ui/none.png"}) cache.Prefetch(p);
  cache.Prefetch("ui/home.png");  // already on its way: nothing more
  EXPECT_EQ(cache.prefetching(), 3u);  // two decoding, one queued; the missing file not at all
  while (cache.prefetching() > 0) {
    cache.AdoptPrefetched();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(cache.decodeCount(), 2u);  // home.png once for both files, and the broken one
  const auto a = cache.Get("ui/home.png");
  const auto b = cache.Get("StreamingAssets/ui/home.png");
  ASSERT_TRUE(a && !a->placeholder());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->width(), 4);
  EXPECT_EQ(cache.liveTextures(), 1u);
  EXPECT_EQ(cache.decodeCount(), 2u);
  EXPECT_TRUE(cache.Get("ui/broken.png")->placeholder());
  cache.Get("ui/broken.png");
  EXPECT_EQ(log.Count("broken.png"), 1);
  // Taken by nobody, a prefetched texture goes with the next release.
  cache.Prefetch("ui/other.png");
  while (cache.prefetching() > 0) {
    cache.AdoptPrefetched();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(cache.liveTextures(), 2u);
  cache.ReleaseUnused();
  EXPECT_EQ(cache.liveTextures(), 1u);  // home.png, still held here
}

TEST_F(TextureCacheTest, APrefetchedPictureKnowsWhereItsPixelsAre) {
  // The coverage is scanned on the worker: the adopted texture skips the same empty cells as
  // one made on the main thread.
  Image sparse(256, 256);
  sparse.FillRect(130, 10, 20, 20, {255, 255, 255, 255});
  Save("ui/sparse.png", sparse);
  engine::TextureCache cache(device(), {dir()});
  cache.Prefetch("ui/sparse.png");
  while (cache.prefetching() > 0) {
    cache.AdoptPrefetched();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const auto t = cache.Get("ui/sparse.png");
  ASSERT_TRUE(t && !t->placeholder());
  const engine::TextureCoverage& coverage = t->coverage();
  ASSERT_TRUE(coverage.hasGrid());
  EXPECT_FALSE(coverage.opaque());
  for (int cy = 0; cy < 4; ++cy)
    for (int cx = 0; cx < 4; ++cx) EXPECT_EQ(coverage.Visible(cx, cy), cx == 2 && cy == 0) << cx << "," << cy;
}

// Decodes started before the cache exists (the first screen's art while the window opens) are
// its prefetches once taken: bytes of the same picture that arrive later (a bundle's copy)
// share the texture without a decode of their own, a Get by name finds it, and a file the
// cache holds already is let go.
TEST_F(TextureCacheTest, EarlyPicturesServeTheCacheThatTakesThem) {
  struct WaitForWorkers {  // as headless runs do, so the bundle's bytes meet the decoded file
    WaitForWorkers() { engine::SetWaitForWorkerResults(true); }
    ~WaitForWorkers() { engine::SetWaitForWorkerResults(false); }
  } waiting;
  engine::EarlyPictures early({"ui/home.png", "ui/none.png", "ui/other.png"}, {dir()});
  EXPECT_EQ(early.size(), 2u);  // nothing started for the missing file
  engine::TextureCache cache(device(), {dir()});
  const auto other = cache.Get("ui/other.png");
  cache.Take(std::move(early));
  EXPECT_EQ(cache.prefetching(), 1u);  // other.png is held already
  const auto fromBundle = cache.FromBytes(Image(4, 3, {200, 10, 10, 255}).EncodePng(), "ui_backgrounds/home.png");
  ASSERT_TRUE(fromBundle && !fromBundle->placeholder());
  EXPECT_EQ(fromBundle->name(), (dir() / "ui/home.png").lexically_normal().string());  // the worker's, not the bytes'
  EXPECT_EQ(cache.Get("ui/home.png"), fromBundle);
  EXPECT_EQ(cache.Get("ui/other.png"), other);
  EXPECT_EQ(cache.decodeCount(), 2u);
  EXPECT_EQ(cache.liveTextures(), 2u);
}

}  // namespace
