/*
 * Checks bundles end to end by writing real manifests and asset files to a temporary folder,
 * opening them, and comparing what the loads return. The fixture supplies that folder and a small
 * template kind, which tests pass to the bundle when they need templates built. Failed opens and
 * loads are expected to give null, with a reason in the error string or the log. The asynchronous
 * cases advance frames with Step, since a request stays unfinished until a later frame. Several
 * cases also close or drop a bundle midway to pin down what survives it.
 */
#include "engine/resources/AssetBundle.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/TemplateKinds.h"
#include "platform/files/TempFolder.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using testsupport::Spit;

class AssetBundleTest : public testsupport::EngineTest {
 protected:
  AssetBundleTest() {
    // A kind that names a child after the description's "child" text: enough to see which
    // description built an object.
    kinds_.Register("tagged", [](const nlohmann::json& d, AssetBundle&, std::string& error) -> engine::ObjectTemplate::Builder {
      // Refusing a description takes both steps: the reason goes into error, and the empty Builder
      // signals that there is nothing to build with.
      if (!d.contains("child")) {
        error = "no child";
        return {};
      }
      // The child text is copied into the lambda, so the builder doesn't depend on the JSON, which
      // is only borrowed for this call.
      return [child = d["child"].get<std::string>()](engine::GameObject& o) { o.scene().Create(child, &o); };
    });
  }

  // Writes only the manifest and returns its folder. Listed asset files are up to each test, so an
  // entry may name a file that doesn't exist.
  fs::path Write(const std::string& folder, const std::string& manifest) {
    const fs::path dir = temp_ / folder;
    fs::create_directories(dir);
    Spit(dir / "bundle.json", manifest);
    return dir;
  }

  testsupport::TempFolder temp_;
  engine::TemplateKinds kinds_;
};

// The names are deliberately out of alphabetical order, so a bundle that sorted them would fail
// the order check.
constexpr const char* kWeek = R"({"name": "week9", "assets": [
  {"name": "maps/zeta", "file": "maps/zeta.json", "type": "template"},
  {"name": "maps/alpha", "file": "maps/alpha.json", "type": "template"},
  {"name": "notes/readme", "file": "readme.txt"}]})";

TEST_F(AssetBundleTest, OpensAFolderOrAManifestFileAndKeepsTheManifestOrder) {
  const fs::path dir = Write("week9", kWeek);
  Spit(dir / "readme.txt", "hello");
  // File paths resolve against the manifest's own folder: here "week9/readme.txt" leads to the
  // readme written above.
  Spit(temp_ / "other.bundle", R"({"assets": [{"name": "a", "file": "week9/readme.txt"}]})");

  auto bundle = AssetBundle::Open(dir, nullptr, &kinds_);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "week9");
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"maps/zeta", "maps/alpha", "notes/readme"}));
  EXPECT_EQ(bundle->LoadText("notes/readme"), "hello");

  auto fromFile = AssetBundle::Open(temp_ / "other.bundle");
  ASSERT_NE(fromFile, nullptr);
  EXPECT_EQ(fromFile->name(), fs::path(temp_.path()).filename().string()) << "unnamed: the folder's name";
  EXPECT_EQ(fromFile->LoadText("a"), "hello");
}

TEST_F(AssetBundleTest, TemplatesBuildThroughTheirKindAndOutliveTheClosedBundle) {
  const fs::path dir = Write("week9", kWeek);
  fs::create_directories(dir / "maps");
  Spit(dir / "maps/zeta.json", R"({"kind": "tagged", "child": "stage-z"})");
  Spit(dir / "maps/alpha.json", R"({"kind": "tagged"})");
  auto bundle = AssetBundle::Open(dir, nullptr, &kinds_);
  ASSERT_NE(bundle, nullptr);

  auto zeta = bundle->LoadTemplate("maps/zeta");
  ASSERT_NE(zeta, nullptr);
  EXPECT_EQ(bundle->LoadTemplate("maps/zeta"), zeta) << "loaded once, then shared";
  testsupport::LogCapture log;
  EXPECT_EQ(bundle->LoadTemplate("maps/alpha"), nullptr) << "the kind refused it";
  // LoadTemplate returns only null on refusal, so the kind's reason has to be looked for in the
  // log.
  EXPECT_TRUE(log.Contains("no child"));
  EXPECT_EQ(bundle->LoadTemplate("notes/readme"), nullptr) << "a text is not a template";
  EXPECT_EQ(bundle->LoadTemplate("maps/none"), nullptr);

  bundle->Unload();
  EXPECT_FALSE(bundle->isOpen());
  EXPECT_TRUE(bundle->GetAllAssetNames().empty());
  EXPECT_EQ(bundle->LoadTemplate("maps/zeta"), nullptr) << "nothing loads from a closed bundle";
  engine::GameObject* made = zeta->Instantiate();
  ASSERT_NE(made, nullptr) << "a template already handed out still builds";
  // The root takes the asset's name, while the "tagged" builder adds the one child, "stage-z".
  EXPECT_EQ(made->name(), "maps/zeta");
  ASSERT_EQ(made->childCount(), 1u);
  EXPECT_EQ(made->GetChild(0)->name(), "stage-z");
}

TEST_F(AssetBundleTest, BadManifestsDoNotOpen) {
  const struct {
    const char* what;
    const char* manifest;  // null: no manifest file at all
  } cases[] = {
      {"missing", nullptr},
      {"not JSON", "{\"assets\": ["},
      {"no asset list", R"({"name": "x"})"},
      {"entry without a file", R"({"assets": [{"name": "a"}]})"},
      {"file outside the folder", R"({"assets": [{"name": "a", "file": "../secret.txt"}]})"},
      {"absolute file", R"({"assets": [{"name": "a", "file": "/etc/passwd"}]})"},
      {"empty name", R"({"assets": [{"name": "", "file": "a.txt"}]})"},
      {"name listed twice", R"({"assets": [{"name": "a", "file": "a.txt"}, {"name": "a", "file": "b.txt"}]})"},
  };
  // Numbers a fresh folder per case, case0 to case7, so no case can pick up another's manifest.
  int i = 0;
  for (const auto& c : cases) {
    const fs::path dir = temp_ / ("case" + std::to_string(i++));
    fs::create_directories(dir);
    // With a null manifest the folder still exists but is empty, so that case tests the absent
    // manifest, not an absent folder.
    if (c.manifest) Spit(dir / "bundle.json", c.manifest);
    std::string error;
    EXPECT_EQ(AssetBundle::Open(dir, &error), nullptr) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  EXPECT_EQ(AssetBundle::Open(""), nullptr);
}

TEST_F(AssetBundleTest, AsyncOpenAndLoadsFinishOnALaterFrame) {
  const fs::path dir = Write("week9", kWeek);
  Spit(dir / "readme.txt", "later");
  auto open = AssetBundle::OpenAsync(dir);
  EXPECT_FALSE(open->isDone()) << "not in the frame that asked";
  Step();
  ASSERT_TRUE(open->isDone());
  ASSERT_NE(open->result(), nullptr);
  auto text = open->result()->LoadTextAsync("notes/readme");
  EXPECT_FALSE(text->isDone());
  Step();
  ASSERT_TRUE(text->isDone());
  EXPECT_EQ(text->result(), "later");

  auto orphan = open->result()->LoadTextAsync("notes/readme");
  // Resets the handle held inside the finished open operation. The pending load must still
  // complete, with an empty optional, so that whoever waits on it isn't left waiting.
  open->result().reset();  // the bundle goes before its load runs
  Step();
  ASSERT_TRUE(orphan->isDone());
  EXPECT_FALSE(orphan->result().has_value());

  auto missing = AssetBundle::OpenAsync(temp_ / "nowhere");
  Step();
  ASSERT_TRUE(missing->isDone());
  EXPECT_EQ(missing->result(), nullptr);
}

TEST_F(AssetBundleTest, SpritesDecodeWithARendererAndBadPicturesFail) {
  engine::SurfaceCanvas canvas(8, 8);
  // Not used by name again, but it must be alive while sprites load. Being declared before the
  // bundle and sprite, it is also destroyed after them.
  engine::RenderSystem rs(canvas.device());
  const fs::path dir = Write("ui", R"({"assets": [{"name": "ui/star", "file": "star.png"},
                                                 {"name": "ui/broken", "file": "broken.png"},
                                                 {"name": "ui/gone", "file": "gone.png"}]})");
  // Unequal sides, 6 by 4, make a swapped width and height show up in the rect checks.
  const auto png = engine::Image(6, 4, {255, 0, 0, 255}).EncodePng();
  Spit(dir / "star.png", std::string(png.begin(), png.end()));
  // This file exists but can't be decoded, whereas gone.png is never written, so the two null
  // results below cover different failures.
  Spit(dir / "broken.png", "not a picture");
  auto bundle = AssetBundle::Open(dir);
  ASSERT_NE(bundle, nullptr);
  auto star = bundle->LoadSprite("ui/star");
  ASSERT_NE(star, nullptr);
  EXPECT_FLOAT_EQ(star->rect.width, 6);
  EXPECT_FLOAT_EQ(star->rect.height, 4);
  // The manifest sets neither pivot nor scale, so this and the next check pin the defaults.
  EXPECT_FLOAT_EQ(star->pivot.x, 0.5f);
  EXPECT_FLOAT_EQ(star->pixelsPerUnit, 100);
  EXPECT_EQ(bundle->LoadSprite("ui/broken"), nullptr);
  EXPECT_EQ(bundle->LoadSprite("ui/gone"), nullptr);
  bundle->Unload();
  EXPECT_EQ(star->texture->width(), 6) << "a sprite handed out keeps its texture";
}

}  // namespace
