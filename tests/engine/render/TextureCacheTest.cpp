// The texture cache: one texture per picture however many names and folders it comes under,
// release of what nobody holds, and a broken picture drawn as missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <thread>
#include <chrono>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/WorkerResults.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/PictureCrop.h"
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

/// Stripes 50 pixels wide and one row high in colours that change along both axes, so a band
/// lost, shifted or doubled shows.
Image Striped(int w, int h) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; x += 50)
      image.FillRect(x, y, 50, 1, {static_cast<uint8_t>(y * 255 / h), static_cast<uint8_t>(x * 255 / w),
                                   static_cast<uint8_t>((x / 50 + y / 40) % 2 ? 255 : 0), 255});
  return image;
}

/// Pixels of `a` and `b` (of one size) whose channels differ by more than `tolerance`.
int Differing(const Image& a, const Image& b, int tolerance = 0) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Rgba8 p = a.at(x, y), q = b.at(x, y);
      differing += std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                   std::abs(p.b - q.b) > tolerance || std::abs(p.a - q.a) > tolerance;
    }
  return differing;
}

/// Waits for the prefetches, a frame's call at a time (the calls of one frame share its
/// upload budget, so the frame count moves on between them).
void AdoptAll(engine::TextureCache& cache) {
  while (cache.prefetching() > 0) {
    cache.AdoptPrefetched();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Engine::Get().time().frameCount++;
  }
}

// A picture of more than a band goes up in bands of rows over frames: once served it draws
// exactly what the same picture uploaded in one go draws (no band lost or shifted), whether it
// was served after its last band or asked for with bands still to go (the rest then goes up at
// once); a second picture queued behind it still arrives, and a copy of it under another name
// shares its texture.
TEST_F(TextureCacheTest, ABigPrefetchedPictureGoesUpInBandsAndDrawsTheSame) {
  const int w = 1100, h = 1000;  // 4.4 MB: two bands
  ASSERT_GT(static_cast<std::size_t>(w) * h * 4, engine::TextureCache::kUploadBandBytes);
  const Image big = Striped(w, h);
  Save("stage/big.png", big);
  Save("stage/copy.png", big);
  MakeCamera();
  const auto drawn = [&](engine::TexturePtr texture) {
    engine::SpriteRenderer& r = Place(engine::Sprite::WholeTexture(std::move(texture), {0.5f, 0.5f}, 500), {0, 0, 0});
    const Image frame = Render();
    engine::Destroy(&r.gameObject());
    Step();
    return frame;
  };
  const Image atOnce = drawn(engine::Texture::FromImage(device(), big, "at once"));
  ASSERT_FALSE(atOnce.at(100, 10) == atOnce.at(100, 190));  // a drawn picture, not an empty frame
  for (const bool early : {false, true}) {
    SCOPED_TRACE(early ? "asked for mid-upload" : "served after its last band");
    engine::TextureCache cache(device(), {dir()});
    cache.SetUploadBudget(0);  // one step a frame
    cache.Prefetch("stage/big.png");
    cache.Prefetch("ui/other.png");
    // Prefetched pictures are held under the file they resolve to.
    const std::string bigFile = cache.Resolve("stage/big.png").lexically_normal().string();
    if (early) {
      while (cache.uploading() == 0) {  // its first step makes its texture and uploads nothing yet
        cache.AdoptPrefetched();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
      }
      EXPECT_FALSE(cache.Contains(bigFile));  // not served with bands to go
    } else {
      AdoptAll(cache);
      EXPECT_TRUE(cache.Contains(bigFile));
      EXPECT_EQ(cache.decodeCount(), 2u);
    }
    const auto banded = cache.Get("stage/big.png");
    ASSERT_TRUE(banded && !banded->placeholder());
    AdoptAll(cache);
    EXPECT_EQ(cache.Find("stage/copy.png"), banded);  // the same bytes: one texture
    EXPECT_EQ(cache.decodeCount(), 2u);               // served by the upload, not decoded again
    ASSERT_FALSE(cache.Get("ui/other.png")->placeholder());
    EXPECT_EQ(Differing(drawn(banded), atOnce), 0);
  }
}

// Making a big picture's texture is a step of its own, costing its whole storage (the driver
// fills the storage as it makes it, a good part of a frame), and its bands follow in later steps
// as they decode, each costing its bytes: with a budget that holds only the texture, or one
// step a frame, the frame that takes the picture on its way makes the texture and nothing more,
// and the bands take at least one frame more (two at one step a frame: two steps' worth of
// rows); nothing is served before its last row, and it draws what an upload in one go draws.
TEST_F(TextureCacheTest, ABigPicturesTextureIsMadeInACallOfItsOwn) {
  const int w = 1100, h = 1000;  // two steps of bands
  const Image big = Striped(w, h);
  Save("stage/big.png", big);
  MakeCamera();
  engine::SpriteRenderer& r =
      Place(engine::Sprite::WholeTexture(engine::Texture::FromImage(device(), big, "at once"), {0.5f, 0.5f}, 500), {0, 0, 0});
  const Image atOnce = Render();
  const struct {
    const char* name;
    std::size_t budget;
    int framesAfterTheTexture;  // until served, at least
  } cases[] = {
      {"one step a frame", 0, 2},
      {"a budget that holds the texture and no band", static_cast<std::size_t>(w) * h * 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TextureCache cache(device(), {dir()});
    cache.SetUploadBudget(c.budget);
    cache.Prefetch("stage/big.png");
    for (int wait = 0; cache.uploading() == 0 && cache.liveTextures() == 0 && wait < 5000; ++wait) {
      Step();
      cache.AdoptPrefetched();  // until the frame that takes the picture on its way
      cache.AdoptPrefetched();  // a second driver in that frame: nothing more
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(cache.uploading(), 1u);
    EXPECT_EQ(cache.liveTextures(), 0u);  // not served
    int frames = 0;
    while (cache.uploading() > 0 && frames < 5000) {
      EXPECT_EQ(cache.liveTextures(), 0u);  // not served
      Step();
      cache.AdoptPrefetched();
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(frames, c.framesAfterTheTexture);
    ASSERT_EQ(cache.liveTextures(), 1u);  // served, held until taken
    r.sprite = engine::Sprite::WholeTexture(cache.Get("stage/big.png"), {0.5f, 0.5f}, 500);
    EXPECT_EQ(Differing(Render(), atOnce), 0);
  }
}

// Every call that takes pictures in during a frame spends one upload budget, in bytes of
// texture storage written (a picture made and filled: twice its pixels' bytes): pictures
// decoded by the same frame go up over as many frames as the budget needs, oldest first, and
// a second call in the same frame takes nothing more; a big picture's texture is made as a
// step of its own, its bands follow, and it is served only once every row is in. A picture
// asked for in a frame whose budget is spent goes up at once, and the budget it spends keeps
// the next picture for the frame after. Whatever went up in steps draws what an upload in one
// go draws.
TEST_F(TextureCacheTest, PicturesGoUpWithinAFramesUploadBudgetUnlessAskedForAtOnce) {
  struct WaitForWorkers {  // every decode in by the call that wants it: frames as in a headless run
    WaitForWorkers() { engine::SetWaitForWorkerResults(true); }
    ~WaitForWorkers() { engine::SetWaitForWorkerResults(false); }
  } waiting;
  const Image big = Striped(1100, 1000);  // two bands
  Save("stage/big.png", big);
  const Image small = Striped(400, 300);
  Save("ui/a.png", small);
  Save("ui/b.png", Striped(300, 400));
  const std::size_t smallStep = 2u * 400 * 300 * 4;
  MakeCamera();
  engine::SpriteRenderer& r =
      Place(engine::Sprite::WholeTexture(engine::Texture::FromImage(device(), big, "at once"), {0.5f, 0.5f}, 500), {0, 0, 0});
  const Image atOnce = Render();
  const struct {
    const char* name;
    std::vector<const char*> pictures;  // prefetched in this order
    std::size_t budget;
    const char* askedInFirstFrame;      // taken at once after the frame's calls, or none
    std::vector<int> servedByFrame;     // live textures after each frame's calls
  } cases[] = {
      {"a budget that holds one picture", {"ui/a.png", "ui/b.png"}, smallStep, nullptr, {1, 2}},
      {"a budget that holds both", {"ui/a.png", "ui/b.png"}, 2 * smallStep, nullptr, {2, 2}},
      {"one step a frame", {"ui/a.png", "ui/b.png"}, 0, nullptr, {1, 2}},
      {"the second asked for in the first frame", {"ui/a.png", "ui/b.png"}, smallStep, "ui/b.png", {2, 2}},
      {"a third waits for the frame after one asked for",
       {"ui/a.png", "ui/b.png", "ui/other.png"}, smallStep, "ui/b.png", {2, 3}},
      {"a big picture, one step a frame: made, then two bands", {"stage/big.png"}, 0, nullptr, {0, 0, 1}},
      {"a big picture with a generous budget", {"stage/big.png"}, std::size_t{1} << 30, nullptr, {1}},
      {"a big picture asked for once made", {"stage/big.png"}, 0, "stage/big.png", {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TextureCache cache(device(), {dir()});
    cache.SetUploadBudget(c.budget);
    for (const char* picture : c.pictures) cache.Prefetch(picture);
    for (std::size_t frame = 0; frame < c.servedByFrame.size(); ++frame) {
      Step();
      // Two drivers in one frame (a load waiting for its pictures and the app's upkeep).
      cache.AdoptPrefetched();
      cache.AdoptPrefetched();
      if (frame == 0 && c.askedInFirstFrame) {
        const auto taken = cache.Get(c.askedInFirstFrame);
        ASSERT_TRUE(taken && !taken->placeholder());
        cache.AdoptPrefetched();  // nothing more this frame
      }
      EXPECT_EQ(cache.liveTextures(), static_cast<std::size_t>(c.servedByFrame[frame])) << "frame " << frame;
    }
    EXPECT_EQ(cache.prefetching(), 0u);
    for (const char* picture : c.pictures) ASSERT_FALSE(cache.Get(picture)->placeholder()) << picture;
    if (c.pictures.front() == std::string("stage/big.png")) {
      r.sprite = engine::Sprite::WholeTexture(cache.Get("stage/big.png"), {0.5f, 0.5f}, 500);
      EXPECT_EQ(Differing(Render(), atOnce), 0);
    }
  }
}

// Pictures under a folder drawn at a share of their size load scaled to it, fetched ahead or
// asked for at once: fewer pixels, the same size to sprites and sheets, the same look drawn at
// that share (a frame cut from the sheet included); the same bytes under a folder loaded whole
// are a texture of their own.
TEST_F(TextureCacheTest, PicturesOfAScaledFolderLoadSmallerAndDrawTheSame) {
  // Blocks 8 pixels square, some transparent: halved, each new pixel averages one block.
  Image sheet(400, 400);
  for (int y = 0; y < 400; y += 8)
    for (int x = 0; x < 400; x += 8)
      sheet.FillRect(x, y, 8, 8,
                     {static_cast<uint8_t>(x * 255 / 400), static_cast<uint8_t>(y * 255 / 400),
                      static_cast<uint8_t>((x + y) % 16 ? 200 : 40), static_cast<uint8_t>((x / 8 + y / 8) % 5 ? 255 : 0)});
  Save("chars/sheet.png", sheet);
  Save("ui/sheet.png", sheet);
  MakeCamera();
  const auto drawn = [&](engine::SpritePtr sprite) {
    engine::SpriteRenderer& r = Place(std::move(sprite), {0, 0, 0});
    const Image frame = Render();
    engine::Destroy(&r.gameObject());
    Step();
    return frame;
  };
  // Drawn at half size: 400 pixels over 2 units of 100 screen pixels.
  const auto whole = [](engine::TexturePtr t) { return engine::Sprite::WholeTexture(std::move(t), {0.5f, 0.5f}, 200); };
  const auto frame = [](engine::TexturePtr t) {
    return engine::Sprite::Create(std::move(t), {200, 0, 200, 200}, {0.5f, 0.5f}, 200);  // bottom right quarter
  };
  const auto full = engine::Texture::FromImage(device(), sheet, "whole");
  const Image wholeLook = drawn(whole(full)), frameLook = drawn(frame(full));
  ASSERT_FALSE(wholeLook.at(65, 75) == wholeLook.at(150, 120));  // a drawn picture
  for (const bool prefetched : {false, true}) {
    SCOPED_TRACE(prefetched ? "prefetched" : "at once");
    engine::TextureCache cache(device(), {dir()});
    cache.DrawAtScale("chars/", 0.5f);
    EXPECT_EQ(cache.ScaleFor("chars/sheet.png"), 0.5f);
    EXPECT_EQ(cache.ScaleFor("ui/sheet.png"), 1.0f);
    if (prefetched) {
      cache.Prefetch("chars/sheet.png");
      AdoptAll(cache);
    }
    const auto scaled = cache.Get("chars/sheet.png");
    ASSERT_TRUE(scaled && !scaled->placeholder());
    EXPECT_EQ(scaled->width(), 400);
    EXPECT_EQ(scaled->height(), 400);
    EXPECT_EQ(scaled->pixelWidth(), 200);
    EXPECT_EQ(scaled->pixelHeight(), 200);
    EXPECT_EQ(Differing(drawn(whole(scaled)), wholeLook, 2), 0);
    EXPECT_EQ(Differing(drawn(frame(scaled)), frameLook, 2), 0);
    const auto unscaled = cache.Get("ui/sheet.png");
    EXPECT_NE(unscaled, scaled);
    EXPECT_EQ(unscaled->pixelWidth(), 400);
  }
}

// One sheet drawn in two uses (a singer, and a background dancer far smaller) loads at the
// scale of each: a name carrying a use with a scale of its own is a texture apart, at that
// scale, while the picture's own is not held; a use without one, or outside the folders it
// names, shares the plain picture. Either way it stands for the whole picture, prefetched or
// loaded at once. Once the singer's larger texture is held or on its way, the dancer's name
// takes it instead of a second copy.
TEST_F(TextureCacheTest, APictureLoadsAtTheScaleOfTheUseItIsNamedFor) {
  Save("chars/sheet.png", Image(400, 200, {30, 60, 90, 255}));
  Save("ui/sheet.png", Image(400, 200, {90, 60, 30, 255}));
  const std::string dancer = engine::UseName("chars/sheet.png", "dressing");
  for (const bool prefetched : {false, true}) {
    SCOPED_TRACE(prefetched ? "prefetched" : "at once");
    engine::TextureCache cache(device(), {dir()});
    cache.DrawAtScale("chars/", 0.5f);
    cache.DrawAtScale("chars/", 0.25f, "dressing");
    struct Case {
      std::string name;
      float scale;
    };
    const std::vector<Case> cases = {
        {dancer, 0.25f},
        {"chars/sheet.png", 0.5f},
        {engine::UseName("chars/sheet.png", "menu"), 0.5f},  // a use of no scale of its own
        {engine::UseName("ui/sheet.png", "dressing"), 1.0f},  // outside the use's folders
    };
    // The singer's picture is not held or on its way before the dancer's is asked for (it
    // would serve the dancer: below).
    if (prefetched) {
      for (const Case& c : cases)
        if (engine::SplitUse(c.name).path != "chars/sheet.png" || c.name == dancer) cache.Prefetch(c.name);
      AdoptAll(cache);
    }
    const std::size_t decodes = cache.decodeCount() + 1;  // the singer's, at its Get
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(cache.ScaleFor(c.name), c.scale);
      const auto t = cache.Get(c.name);
      ASSERT_TRUE(t && !t->placeholder());
      EXPECT_EQ(t->width(), 400);
      EXPECT_EQ(t->height(), 200);
      EXPECT_EQ(t->pixelWidth(), static_cast<int>(400 * c.scale));
      EXPECT_EQ(t->pixelHeight(), static_cast<int>(200 * c.scale));
    }
    if (prefetched) {
      EXPECT_EQ(cache.decodeCount(), decodes);  // each Get took its prefetch
    }
    EXPECT_NE(cache.Get(dancer), cache.Get("chars/sheet.png"));
    EXPECT_EQ(cache.Get(cases[2].name), cache.Get("chars/sheet.png"));
    EXPECT_EQ(cache.liveTextures(), 3u);
    EXPECT_EQ(cache.Resolve(dancer), cache.Resolve("chars/sheet.png"));
  }
  // The singer's picture held, or only on its way: the dancer shares it, with no decode of its own.
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "on its way");
    engine::TextureCache cache(device(), {dir()});
    cache.DrawAtScale("chars/", 0.5f);
    cache.DrawAtScale("chars/", 0.25f, "dressing");
    engine::TexturePtr singer;
    if (held) singer = cache.Get("chars/sheet.png");
    else cache.Prefetch("chars/sheet.png");
    const auto shared = cache.Get(dancer);
    ASSERT_TRUE(shared && !shared->placeholder());
    EXPECT_EQ(shared->pixelWidth(), 200);
    EXPECT_EQ(shared, cache.Get("chars/sheet.png"));
    EXPECT_EQ(cache.decodeCount(), 1u);
  }
}

// A picture named with a crop loads only that rectangle: its pixels are exactly the whole
// picture's there (loaded at the folder's scale, or whole), the texture stands for the crop's
// size, and a sprite of it placed with the crop's pivot draws what the whole picture draws.
// Two crops of one file are two textures; the plain name is a third.
TEST_F(TextureCacheTest, ACroppedPictureHoldsAndDrawsTheWholePicturesPixelsThere) {
  Image layer(360, 240);
  for (int y = 0; y < 240; y += 6)
    for (int x = 0; x < 360; x += 6)
      layer.FillRect(x, y, 6, 6,
                     {static_cast<uint8_t>(x * 255 / 360), static_cast<uint8_t>(y * 255 / 240),
                      static_cast<uint8_t>((x + y) % 12 ? 220 : 30), static_cast<uint8_t>((x / 6 + y / 6) % 7 ? 255 : 90)});
  Save("stages/layer.png", layer);
  const std::vector<uint8_t> bytes = layer.EncodePng();
  struct Case {
    const char* what;
    float scale;
    engine::PictureCrop asked;
  };
  const Case cases[] = {
      {"inside, scaled", 0.9f, {50, 31, 200, 150}},
      {"at the top left, scaled", 0.9f, {0, 0, 121, 77}},
      {"at the bottom right, scaled", 0.9f, {233, 170, 127, 70}},
      {"inside, halved", 0.5f, {13, 17, 301, 99}},
      {"inside, whole", 1.0f, {7, 9, 100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<engine::PictureCrop> crop = engine::AlignCrop(c.asked, 360, 240, c.scale);
    ASSERT_TRUE(crop);
    // Widened onto the grid, never narrowed.
    EXPECT_LE(crop->x, c.asked.x);
    EXPECT_LE(crop->y, c.asked.y);
    EXPECT_GE(crop->x + crop->width, c.asked.x + c.asked.width);
    EXPECT_GE(crop->y + crop->height, c.asked.y + c.asked.height);
    const int sw = engine::ScaledSize(360, c.scale), sh = engine::ScaledSize(240, c.scale);
    const engine::PictureCrop cell = engine::ScaledCrop(*crop, 360, 240, sw, sh);
    EXPECT_EQ(cell.width * 360, crop->width * sw);  // the scaled rectangle stands for the crop exactly
    EXPECT_EQ(cell.height * 240, crop->height * sh);

    // The pixels: the whole picture's, in the crop's cells.
    const auto whole = engine::TextureCache::Decode(bytes, "layer", c.scale);
    const auto cropped = engine::TextureCache::Decode(bytes, "layer", c.scale, crop);
    ASSERT_TRUE(whole.image && cropped.image);
    EXPECT_EQ(cropped.width, crop->width);
    EXPECT_EQ(cropped.height, crop->height);
    ASSERT_EQ(cropped.image->width(), cell.width);
    ASSERT_EQ(cropped.image->height(), cell.height);
    int unlike = 0;
    for (int y = 0; y < cell.height; ++y)
      for (int x = 0; x < cell.width; ++x) unlike += !(cropped.image->at(x, y) == whole.image->at(cell.x + x, cell.y + y));
    EXPECT_EQ(unlike, 0);
    EXPECT_NE(cropped.key, whole.key);

    // Through the cache, prefetched and at once.
    for (const bool prefetched : {false, true}) {
      SCOPED_TRACE(prefetched ? "prefetched" : "at once");
      engine::TextureCache cache(device(), {dir()});
      cache.DrawAtScale("stages/", c.scale);
      const std::string name = engine::UseName("stages/layer.png", engine::CropUse(*crop));
      ASSERT_EQ(engine::CropOf(name), crop);
      if (prefetched) {
        cache.Prefetch(name);
        AdoptAll(cache);
      }
      const auto t = cache.Get(name);
      ASSERT_TRUE(t && !t->placeholder());
      EXPECT_EQ(t->width(), crop->width);
      EXPECT_EQ(t->height(), crop->height);
      EXPECT_EQ(t->pixelWidth(), cell.width);
      EXPECT_EQ(t->pixelHeight(), cell.height);
      const auto full = cache.Get("stages/layer.png");
      EXPECT_NE(full, t);
      EXPECT_EQ(full->width(), 360);
      engine::PictureCrop other = *crop;
      other.x = 0;
      if (other != *crop) {
        EXPECT_NE(cache.Get(engine::UseName("stages/layer.png", engine::CropUse(other))), t);
      }
    }
  }

  // Drawn: the whole picture at 1:1 on 200 x 200 around the origin (100 pixels a unit), and the
  // crop's sprite in its place; inside the crop the frames agree.
  MakeCamera();
  const engine::PictureCrop crop = *engine::AlignCrop({100, 40, 160, 150}, 360, 240, 1.0f);
  engine::TextureCache cache(device(), {dir()});
  auto draw = [&](engine::SpritePtr sprite) {
    engine::SpriteRenderer& r = Place(std::move(sprite), {0, 0, 0});
    const Image frame = Render();
    engine::Destroy(&r.gameObject());
    Step();
    return frame;
  };
  const Image wholeLook = draw(engine::Sprite::WholeTexture(cache.Get("stages/layer.png"), {0.5f, 0.5f}, 100));
  const auto part = cache.Get(engine::UseName("stages/layer.png", engine::CropUse(crop)));
  const engine::Vec2 pivot{(180.0f - crop.x) / crop.width, (crop.y + crop.height - 120.0f) / crop.height};
  const Image cropLook = draw(engine::Sprite::WholeTexture(part, pivot, 100));
  // The crop on screen: the picture's (0, 0) is at (-80, -20) from the frame's top left.
  int unlike = 0, looked = 0;
  for (int y = std::max(0, crop.y - 20); y < std::min(200, crop.y + crop.height - 20); ++y)
    for (int x = std::max(0, crop.x - 80); x < std::min(200, crop.x + crop.width - 80); ++x) {
      ++looked;
      unlike += !(wholeLook.at(x, y) == cropLook.at(x, y));
    }
  EXPECT_GT(looked, 5000);
  EXPECT_EQ(unlike, 0);
}

// Decodes started before the cache exists (the first screen's art while the window opens) are
// its prefetches once taken: bytes of the same picture that arrive later (a bundle's copy)
// share the texture without a decode of their own, a Get by name finds it, and a file the
// cache holds already is let go.
// A held texture evicted (a character swapped off the stage) lets its pixels go while its
// holders keep it: sizes stay, the cache counts it no more, and it draws exactly as before on
// the frame it is next drawn, fetched back from its file at its scale and crop, or refilled by
// a prefetch of its name started before then (no decode at the draw). Only pictures the cache
// decoded from files can be evicted, and only once.
TEST_F(TextureCacheTest, AnEvictedTextureLetsItsPixelsGoAndDrawsTheSameWhenNextDrawn) {
  Image sheet(240, 160);
  for (int y = 0; y < 160; y += 4)
    for (int x = 0; x < 240; x += 4)
      sheet.FillRect(x, y, 4, 4,
                     {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>((x + y) % 8 ? 210 : 20),
                      static_cast<uint8_t>((x / 4 + y / 4) % 3 ? 255 : 70)});
  Save("chars/sheet.png", sheet);
  MakeCamera();
  struct Case {
    const char* what;
    const char* name;
    float scale;
    bool prefetchBack;
  };
  const Case cases[] = {
      {"whole, drawn back", "chars/sheet.png", 1, false},
      {"scaled, drawn back", "chars/sheet.png", 0.5f, false},
      {"cropped and scaled, drawn back", "chars/sheet.png#view:40,20,120,100", 0.5f, false},
      {"scaled, prefetched back", "chars/sheet.png", 0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::TextureCache cache(device(), {dir()});
    cache.DrawAtScale("chars/", c.scale);
    engine::TexturePtr t = cache.Get(c.name);
    ASSERT_TRUE(t && !t->placeholder());
    auto sprite = engine::Sprite::WholeTexture(t, {0.5f, 0.5f}, 120);
    engine::SpriteRenderer& r = Place(sprite, {0, 0, 0});
    const Image before = Render();
    const int w = t->width(), h = t->height(), pw = t->pixelWidth(), ph = t->pixelHeight();
    EXPECT_EQ(cache.liveTextures(), 1u);
    const std::size_t decodes = cache.decodeCount();

    ASSERT_TRUE(cache.Evict(t));
    EXPECT_TRUE(t->evicted());
    EXPECT_FALSE(cache.Evict(t)) << "evicted already";
    EXPECT_EQ(cache.liveTextures(), 0u);
    EXPECT_EQ(cache.Get(c.name), t) << "the holders' texture is the one served";
    EXPECT_EQ(t->width(), w);
    EXPECT_EQ(t->height(), h);
    EXPECT_EQ(t->pixelWidth(), pw);
    EXPECT_EQ(t->pixelHeight(), ph);

    testsupport::LogCapture debug(engine::Debug(), spdlog::level::info);
    if (c.prefetchBack) {
      cache.Prefetch(c.name);
      AdoptAll(cache);
      EXPECT_FALSE(t->evicted()) << "the prefetch refilled it";
      EXPECT_EQ(cache.decodeCount(), decodes) << "no second texture made";
    }
    const Image after = Render();
    EXPECT_FALSE(t->evicted());
    EXPECT_EQ(cache.liveTextures(), 1u);
    EXPECT_EQ(Differing(after, before), 0);
    EXPECT_EQ(debug.Count("decoded again at once"), c.prefetchBack ? 0 : 1);
    engine::Destroy(&r.gameObject());
    Step();
  }
  // Not from a file of this cache: a texture put under a name, the placeholder, a render target.
  engine::TextureCache cache(device(), {dir()});
  const auto put = engine::Texture::FromImage(device(), sheet, "made");
  cache.Put("made", put);
  EXPECT_FALSE(cache.Evict(put));
  EXPECT_FALSE(cache.Evict(cache.Get("ui/none.png")));
  EXPECT_FALSE(cache.Evict(engine::Texture::CreateTarget(device(), 8, 8, "target")));
  EXPECT_FALSE(put->evicted());
}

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

// The first screen's early pictures are also the next screen's (the loading screen's bundle
// carries a copy of the home backdrop): they outlive the release after the first scene's load,
// decoded or not yet, and a bundle's bytes of one still decoding wait for it rather than decode
// again (no waiting for workers here, as with a real clock); only a second release lets an early
// picture nobody asked for go.
TEST_F(TextureCacheTest, EarlyPicturesOutliveTheFirstScenesRelease) {
  const auto png = Image(4, 3, {200, 10, 10, 255}).EncodePng();
  const std::string file = (dir() / "ui/home.png").lexically_normal().string();
  struct Case {
    const char* name;
    bool adoptedFirst;  // decoded and made a texture before the release
    int releases;
    bool shared;
  };
  const Case cases[] = {
      {"still decoding at the first scene's release", false, 1, true},
      {"adopted before the first scene's release", true, 1, true},
      {"asked for only after a second release", true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::EarlyPictures early({"ui/home.png"}, {dir()});
    engine::TextureCache cache(device(), {dir()});
    cache.Take(std::move(early));
    while (c.adoptedFirst && cache.prefetching() > 0) {
      cache.AdoptPrefetched();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < c.releases; ++i) cache.ReleaseUnused();
    const auto fromBundle = cache.FromBytes(png, "ui_backgrounds/ui/home.png");
    ASSERT_TRUE(fromBundle && !fromBundle->placeholder());
    EXPECT_EQ(fromBundle->name() == file, c.shared);  // the early decode's texture, or the bytes' own
    EXPECT_EQ(cache.decodeCount(), c.shared ? 1u : 2u);
  }
}

// Bytes that arrive while pictures decode wait only for a decode of the same picture at the
// same scale: other pictures, even of the same byte count, and the same picture at another
// scale are left to come in a frame's budget at a time (here one a call), and the bytes make
// their own texture.
TEST_F(TextureCacheTest, BytesWaitOnlyForADecodeOfTheirOwnPicture) {
  Save("ui/blue.png", Image(4, 3, {10, 10, 200, 255}));
  const auto png = Image(4, 3, {200, 10, 10, 255}).EncodePng();  // home.png's bytes
  for (const char* other : {"ui/other.png", "ui/blue.png"})
    ASSERT_EQ(fs::file_size(dir() / other), png.size()) << other << ": the case needs pictures of one byte count";
  const std::string home = (dir() / "ui/home.png").lexically_normal().string();
  struct Case {
    const char* name;
    std::vector<const char*> decoding;
    float folderScale;  // of "ui/"
    bool shared;        // the bytes take the decoded file's texture
  };
  const Case cases[] = {
      {"two other pictures of the same byte count", {"ui/other.png", "ui/blue.png"}, 1, false},
      {"the same picture beside another", {"ui/home.png", "ui/other.png"}, 1, true},
      {"the same picture at half scale, and another", {"ui/home.png", "ui/blue.png"}, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TextureCache cache(device(), {dir()});
    cache.SetUploadBudget(0);
    cache.DrawAtScale("ui/", c.folderScale);
    for (const char* path : c.decoding) cache.Prefetch(path);
    const auto fromBytes = cache.FromBytes(png, "bundle/ui/home.png");
    ASSERT_TRUE(fromBytes && !fromBytes->placeholder());
    EXPECT_EQ(fromBytes->name(), c.shared ? home : std::string("bundle/ui/home.png"));
    EXPECT_EQ(fromBytes->pixelWidth(), 4);
    // Of two other pictures at most one came in, in the call's budget.
    if (!c.shared) {
      EXPECT_GE(cache.prefetching(), 1u) << "another picture's decode was waited for";
    }
    AdoptAll(cache);
    for (const char* path : c.decoding) {
      const auto t = cache.Get(path);
      ASSERT_TRUE(t && !t->placeholder()) << path;
      EXPECT_EQ(t == fromBytes, c.shared && std::string(path) == "ui/home.png") << path;
    }
    EXPECT_EQ(cache.decodeCount(), c.shared ? 2u : 3u);
  }
}

}  // namespace

// The first screen's pictures decode before the cache exists at the scale the window was
// expected to need: the cache serves them when its own scale for their folder agrees, and lets
// them go (to decode again at its scale) when the window opened at another size; a bundle's
// copy of the picture, at the scale of the asset's path, shares the texture either way.
TEST_F(TextureCacheTest, EarlyPicturesAndBundleCopiesLoadAtTheirFoldersScale) {
  struct WaitForWorkers {
    WaitForWorkers() { engine::SetWaitForWorkerResults(true); }
    ~WaitForWorkers() { engine::SetWaitForWorkerResults(false); }
  } waiting;
  Image picture(40, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) picture.set(x, y, {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 12), 90, 255});
  Save("ui/wide.png", picture);
  const auto png = picture.EncodePng();
  struct Case {
    const char* name;
    float early, cache;  // the scale of "ui/" before the window opened, and the cache's
    bool taken;
  };
  const Case cases[] = {
      {"the window expected", 0.5f, 0.5f, true},
      {"a taller window than expected", 0.5f, 1.0f, false},
      {"a smaller window than expected", 1.0f, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::FolderScales expected;
    expected.Set("ui/", c.early);
    engine::EarlyPictures early({"ui/wide.png"}, {dir()}, expected);
    engine::TextureCache cache(device(), {dir()});
    cache.DrawAtScale("ui/", c.cache);
    cache.Take(std::move(early));
    EXPECT_EQ(cache.prefetching(), c.taken ? 1u : 0u);
    const auto texture = cache.Get("ui/wide.png");
    ASSERT_TRUE(texture && !texture->placeholder());
    EXPECT_EQ(texture->width(), 40);
    EXPECT_EQ(texture->pixelWidth(), static_cast<int>(40 * c.cache));
    EXPECT_EQ(cache.FromBytes(png, "ui_bundle/ui/wide.png", cache.ScaleFor("ui/wide.png")), texture);
    EXPECT_EQ(cache.decodeCount(), 1u);
    // Whole, the same bytes are another texture (unless the folder loads whole anyway).
    const auto whole = cache.FromBytes(png, "ui_bundle/ui/wide.png");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->pixelWidth(), 40);
    EXPECT_EQ(whole == texture, c.cache == 1.0f);
  }
}
