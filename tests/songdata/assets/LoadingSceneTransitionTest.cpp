/*
 * Takes the loading screen from bundle files on disk to the next scene and checks what ends up in
 * the asset registry. The fixture tests write small bundles to a temp folder, put pack names in
 * the registry's lists, create the screen and step the engine until the scene changes or the frame
 * budget runs out. The registry and the progress bar sit on objects kept across scene loads, so
 * both can still be read once the screen's scene is gone. Lists and screen fields have to be set
 * before the first step. The slice reader and the registry's add and lookup rules are checked
 * directly, without stepping.
 */
#include "songdata/assets/LoadingSceneTransition.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "platform/files/TempFolder.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using game::LoadingState;

class LoadingScreenTest : public testsupport::EngineTest {
 protected:
  // Both scenes have empty builders, so reaching one shows only as a change of the active scene's
  // name.
  LoadingScreenTest() : canvas_(4, 4), rs_(canvas_.device()) {
    eng().scenes().Register("Next", [](engine::Scene&) {});
    eng().scenes().Register("Start", [](engine::Scene&) {});
    auto& registryObject = engine::CreateObject(game::GameAssetManager::kObjectName);
    registry_ = &registryObject.AddComponent<game::GameAssetManager>();
    world().DontDestroyOnLoad(registryObject);
  }

  /// A bundle folder <temp>/<name> holding `pictures` small PNGs (and `broken` bad ones).
  void WriteBundle(const std::string& name, int pictures, int broken = 0) {
    const fs::path dir = temp_ / name;
    fs::create_directories(dir);
    std::string list;
    const auto png = engine::Image(2, 2, {0, 255, 0, 255}).EncodePng();
    for (int i = 0; i < pictures + broken; ++i) {
      const std::string file = "p" + std::to_string(i) + ".png";
      // Bad files follow the good ones: with one picture and one broken file, p0.png decodes and
      // p1.png is plain text.
      testsupport::Spit(dir / file, i < pictures ? std::string(png.begin(), png.end()) : "not a picture");
      // The asset name carries the bundle's folder, as in "ui_b/p1.png", so equal file names in
      // two bundles stay apart as registry keys.
      list += std::string(list.empty() ? "" : ",") + R"({"name": ")" + name + "/" + file + R"(", "file": ")" + file + "\"}";
    }
    testsupport::Spit(dir / "bundle.json", R"({"name": ")" + name + R"(", "assets": [)" + list + "]}");
  }

  /// The screen over the temp folder; its bar is recorded at every change.
  game::LoadingSceneTransition& Screen() {
    auto& o = scene().Create("LoadingScreen");
    // The bar outlives the screen's scene, so its last value can be read after the change.
    auto& barObject = engine::CreateObject("Bar");
    world().DontDestroyOnLoad(barObject);
    auto& bar = barObject.AddComponent<game::ProgressBar>();
    auto& screen = o.AddComponent<game::LoadingSceneTransition>();
    screen.progressBar = &bar;
    screen.sceneToLoad = "Next";
    screen.streamingAssets = temp_.path();
    bar_ = &bar;
    return screen;
  }

  /// Steps until the next scene is active (or `frames` ran); records each new bar value.
  std::vector<float> Run(int frames = 40) {
    // Needs Screen() to have run, because bar_ is null until then. The value before the first step
    // is kept as the first entry.
    std::vector<float> seen{bar_->percentComplete};
    for (int i = 0; i < frames && !Arrived(); ++i) {
      Step();
      // Frames that leave the bar unchanged add nothing, so the result does not depend on how many
      // frames a load takes.
      if (seen.back() != bar_->percentComplete) seen.push_back(bar_->percentComplete);
    }
    return seen;
  }

  bool Arrived() { return eng().scenes().activeSceneName() == "Next"; }

  // Members are built in this order, and rs_ takes its device from canvas_, so canvas_ has to stay
  // first.
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  testsupport::TempFolder temp_;
  game::GameAssetManager* registry_ = nullptr;
  game::ProgressBar* bar_ = nullptr;
};

TEST_F(LoadingScreenTest, TwoBundlesThenTheirAssetsThenTheNextScene) {
  WriteBundle("ui_a", 1);
  WriteBundle("ui_b", 2);
  registry_->installtimeAssetPackNameList = {"ui_a"};
  // The packs come from two different lists but count as one run of two bundles, so each is worth
  // half of the bar.
  registry_->ondemandAssetPackNameList = {"ui_b"};
  Screen();
  const auto seen = Run();
  ASSERT_TRUE(Arrived());
  // Bundle phase: 0, 1/2, 1; asset phase from the first asset: 1/3, 2/3, 1.
  const std::vector<float> expected{0.f, 0.5f, 1.f, 1.f / 3, 2.f / 3, 1.f};
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6) << i;
  EXPECT_EQ(registry_->AssetBundles.size(), 2u);
  EXPECT_EQ(registry_->SpriteAssets.size(), 3u);
  EXPECT_TRUE(registry_->SpriteAssets.count("ui_b/p1.png"));
}

TEST_F(LoadingScreenTest, EmptyPhasesPassStraightOn) {
  const struct {
    const char* what;
    std::vector<std::string> packs;
  } cases[] = {{"no packs", {}}, {"a bundle with no assets", {"ui_empty"}}};
  WriteBundle("ui_empty", 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case leaves "Next" active. Without going back to "Start", Arrived() would be true
    // at once and the second screen would never be stepped.
    eng().scenes().LoadScene("Start");
    Step();
    registry_->installtimeAssetPackNameList = c.packs;
    // The registry outlives the scene change, so bundles from an earlier case have to be cleared
    // by hand.
    registry_->AssetBundles.clear();
    Screen();
    Run();
    EXPECT_TRUE(Arrived());
  }
}

TEST_F(LoadingScreenTest, AMissingBundleIsAFinalErrorAndLaterBundlesAreNotRegistered) {
  WriteBundle("ui_b", 1);
  // The missing bundle stands first and a good one follows, which shows that a later success
  // neither clears the error nor moves the bar from 0.
  registry_->installtimeAssetPackNameList = {"ui_missing", "ui_b"};
  auto& screen = Screen();
  Run();
  EXPECT_FALSE(Arrived());
  EXPECT_EQ(screen.loadingState, LoadingState::LOADING_ERROR);
  EXPECT_FLOAT_EQ(bar_->percentComplete, 0);
  EXPECT_TRUE(registry_->AssetBundles.empty()) << "the later success is ignored";
}

TEST_F(LoadingScreenTest, ARequestWithoutABundleIsAnError) {
  registry_->installtimeAssetPackNameList = {"ui_a"};
  auto& screen = Screen();
  // This loader finishes normally but delivers a null bundle, so the error has to come from
  // checking the result and not from a failed load.
  screen.openBundle = [](const fs::path&) {
    return engine::StartAsyncLoad<engine::AssetBundlePtr>([] { return engine::AssetBundlePtr{}; });
  };
  Run();
  EXPECT_EQ(screen.loadingState, LoadingState::LOADING_ERROR);
}

TEST_F(LoadingScreenTest, FailedItemsCountAsFinishedAndAreLeftOut) {
  WriteBundle("ui_a", 1, 1);
  registry_->installtimeAssetPackNameList = {"ui_a"};
  // That makes three items: one good picture, one broken and one loose file that does not exist.
  // The scene changes only if the two failures count towards the total as well.
  registry_->discreteAssetNameList = {"missing.png"};
  testsupport::LogCapture log;
  Screen();
  Run();
  EXPECT_TRUE(Arrived()) << "the screen still completes";
  EXPECT_EQ(registry_->SpriteAssets.size(), 1u);
  EXPECT_TRUE(log.Contains("missing.png"));
  EXPECT_TRUE(log.Contains("ui_a/p1.png"));
}

TEST_F(LoadingScreenTest, WithAssetPacksOnlyTheFirstHeaderShows) {
  WriteBundle("ui_a", 1);
  registry_->installtimeAssetPackNameList = {"ui_a"};
  auto& screen = Screen();
  screen.usingAssetPacks = true;
  // The bundle on disk is valid, so it is the flag alone that holds the screen in its first state
  // with nothing registered.
  Run(10);
  EXPECT_EQ(screen.loadingState, LoadingState::LOADING_ASSETBUNDLES);
  EXPECT_TRUE(registry_->AssetBundles.empty());
}

TEST(AssetSlices, ReadTheRequestedBytesOrNothing) {
  testsupport::TempFolder temp;
  testsupport::Spit(temp / "blob", "0123456789");
  EXPECT_EQ(game::LoadingSceneTransition::ReadSlice(temp / "blob", 2, 3), "234");
  // Five bytes from offset 8 would need 13, but the file has 10. The result is nothing at all, not
  // the two bytes "89".
  EXPECT_EQ(game::LoadingSceneTransition::ReadSlice(temp / "blob", 8, 5), std::nullopt) << "a short read";
  EXPECT_EQ(game::LoadingSceneTransition::ReadSlice(temp / "none", 0, 1), std::nullopt);
}

TEST_F(LoadingScreenTest, RegistryNamesAreUniqueAndListsKeepTheirOrder) {
  game::GameAssetManager& m = *registry_;
  m.installtimeAssetPackNameList = {"a"};
  m.fastfollowAssetPackNameList = {"b"};
  m.ondemandAssetPackNameList = {"c", "d"};
  m.discreteAssetPackName = "loose";
  // The order is install-time, fast-follow, then on-demand. The discrete pack "loose" is not part
  // of the list.
  EXPECT_EQ(m.GetAssetPackNameList(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(m.IsSingleAssetBundleAssetPack("a"));
  EXPECT_FALSE(m.IsSingleAssetBundleAssetPack("loose"));
  EXPECT_EQ(game::GameAssetManager::Find(), registry_);
  auto bundle = std::make_shared<engine::AssetBundle>("a", "", std::vector<engine::BundleAsset>{});
  int raised = 0;
  auto listening = m.NewSpriteEvent.Subscribe([&] { ++raised; });
  EXPECT_TRUE(m.AddAssetBundle("a", bundle));
  EXPECT_FALSE(m.AddAssetBundle("a", bundle));
  EXPECT_EQ(m.GetAssetBundleForName("a"), bundle);
  EXPECT_EQ(m.GetAssetBundleForName("z"), nullptr);
  engine::SpritePtr sprite = std::make_shared<engine::Sprite>();
  EXPECT_TRUE(m.AddSpriteAsset("s", sprite));
  // A second add under the same name is refused and raises no event, which is why the count below
  // stays at 1.
  EXPECT_FALSE(m.AddSpriteAsset("s", sprite));
  EXPECT_EQ(raised, 1);
  const auto png = engine::Image(3, 2, {1, 2, 3, 255}).EncodePng();
  auto made = game::GameAssetManager::GenerateSpriteFromRawImage(png);
  ASSERT_NE(made, nullptr);
  EXPECT_FLOAT_EQ(made->rect.width, 3);
  const std::string junk = "junk";
  EXPECT_EQ(game::GameAssetManager::GenerateSpriteFromRawImage(
                std::span(reinterpret_cast<const uint8_t*>(junk.data()), junk.size())),
            nullptr);
}

}  // namespace
