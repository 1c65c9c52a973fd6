#include "songdata/loaders/CharacterLoaders.h"

#include "LoaderFixture.h"
#include "frame/views/characters/Character.h"
#include "platform/packs/LocalPackStore.h"
#include "platform/packs/PackStoreAccess.h"
#include "support/LogCapture.h"

namespace {

class CharacterLoadersTest : public loadertest::LoaderTest {
 protected:
  CharacterLoadersTest() {
    game::InstallCharacterLoaders();
    eng().templates().Register("Characters/kestrel", [](engine::GameObject& o) { o.AddComponent<game::Character>(); });
    WritePack("kestrel", {{"chars/kestrel_pack", R"({"kind": "character", "art": "kestrel"})"}});
    resource_.id = "kestrel";
    resource_.assetBundleFilePath = "kestrel_pack";
    settings_.bytesPerSecond = 1e6;
  }
  ~CharacterLoadersTest() override { game::CharacterResource::loaderChain = nullptr; }

  /// Runs the binder's routine; returns the loaded object's name ("" when nothing arrived).
  std::string LoadThroughBinder() {
    auto& binder = scene().Create("slot").AddComponent<game::CharacterResourceBinder>();
    binder.resource = std::make_shared<game::CharacterResource>(resource_);
    auto handle = binder.StartRoutine(binder.LoadFor());
    std::string name;
    for (int i = 0; i < 30 && handle.running(); ++i) {
      if (const auto* ok = handle.value() ? std::any_cast<game::LoadSucceeded>(handle.value()) : nullptr)
        if (ok->character) name = ok->character->name();
      Step();
    }
    return name;
  }

  game::CharacterResource resource_;
  platform::PackStoreSettings settings_;
};

TEST_F(CharacterLoadersTest, PacksOffLoadTheResourceTemplate) {
  game::GameConfig::useAssetPackBundles = 0;
  testsupport::LogCapture log;
  EXPECT_EQ(LoadThroughBinder(), "Characters/kestrel");
  EXPECT_TRUE(log.Contains("from the resources: Characters/kestrel"));
}

TEST_F(CharacterLoadersTest, PacksOnLoadFromTheCharactersPack) {
  game::GameConfig::useAssetPackBundles = 1;
  platform::LocalPackStore store(store_, temp_.path() / "state.json", settings_);
  store.AttachTo(eng());
  platform::PackStoreInstallation installed(store);
  testsupport::LogCapture log;
  EXPECT_EQ(LoadThroughBinder(), "chars/kestrel_pack");
  EXPECT_TRUE(log.Contains("from the asset pack kestrel"));
}

TEST_F(CharacterLoadersTest, MissingPackFallsBackToTheResources) {
  game::GameConfig::useAssetPackBundles = 1;
  platform::LocalPackStore store(temp_.path() / "empty-store", temp_.path() / "state.json", settings_);
  store.AttachTo(eng());
  platform::PackStoreInstallation installed(store);
  testsupport::LogCapture log;
  EXPECT_EQ(LoadThroughBinder(), "Characters/kestrel");
  EXPECT_TRUE(log.Contains("Couldn't load pack kestrel : kestrel_pack"));
}

TEST_F(CharacterLoadersTest, RoutineFormYieldsTheFailureWhenNothingLoads) {
  game::GameConfig::useAssetPackBundles = 0;
  resource_.id = "nobody";
  auto resource = std::make_shared<game::CharacterResource>(resource_);
  auto handle = host_.StartRoutine(resource->LoadRoutine());
  bool failed = false;
  for (int i = 0; i < 5 && handle.running(); ++i, Step())
    failed |= handle.value() && std::any_cast<game::LoadFailed>(handle.value()) != nullptr;
  EXPECT_TRUE(failed);
}

}  // namespace
