// The sprite viewer: one rebuild a frame however many sprites arrive, one button a sprite
// labelled with the file-name part, a click shows the sprite with the demo title; and a pack
// row loading its bundle's pictures into the registry, which the viewer then shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "platform/files/TempFolder.h"
#include "songdata/assets/AssetDevScene.h"
#include "songdata/assets/AssetPackInfoController.h"
#include "songdata/assets/ImageButtonController.h"
#include "songdata/assets/ImageListController.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class ImageListTest : public testsupport::EngineTest {
 protected:
  ImageListTest() {
    auto& registryObject = engine::CreateObject(GameAssetManager::kObjectName);
    // The game object owns the registry; this pointer just lets the tests add sprites without
    // looking it up.
    registry_ = &registryObject.AddComponent<GameAssetManager>();
    RegisterAssetDevTemplates(eng().templates());
  }

  ImageListController& Viewer() {
    auto& root = scene().Create("viewer");
    auto& content = scene().Create("content", &root);
    auto& current = scene().Create("current", &root).AddComponent<engine::ui::Image>();
    auto& demo = scene().Create("demo", &root).AddComponent<engine::ui::Text>();
    auto& viewer = root.AddComponent<ImageListController>();
    // The template name and the three targets are filled in right after the component is added,
    // before a frame runs, because the first rebuild happens in the next Step and needs them.
    viewer.imageButtonPrefab = kImageButtonTemplate;
    viewer.imageListContent = &content;
    viewer.currentImage = &current;
    viewer.demoText = &demo;
    return viewer;
  }

  static engine::SpritePtr Picture(const std::string& name) {
    // Only the name is set; the list and the click never need pixels in these tests.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
  }

  /// The labels of the viewer's buttons, in order.
  static std::vector<std::string> Labels(const ImageListController& viewer) {
    std::vector<std::string> labels;
    // Reads the content's children in order, so a test compares the order of the buttons as well
    // as their texts.
    for (const engine::GameObject* button : viewer.imageListContent->children())
      labels.push_back(button->GetComponent<ImageButtonController>()->buttonText->text());
    return labels;
  }

  GameAssetManager* registry_ = nullptr;
};

TEST_F(ImageListTest, SpritesOfOneFrameGiveOneRebuildAndAButtonEach) {
  // Added before the viewer exists, so it must be picked up from the registry's contents and not
  // from a notice of a new sprite.
  registry_->AddSpriteAsset("ui/early.png", Picture("early"));
  ImageListController& viewer = Viewer();
  Step();
  EXPECT_EQ(viewer.refreshCount(), 1) << "the first frame shows what is there";
  EXPECT_EQ(Labels(viewer), (std::vector<std::string>{"early.png"}));

  // Added in the opposite of the expected order. The registry sorts by full name, so "menu.png"
  // comes before "ui/a/home.png" although "home.png" alone would sort first. The button already
  // shown keeps its place at the front.
  registry_->AddSpriteAsset("ui/a/home.png", Picture("home"));
  registry_->AddSpriteAsset("menu.png", Picture("menu"));
  EXPECT_EQ(viewer.refreshCount(), 1) << "nothing rebuilt before the next frame";
  Step();
  EXPECT_EQ(viewer.refreshCount(), 2);
  // Shown once each; the new ones in the registry's name order.
  EXPECT_EQ(Labels(viewer), (std::vector<std::string>{"early.png", "menu.png", "home.png"}));
  Step(3);
  EXPECT_EQ(viewer.refreshCount(), 2) << "no new sprite, no rebuild";
  EXPECT_EQ(viewer.shownSprites.size(), 3u);

  // Index 2 is the home.png button, as the labels above have just confirmed.
  engine::GameObject* home = viewer.imageListContent->GetChild(2);
  EXPECT_EQ(home->transform().localScale(), (engine::Vec3{1, 1, 1}));
  home->GetComponent<engine::ui::Button>()->Press();
  ASSERT_NE(viewer.currentImage->sprite, nullptr);
  // The shown sprite carries its own name, "home", while the button's label was cut from the
  // registered name and keeps the extension.
  EXPECT_EQ(viewer.currentImage->sprite->name, "home");
  EXPECT_EQ(viewer.demoText->text(), "Sprite ") << "no compression family on desktop";
}

TEST_F(ImageListTest, FileNamePartAfterTheLastSeparator) {
  // Both kinds of slash count as separators and the last one decides. A name without any comes
  // back whole, and one that ends in a separator gives an empty part.
  const struct {
    const char* name;
    const char* part;
  } cases[] = {{"ui/loading.png", "loading.png"}, {"a/b/c.png", "c.png"}, {"plain", "plain"},
               {"win\\dir\\x.png", "x.png"}, {"trailing/", ""}};
  for (const auto& c : cases) EXPECT_EQ(ImageButtonController::FileNamePart(c.name), c.part) << c.name;
}

using ImageListAloneTest = testsupport::EngineTest;

TEST_F(ImageListAloneTest, WithoutTheRegistryTheViewerSaysSoAndStaysEmpty) {
  testsupport::LogCapture log;
  auto& viewer = scene().Create("viewer").AddComponent<ImageListController>();
  // Two frames run, yet one message is expected: the missing registry is not reported again on
  // each frame.
  Step(2);
  EXPECT_EQ(log.Count("Failed to find GameAssetManager"), 1);
  EXPECT_TRUE(viewer.shownSprites.empty());
}

class PackSpritesTest : public ImageListTest {
 protected:
  // The canvas is declared before the render system, so it is built first and its device is ready
  // to be passed on; on the way out it is destroyed last.
  PackSpritesTest() : canvas_(4, 4), rs_(canvas_.device()) {}
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  testsupport::TempFolder temp_;
};

TEST_F(PackSpritesTest, RowLoadsItsBundlesPicturesThenIsReady) {
  fs::create_directories(temp_ / "art");
  const auto png = engine::Image(2, 2, {0, 0, 255, 255}).EncodePng();
  // The string is built from a pair of iterators because PNG data holds zero bytes, at which a
  // plain C string would end.
  for (const char* file : {"one.png", "two.png"}) testsupport::Spit(temp_ / "art" / file, std::string(png.begin(), png.end()));
  testsupport::Spit(temp_ / "art" / "bundle.json", R"({"name": "art", "assets": [
      {"name": "art/one.png", "file": "one.png", "type": "sprite"},
      {"name": "art/two.png", "file": "two.png", "type": "sprite"}]})");
  engine::AssetBundlePtr bundle = engine::AssetBundle::Open(temp_ / "art");
  ASSERT_NE(bundle, nullptr);

  ImageListController& viewer = Viewer();
  auto& row = *eng().templates().Instantiate(kAssetPackRowTemplate)->GetComponent<AssetPackInfoController>();
  testsupport::LogCapture log;
  // The loading routine is started directly with an opened bundle, so this test needs neither a
  // pack store nor a download.
  auto routine = row.StartRoutine(row.LoadPackSprites(bundle));
  // Stops when the routine ends or after 20 frames, so a routine that hangs fails the status check
  // below instead of blocking the run.
  for (int i = 0; i < 20 && routine.running(); ++i) Step();
  EXPECT_EQ(row.status, AssetPackStatus::PACKSTATUS_READY);
  EXPECT_EQ(log.Count("Finished load of art/"), 2);
  EXPECT_EQ(registry_->SpriteAssets.size(), 2u);
  // The viewer rebuilds once a frame, so one more Step makes sure that the last sprite loaded has
  // its button too.
  Step();
  EXPECT_EQ(Labels(viewer), (std::vector<std::string>{"one.png", "two.png"}));
}

}  // namespace
}  // namespace game
