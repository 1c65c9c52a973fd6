// The stage-switching loader: the pool window, one switch at a time, missing sub-maps, what
// the battle's map data receives, and the overlay around a switch; on a fake battle.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/loading/LoadingTemplates.h"
#include "songdata/level/MapPreload.h"
#include "songdata/maps/MultiMapHost.h"
#include "songdata/maps/MultiMapLoader.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace game {
namespace {

/// Stands in for the battle's game controller.
class FakeBattle : public engine::Component, public MultiMapHost {
 public:
  double time = 0;
  engine::Handle<MapData> mapData;
  engine::Handle<engine::GameObject> background;
  std::vector<std::string> ticks;  // "-" / "+" with the player's name at the time

  double MultiMapSongTime() const override { return time; }
  MapData* MultiMapData() override { return mapData.get(); }
  engine::GameObject* MultiMapBackground() override { return background.get(); }
  void MultiMapRemoveTick(MapData& map) override { ticks.push_back("-" + PlayerName(map)); }
  void MultiMapAddTick(MapData& map) override { ticks.push_back("+" + PlayerName(map)); }

  static std::string PlayerName(const MapData& map) {
    return map.myPlayer ? map.myPlayer->gameObject().name() : "none";
  }
};

/// What a sub-map template puts in its map data.
struct SubMapShape {
  bool player = true, opponent = true, partner = true, bonus = true;
};

class MultiMapLoaderTest : public testsupport::EngineTest {
 protected:
  MultiMapLoaderTest() {
    auto& songMap = scene().Create("songMap");
    auto& data = songMap.AddComponent<MapData>();
    data.myPlayer = songHero = MakeCharacter("songHero", &songMap);
    data.opPlayer = songOp = MakeCharacter("songOp", &songMap);
    data.partnerPlayer = MakeCharacter("songPartner", &songMap);
    data.tapEffect = "songTap";
    battle = &scene().Create("battle").AddComponent<FakeBattle>();
    battle->mapData = engine::Handle<MapData>(&data);
    battle->background = engine::Handle<engine::GameObject>(&scene().Create("background"));
  }

  engine::Handle<Character> MakeCharacter(const std::string& name, engine::GameObject* parent) {
    return engine::Handle<Character>(&scene().Create(name, parent).AddComponent<Character>());
  }

  /// Registers "maps/<id>": a map whose characters are named "<id>.hero" etc. (`dress` adds
  /// more under it).
  void RegisterSubMap(const std::string& id, SubMapShape shape = {},
                      std::function<void(engine::GameObject&)> dress = nullptr) {
    eng().templates().Register("maps/" + id, [this, id, shape, dress](engine::GameObject& root) {
      if (dress) dress(root);
      auto& data = root.AddComponent<MapData>();
      if (shape.player) data.myPlayer = MakeCharacter(id + ".hero", &root);
      if (shape.opponent) data.opPlayer = MakeCharacter(id + ".op", &root);
      if (shape.partner) data.partnerPlayer = MakeCharacter(id + ".partner", &root);
      if (shape.bonus) data.textScoreBonusEffect = engine::Handle<engine::GameObject>(&scene().Create(id + ".bonus", &root));
      data.tapEffect = id + ".tap";
      data.animCustomGameOver = engine::Handle<engine::GameObject>(&scene().Create(id + ".over", &root));
      root.transform().SetLocalPosition({1, 2, 0});
      root.transform().SetLocalScale({0.5f, 0.5f, 1});
    });
  }

  /// A loader over `ids` at times 10, 20, 30 ...; only the ids in `present` exist.
  AllModLoaderComponent& MakeLoader(const std::vector<std::string>& ids, int poolSize,
                                    const std::vector<std::string>& present) {
    for (const auto& id : present) RegisterSubMap(id);
    AllModLoader def;
    for (size_t i = 0; i < ids.size(); ++i) def.listMapId.push_back({10.f * (i + 1), ids[i], {}});
    def.mapPoolSize = poolSize;
    auto& loader = scene().Create("loader").AddComponent<AllModLoaderComponent>();
    loader.Configure(def);
    loader.host = battle;
    return loader;
  }

  /// Steps until `done` holds; fails after a generous number of frames.
  template <typename Pred>
  void StepUntil(Pred done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) Step();
    ASSERT_TRUE(done());
  }

  void LoadFirstPool(AllModLoaderComponent& loader) {
    StepUntil([&] { return loader.isLoadMapDone; });
    loader.SetCurrentMap();
  }

  /// Moves the clock past entry `index` and steps until the loader stands on it.
  void SwitchTo(AllModLoaderComponent& loader, int index) {
    battle->time = loader.listMapId[index].time + 0.5;
    StepUntil([&] { return loader.currentMapIndex == index && !loader.isSwitchingMap && loader.isLoadMapDone; });
  }

  std::string Hero() const { return FakeBattle::PlayerName(*battle->mapData); }

  FakeBattle* battle = nullptr;
  engine::Handle<Character> songHero, songOp;
};

TEST_F(MultiMapLoaderTest, PoolWindowSlidesWithTheCurrentEntry) {
  const std::vector<std::string> ids{"m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7"};
  auto& loader = MakeLoader(ids, 5, ids);
  LoadFirstPool(loader);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<bool>(loader.listMapId[i].map), i < 5) << "entry " << i;
  EXPECT_EQ(Hero(), "m0.hero");

  SwitchTo(loader, 1);
  Step();  // the destroy lands at the end of the frame
  EXPECT_FALSE(loader.listMapId[0].map);
  EXPECT_TRUE(loader.listMapId[5].map);
  EXPECT_FALSE(loader.listMapId[6].map);
  EXPECT_EQ(Hero(), "m1.hero");
  EXPECT_EQ(battle->ticks, (std::vector<std::string>{"-m0.hero", "+m1.hero"}));
}

TEST_F(MultiMapLoaderTest, SeveralPassedTimesSwitchOneAtATimeInListOrder) {
  const std::vector<std::string> ids{"a", "b", "c"};
  auto& loader = MakeLoader(ids, 5, ids);
  LoadFirstPool(loader);
  battle->time = 100;  // both later entries are due at once
  std::vector<int> seen{loader.currentMapIndex};
  for (int i = 0; i < 120; ++i) {
    Step();
    if (seen.back() != loader.currentMapIndex) seen.push_back(loader.currentMapIndex);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(battle->ticks, (std::vector<std::string>{"-a.hero", "+b.hero", "-b.hero", "+c.hero"}));
  EXPECT_EQ(Hero(), "c.hero");
}

TEST_F(MultiMapLoaderTest, MissingEntryKeepsTheStageAndTheNextOneSwitches) {
  testsupport::LogCapture log;
  auto& loader = MakeLoader({"a", "ghost", "c"}, 5, {"a", "c"});
  LoadFirstPool(loader);
  EXPECT_EQ(log.Count("ghost"), 1);

  SwitchTo(loader, 1);
  Step();
  ASSERT_TRUE(loader.listMapId[0].map) << "the sub-map on stage stays";
  EXPECT_TRUE(loader.listMapId[0].map->activeSelf());
  EXPECT_EQ(Hero(), "a.hero");
  EXPECT_TRUE(battle->mapData->opPlayer);
  EXPECT_TRUE(battle->ticks.empty());

  SwitchTo(loader, 2);
  Step();
  EXPECT_FALSE(loader.listMapId[0].map);
  EXPECT_EQ(Hero(), "c.hero");
  EXPECT_EQ(log.Count("ghost"), 1) << "one warning for the missing map";
}

TEST_F(MultiMapLoaderTest, EntryOutsideASmallPoolIsLoadedAtItsSwitch) {
  auto& loader = MakeLoader({"a", "b"}, 1, {"a", "b"});
  LoadFirstPool(loader);
  EXPECT_FALSE(loader.listMapId[1].map);
  SwitchTo(loader, 1);
  EXPECT_EQ(Hero(), "b.hero");
}

TEST_F(MultiMapLoaderTest, SetCurrentMapCopiesFieldsBySubMapShape) {
  struct Case {
    const char* name;
    SubMapShape shape;
    const char* hero;
    const char* op;
    bool partner;
    const char* bonus;
  };
  const Case cases[] = {
      {"full", {}, "full.hero", "full.op", true, "full.bonus"},
      {"nohero", {false, true, true, true}, "songHero", "nohero.op", true, "nohero.bonus"},
      {"noop", {true, false, false, false}, "noop.hero", "songOp", false, "prev"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapData& target = *battle->mapData;
    target.myPlayer = songHero;
    target.opPlayer = songOp;
    target.textScoreBonusEffect = engine::Handle<engine::GameObject>(&scene().Create("prev"));
    RegisterSubMap(c.name, c.shape);
    auto& loader = MakeLoader({c.name}, 5, {});
    LoadFirstPool(loader);
    ASSERT_TRUE(loader.listMapId[0].map);
    engine::GameObject& sub = *loader.listMapId[0].map;
    EXPECT_TRUE(sub.activeSelf());
    EXPECT_EQ(target.myPlayer->gameObject().name(), c.hero);
    EXPECT_EQ(target.opPlayer->gameObject().name(), c.op);
    EXPECT_EQ(static_cast<bool>(target.partnerPlayer), c.partner);
    EXPECT_EQ(target.textScoreBonusEffect->name(), c.bonus);
    EXPECT_EQ(target.tapEffect, std::string(c.name) + ".tap");
    EXPECT_EQ(target.animCustomGameOver->name(), std::string(c.name) + ".over");
    EXPECT_EQ(sub.transform().parent(), &battle->background->transform());
    EXPECT_EQ(sub.transform().localPosition(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(sub.transform().localScale(), (engine::Vec3{0.5f, 0.5f, 1}));
    eng().world().Destroy(&loader.gameObject());
    Step();
  }
}

TEST_F(MultiMapLoaderTest, SubMapWithoutCharactersFallsBackToTheSongMapsOwn) {
  RegisterSubMap("bare", {false, false, false, false});
  auto& loader = MakeLoader({"full", "bare"}, 5, {"full"});
  LoadFirstPool(loader);
  EXPECT_EQ(Hero(), "full.hero");
  EXPECT_FALSE(songHero->gameObject().activeSelf()) << "the song map's own cast leaves the stage";
  EXPECT_FALSE(songOp->gameObject().activeSelf());
  SwitchTo(loader, 1);
  Step();
  ASSERT_TRUE(battle->mapData->myPlayer) << "never a character of the destroyed sub-map";
  EXPECT_EQ(Hero(), "songHero");
  EXPECT_EQ(battle->mapData->opPlayer->gameObject().name(), "songOp");
  EXPECT_TRUE(songHero->gameObject().activeSelf()) << "a fallback character is on stage";
  EXPECT_TRUE(songOp->gameObject().activeSelf());
}

TEST_F(MultiMapLoaderTest, TheFirstPoolShowsItsLoadsProgressOnAFreshPercent) {
  RegisterLoadingTemplates(eng().templates());
  // An overlay ended just before the loader starts is taken up again, not left at 100 %.
  AlphaLoading::Instance()->StartLoading(0.1f);
  AlphaLoading::Existing()->EndLoading(0.5f);
  ASSERT_EQ(AlphaLoading::Existing()->percent(), 100);
  auto& loader = MakeLoader({"m0", "m1", "m2"}, 2, {"m0", "m1", "m2"});
  Step();
  AlphaLoading* overlay = AlphaLoading::Existing();
  ASSERT_NE(overlay, nullptr);
  EXPECT_LT(overlay->percent(), 100) << "the loader starts the percent over";
  std::vector<std::string> texts;  // the text of each frame, repeats left out
  for (int i = 0; i < 60; ++i) {
    if (texts.empty() || texts.back() != overlay->shownText()) texts.push_back(overlay->shownText());
    if (loader.isLoadMapDone) break;
    Step();
  }
  ASSERT_TRUE(loader.isLoadMapDone);
  // A load takes one frame: the next one starts in the frame the first ends; the last one
  // stays at 100 while the overlay fades out.
  EXPECT_EQ(texts, (std::vector<std::string>{"Loading map m0 - progress 0", "Loading map m1 - progress 0",
                                             "Loading map m1 - progress 100"}));
}

TEST_F(MultiMapLoaderTest, SwitchFadesInChangesTheStageThenFadesOut) {
  RegisterLoadingTemplates(eng().templates());
  auto& loader = MakeLoader({"a", "b"}, 5, {"a", "b"});
  LoadFirstPool(loader);
  StepUntil([] { return AlphaLoading::Existing() == nullptr; });
  battle->time = 25;
  Step();
  ASSERT_TRUE(loader.isSwitchingMap);
  int frame = 0, changedAt = -1;
  std::vector<float> before, after;  // the overlay's alpha on each side of the change
  for (; frame < 120 && AlphaLoading::Existing() != nullptr; ++frame) {
    if (changedAt < 0 && Hero() == "b.hero") changedAt = frame;
    (changedAt < 0 ? before : after).push_back(AlphaLoading::Existing()->backgroundAlpha());
    Step();
  }
  ASSERT_GE(before.size(), 2u);
  ASSERT_GE(after.size(), 2u);
  EXPECT_TRUE(std::is_sorted(before.begin(), before.end())) << "fading in";
  EXPECT_GT(before.back(), 0.5f);
  EXPECT_TRUE(std::is_sorted(after.rbegin(), after.rend())) << "fading out";
  // 0.1 s is six frames at 1/60 s: the stage changes once the fade-in is over ...
  EXPECT_GE(changedAt, 5);
  EXPECT_LE(changedAt, 8);
  // ... and the overlay is gone about 0.1 s later.
  EXPECT_LE(frame - changedAt, 10);
  EXPECT_EQ(Hero(), "b.hero");
}

// At a switch the stage that goes lets its pixels go at once, even while something else still
// holds its textures (as a template or a cache entry may): past the switch only the stage on
// show has pixels, and a picture both stages draw keeps its pixels throughout.
TEST_F(MultiMapLoaderTest, TheStageThatGoesLetsItsPixelsGoAtTheSwitch) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("multimap-pixels-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  for (const auto& [name, colour] : std::map<std::string, engine::Rgba8>{
           {"a.png", {200, 0, 0, 255}}, {"b.png", {0, 200, 0, 255}}, {"shared.png", {0, 0, 200, 255}}})
    ASSERT_TRUE(engine::Image(8, 8, colour).SavePng(dir / name));
  engine::SurfaceCanvas canvas(64, 64);
  engine::RenderSystem rs(canvas.device(), {dir});
  engine::TextureCache& textures = rs.textures();
  auto& loader = MakeLoader({"a", "b"}, 5, {});
  for (const std::string id : {"a", "b"})
    RegisterSubMap(id, {}, [this, id, &textures](engine::GameObject& root) {
      for (const std::string& picture : {id + ".png", std::string("shared.png")})
        scene().Create(picture, &root).AddComponent<engine::SpriteRenderer>(
            engine::Sprite::WholeTexture(textures.Get(picture)));
    });
  LoadFirstPool(loader);
  // Held here for the whole test.
  const engine::TexturePtr a = textures.Get("a.png"), b = textures.Get("b.png"), shared = textures.Get("shared.png");
  ASSERT_TRUE(a && b && shared && !a->placeholder());
  EXPECT_FALSE(a->evicted());
  EXPECT_TRUE(b->evicted()) << "the stage waiting off stage";
  SwitchTo(loader, 1);
  EXPECT_EQ(Hero(), "b.hero");
  EXPECT_TRUE(a->evicted()) << "the stage gone keeps no pixels";
  EXPECT_FALSE(shared->evicted()) << "drawn by the stage on show";
  EXPECT_NE(b->sdl(), nullptr) << "the stage on show draws";
  std::filesystem::remove_all(dir);
}

// Each stage's pictures are decoded on the workers and in before its build asks for them (a
// build decoding them itself holds up one frame with every layer and sheet of the stage), the
// waiting stages hold no pixels of their own, and a stage's pixels are back before its switch:
// with every stage loaded at the start, and with each loaded at its switch (a pool of one).
class MultiMapLoaderFetchTest : public MultiMapLoaderTest, public ::testing::WithParamInterface<int> {};

TEST_P(MultiMapLoaderFetchTest, EachStagesPicturesAreInBeforeItsBuildAndBackBeforeItsSwitch) {
  const int poolSize = GetParam();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("multimap-fetch-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const std::vector<std::string> ids{"a", "b", "c"};
  for (const std::string picture : {"a.png", "b.png", "c.png", "shared.png"})
    ASSERT_TRUE(engine::Image(64, 32, {uint8_t(picture[0]), 90, 30, 255}).SavePng(dir / picture));
  auto picturesOf = [](const std::string& id) { return std::vector<std::string>{id + ".png", "shared.png"}; };
  MapPreload::Install([&](const std::string& resource) -> std::optional<PreloadedMap> {
    const std::string id = resource.substr(std::string("maps/").size());
    return PreloadedMap{nullptr, {}, picturesOf(id)};
  });
  {
    engine::SurfaceCanvas canvas(64, 64);
    engine::RenderSystem rs(canvas.device(), {dir});
    engine::TextureCache& textures = rs.textures();
    testsupport::LogCapture debug(engine::Debug(), spdlog::level::info);
    std::vector<std::string> notInAtBuild;
    auto& loader = MakeLoader(ids, poolSize, {});
    for (const std::string& id : ids)
      RegisterSubMap(id, {}, [&, id](engine::GameObject& root) {
        for (const std::string& picture : picturesOf(id)) {
          const std::size_t decodes = textures.decodeCount();
          const bool in = textures.Contains(textures.Resolve(picture).lexically_normal().string());
          scene().Create(picture, &root).AddComponent<engine::SpriteRenderer>(
              engine::Sprite::WholeTexture(textures.Get(picture)));
          if (!in || textures.decodeCount() != decodes) notInAtBuild.push_back(picture);
        }
      });
    std::size_t mostLive = 0;
    auto stepUntil = [&](auto done) {
      for (int i = 0; i < 5000 && !done(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the decoding workers' turn
        mostLive = std::max(mostLive, textures.liveTextures());
      }
      ASSERT_TRUE(done());
    };
    stepUntil([&] { return loader.isLoadMapDone; });
    loader.SetCurrentMap();
    for (int index = 1; index < 3; ++index) {
      // Inside the fetch-ahead time of the next switch: the pixels of a stage loaded ahead come back.
      battle->time = loader.listMapId[index].time - 1;
      Step();  // the fetch starts
      stepUntil([&] { return textures.prefetching() == 0 && loader.isLoadMapDone; });
      if (poolSize > 1) {
        const engine::TexturePtr next = textures.Get(ids[index] + ".png");
        EXPECT_FALSE(next->evicted()) << ids[index] << " before its switch";
      }
      battle->time = loader.listMapId[index].time + 0.5;
      stepUntil([&] { return loader.currentMapIndex == index && !loader.isSwitchingMap && loader.isLoadMapDone; });
      EXPECT_EQ(Hero(), ids[index] + ".hero");
      const engine::TexturePtr shown = textures.Get(ids[index] + ".png");
      EXPECT_FALSE(shown->placeholder());
      EXPECT_FALSE(shown->evicted()) << ids[index] << " on show";
    }
    EXPECT_EQ(notInAtBuild, std::vector<std::string>{});
    EXPECT_EQ(debug.Count("at once"), 0) << "no picture decoded by the frame that asked for it";
    EXPECT_LE(mostLive, 3u) << "the stage on show, the shared picture, one stage waiting";
  }
  MapPreload::Install(nullptr);
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(PoolSizes, MultiMapLoaderFetchTest, ::testing::Values(5, 1),
                         [](const auto& info) { return "PoolOf" + std::to_string(info.param); });

TEST_F(MultiMapLoaderTest, APauseHoldsTheSwitchFade) {
  RegisterLoadingTemplates(eng().templates());
  auto& loader = MakeLoader({"a", "b"}, 5, {"a", "b"});
  LoadFirstPool(loader);
  battle->time = 25;
  Step(2);
  ASSERT_TRUE(loader.isSwitchingMap);
  eng().time().timeScale = 0;  // the game pauses mid-fade
  Step(60);
  EXPECT_EQ(Hero(), "a.hero") << "a second of pause: the stage has not changed";
  EXPECT_TRUE(loader.isSwitchingMap);
  eng().time().timeScale = 1;
  StepUntil([&] { return !loader.isSwitchingMap; }, 30);
  EXPECT_EQ(Hero(), "b.hero");
}

TEST_F(MultiMapLoaderTest, EmptyListDoesNothingAndTheLastEntryStays) {
  auto& empty = MakeLoader({}, 5, {});
  battle->time = 1000;
  Step(20);
  empty.SetCurrentMap();
  EXPECT_EQ(empty.GetCurrentMap(), nullptr);
  EXPECT_EQ(Hero(), "songHero");
  EXPECT_TRUE(battle->ticks.empty());

  auto& loader = MakeLoader({"a", "b"}, 5, {"a", "b"});
  battle->time = 0;
  LoadFirstPool(loader);
  SwitchTo(loader, 1);
  battle->time = 1e6;
  Step(60);
  EXPECT_EQ(loader.currentMapIndex, 1);
  EXPECT_EQ(loader.GetNextMap(), nullptr);
  EXPECT_TRUE(loader.listMapId[1].map);
  EXPECT_EQ(Hero(), "b.hero");
}

TEST_F(MultiMapLoaderTest, TimesThatDoNotRiseWarnOnceAndKeepListOrder) {
  testsupport::LogCapture log;
  AllModLoader def;
  def.listMapId = {{20, "a", {}}, {10, "b", {}}};
  auto& loader = scene().Create("loader").AddComponent<AllModLoaderComponent>();
  loader.Configure(def);
  EXPECT_EQ(log.Count("do not rise"), 1);
  EXPECT_EQ(loader.listMapId[0].mapId, "a");
  EXPECT_EQ(loader.mapPoolSize, 5);
}

}  // namespace
}  // namespace game
