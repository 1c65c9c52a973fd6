// ImageLoader: what is shown, hidden, requested and cached, against a loopback server that
// counts requests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "songdata/download/DownloadFixture.h"
#include "songdata/download/ImageLoader.h"
#include "support/LogCapture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using downloadtest::DownloadTest;

// Puts a RawImage and an ImageLoader on one object, as the loader shows its result on the image
// beside it, and counts requests to tell a fetch from a cache hit.
class ImageLoaderTest : public DownloadTest {
 protected:
  ImageLoaderTest() {
    auto& o = scene().Create("picture");
    raw = &o.AddComponent<engine::ui::RawImage>();
    loader = &o.AddComponent<ImageLoader>();
    server().Route("/pic", Picture(Png(8, 8, {255, 200, 0, 255})));
    server().Route("/missing", Status(404));
  }

  /// Runs LoadFromUrl to its end; the number of requests it sent.
  std::size_t Load(const std::string& path, const fs::path& cache) {
    // The server's list grows through the whole test, so only the difference belongs to this load.
    const std::size_t before = server().requests().size();
    // An empty path has to stay an empty URL; passed through server().url it would become the
    // address of the server itself.
    loader->LoadFromUrl(path.empty() ? "" : server().url(path), cache.string());
    // Settle stops waiting as soon as no request is active, which is also true before one has
    // started, so the load gets a frame first.
    Step();
    Settle();
    return server().requests().size() - before;
  }

  // Both halves matter: a hidden object may hold a texture, and an active one may have none.
  bool shown() const { return loader->gameObject().activeSelf() && raw->texture != nullptr; }

  engine::ui::RawImage* raw = nullptr;
  ImageLoader* loader = nullptr;
};

TEST_F(ImageLoaderTest, EmptyUrlHidesAndSendsNothing) {
  EXPECT_EQ(Load("", data() / "c.png"), 0u);
  EXPECT_FALSE(loader->gameObject().activeSelf());
}

TEST_F(ImageLoaderTest, GoodReplyIsShownAndCachedThenServedFromTheCache) {
  // The banners folder is not there yet, so saving the cache has to create it.
  const fs::path cache = data() / "banners" / "b1.png";
  EXPECT_EQ(Load("/pic", cache), 1u);
  EXPECT_TRUE(shown());
  ASSERT_TRUE(fs::exists(cache));
  // Cleared so that the second shown() can be true only if the cached file was really loaded.
  raw->texture = nullptr;
  testsupport::LogCapture log;
  EXPECT_EQ(Load("/pic", cache), 0u);  // never refreshed once cached
  EXPECT_TRUE(shown());
  EXPECT_TRUE(log.Contains("LOAD FROM LOCAL: " + cache.string()));
}

TEST_F(ImageLoaderTest, ErrorReplyIsHiddenAndNotCached) {
  const fs::path cache = data() / "b2.png";
  EXPECT_EQ(Load("/missing", cache), 1u);
  EXPECT_FALSE(loader->gameObject().activeSelf());
  EXPECT_EQ(raw->texture, nullptr);
  EXPECT_FALSE(fs::exists(cache));
  // A later good answer is fetched again, since nothing was cached.
  loader->gameObject().SetActive(true);
  EXPECT_EQ(Load("/pic", cache), 1u);
  EXPECT_TRUE(shown());
}

TEST_F(ImageLoaderTest, CorruptCacheIsReplacedWithExactlyOneRequest) {
  const fs::path cache = data() / "b3.png";
  // The cache file exists but cannot be decoded. The loader must fall back to one request and
  // overwrite the file, or every later load would meet the same garbage.
  testsupport::Spit(cache, "garbage");
  EXPECT_EQ(Load("/pic", cache), 1u);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(engine::Image::Load(cache).has_value());
}

TEST_F(ImageLoaderTest, CachePathOutsideTheDataFolderIsNotWritten) {
  testsupport::TempFolder elsewhere;
  const fs::path outside = elsewhere / "b4.png";
  testsupport::LogCapture log;
  // Only the saving is refused; the picture is still fetched and shown.
  EXPECT_EQ(Load("/pic", outside), 1u);
  EXPECT_TRUE(shown());
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_TRUE(log.Contains("outside the data folder"));
  // This path begins with the data folder and leaves it through "..", so comparing the beginning
  // of the text would not be enough.
  EXPECT_EQ(Load("/pic", data() / ".." / "b5.png"), 1u);
  EXPECT_FALSE(fs::exists(data().parent_path() / "b5.png"));
}

TEST_F(ImageLoaderTest, WithoutCacheAlwaysFetches) {
  loader->LoadFromUrlWithoutCache(server().url("/pic"));
  Step();
  Settle();
  loader->LoadFromUrlWithoutCache(server().url("/pic"));
  Step();
  Settle();
  // The same address twice gives two requests, so the first result was not reused.
  EXPECT_EQ(server().requests().size(), 2u);
  EXPECT_TRUE(shown());
  // Four different values, so that swapped channels would be noticed when green is read back.
  loader->SetBackgroundColor(0.5f, 0.25f, 1, 0.75f);
  EXPECT_FLOAT_EQ(raw->color().g, 0.25f);
}

// A screen with a picture from the loopback server in its middle, drawn headless
// (IMAGE_LOADER_SHOT, when set, keeps the picture for a look).
TEST_F(ImageLoaderTest, ServedPictureIsDrawnOnTheScreen) {
  engine::ui::UiSystem ui(eng(), nullptr, &rs(), nullptr);
  engine::GameObject& screen = scene().Create("Screen");
  engine::ui::MakeCanvas(screen, 10);
  // The blue panel fills the screen behind the banner and gives the corner pixel a known colour.
  engine::ui::CreatePanel(screen, "Back", engine::Color{0, 0, 0.5f, 1}, 0).rectTransform().Stretch();
  engine::ui::RectTransform& rect = engine::ui::CreateRect(screen, "Banner");
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({320, 320});
  auto& banner = rect.gameObject().AddComponent<engine::ui::RawImage>();
  auto& bannerLoader = rect.gameObject().AddComponent<ImageLoader>();
  server().Route("/banner", Picture(Png(16, 16, {0, 220, 0, 255})));
  bannerLoader.LoadFromUrl(server().url("/banner"), (data() / "banner.png").string());
  Step();
  Settle();
  ASSERT_NE(banner.texture, nullptr);
  // Draws a frame with the texture in place before the screen is captured.
  Step();
  const engine::Image shot = rs().Capture();
  // The centre lies inside the banner and must have the served green of 220 exactly, while the
  // corner lies outside it and is only tested to be more blue than green.
  const engine::Rgba8 centre = shot.at(kWidth / 2, kHeight / 2), corner = shot.at(3, 3);
  EXPECT_EQ(centre.g, 220);
  EXPECT_EQ(centre.r, 0);
  EXPECT_LT(corner.g, 50);  // the screen behind stays blue
  EXPECT_GT(corner.b, 100);
  if (const char* keep = std::getenv("IMAGE_LOADER_SHOT")) {
    EXPECT_TRUE(shot.SavePng(keep));
  }
}

}  // namespace
}  // namespace game
