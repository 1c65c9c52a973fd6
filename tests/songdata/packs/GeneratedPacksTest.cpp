// The song packs the build generates: at least one week is left out of the build, its maps are
// only in its pack, every pack holds the plain-id map of each of its songs, no map name is in
// two packs, and the maps open through the delivery service and build their cast on stage.
// Skipped when the content has not been generated.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "frame/views/characters/CharacterArt.h"
#include "frame/views/characters/CharacterResource.h"
#include "platform/files/DataFolders.h"
#include "platform/packs/PackManifest.h"
#include "PackFixture.h"
#include "songdata/maps/MapData.h"
#include "support/LogCapture.h"

namespace packtest {
namespace {

// Runs the delivery checks against the packs in the installed assets folder instead of the
// fixture's made-up ones. SetUp loads the song catalogue and keeps the songs that are not included
// in the build; both tests start from that list. The first compares bundles, manifests and files
// on disk, and the second fetches each song's map through the service and instantiates it. A skip
// in SetUp keeps the test bodies from running, so they can rely on the catalogue having loaded.
class GeneratedPacksTest : public PackDeliveryTest {
 protected:
  void SetUp() override {
    assets_ = platform::InstalledAssetsFolder();
    auto catalogue = game::SongData::Load(assets_ / "Data" / "SongData.json");
    if (!catalogue || !fs::exists(assets_ / "packs")) GTEST_SKIP() << "content not generated in this build (target assets)";
    for (const game::SongPtr& song : catalogue.value().listSong)
      if (!song->isIncludeInBuild) packSongs_.push_back(song);
  }
  fs::path assets_;
  std::vector<game::SongPtr> packSongs_;
};

TEST_F(GeneratedPacksTest, PackWeeksHaveTheirMapsOnlyInTheirPackOncePerName) {
  ASSERT_FALSE(packSongs_.empty()) << "a week is left out of the build";
  std::map<std::string, std::string> packOfMap;
  std::set<std::string> packs;
  // Several songs can share a week, and the set makes each pack get opened and checked once.
  for (const game::SongPtr& song : packSongs_) packs.insert(song->weekId);
  for (const std::string& pack : packs) {
    SCOPED_TRACE(pack);
    // An empty name joined to the path would give the packs folder itself, so the test stops here
    // before opening it.
    ASSERT_FALSE(pack.empty()) << "a pack song names its week";
    const auto bundle = engine::AssetBundle::Open(assets_ / "packs" / pack);
    ASSERT_NE(bundle, nullptr);
    for (const std::string& name : bundle->GetAllAssetNames()) {
      EXPECT_EQ(bundle->Find(name)->type, engine::BundleAssetType::Template) << name;
      // emplace keeps the first entry when the name is already there, so the message can name the
      // pack that had the map before.
      const auto [it, fresh] = packOfMap.emplace(name, pack);
      EXPECT_TRUE(fresh) << "map " << name << " is also in pack " << it->second;
    }
    auto manifest = platform::LoadPackManifest(assets_ / "packs" / pack);
    ASSERT_TRUE(manifest) << manifest.error();
    uint64_t total = 0;
    std::set<std::string> listed;
    for (const platform::PackFile& file : manifest.value().files) {
      listed.insert(file.path);
      total += file.size;
      // The size is compared with the file on disk as well as summed, so a wrong entry is caught
      // even when the manifest's own total agrees with it.
      EXPECT_EQ(fs::file_size(assets_ / "packs" / pack / file.path), file.size) << file.path;
    }
    EXPECT_EQ(manifest.value().totalSize, total);
    EXPECT_TRUE(listed.count("bundle.json"));
    for (const std::string& name : bundle->GetAllAssetNames()) EXPECT_TRUE(listed.count("maps/" + name + ".json")) << name;
  }
  for (const game::SongPtr& song : packSongs_) {
    SCOPED_TRACE(song->id);
    // Looking up a missing id yields an empty pack name. Week ids were checked to be non-empty
    // above, so a map in no pack fails here too.
    EXPECT_EQ(packOfMap[song->id], song->weekId) << "the plain-id map is in the song's pack";
    EXPECT_FALSE(fs::exists(assets_ / "maps" / (song->id + ".json"))) << "and nowhere else";
  }
}

TEST_F(GeneratedPacksTest, PackMapsBuildTheirCastOnStageThroughTheService) {
  engine::SurfaceCanvas canvas(360, 640);
  engine::RenderSystem render(canvas.device(), {assets_});
  game::RegisterCharacterTemplates(eng().templates(), game::ResourceManager::Generated());
  platform::PackStoreSettings fast;
  // A very high speed keeps each download within the 60 frames allowed below.
  fast.bytesPerSecond = 1e9;
  platform::LocalPackStore generated(assets_ / "packs", temp_.path() / "delivered.json", fast);
  generated.AttachTo(eng());
  ASSERT_FALSE(packSongs_.empty());
  for (const game::SongPtr& song : packSongs_) {
    SCOPED_TRACE(song->id);
    testsupport::LogCapture log(engine::Log(), spdlog::level::warn);
    game::PackAssetDelivery& s = service();
    // service() points the service back at the counting store on each call. The generated store
    // has to be set after it, and the rest of the loop keeps using this reference.
    s.store = &generated;
    // Asked for the first song alone, because a later song may belong to the pack that the
    // previous one left open.
    if (song == packSongs_.front()) {
      EXPECT_FALSE(s.IsLoaded(*song)) << "not in the resource store";
    }
    engine::RoutineHandle h = s.StartRoutine(s.CheckAndDownloadMap(song));
    for (int i = 0; i < 60 && h.running(); ++i) Step();
    ASSERT_FALSE(h.running());
    ASSERT_TRUE(s.IsLoaded(*song));
    const engine::ObjectTemplatePtr map = s.GetMap(*song);
    ASSERT_NE(map, nullptr);
    engine::GameObject* root = map->Instantiate();
    ASSERT_NE(root, nullptr);
    const game::MapData* data = root->GetComponent<game::MapData>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->myPlayer && data->opPlayer && data->partnerPlayer);
    EXPECT_FALSE(data->musicInst.empty());
    EXPECT_EQ(log.Count(""), 0) << "nothing missing";
    engine::Destroy(root);
    Step();
  }
}

}  // namespace
}  // namespace packtest
