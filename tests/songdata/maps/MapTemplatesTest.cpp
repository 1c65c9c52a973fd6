// Map templates: a hand-written map under fake character templates, broken map files, and
// every generated song's map over the generated cast, drawn headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/anim/Animator.h"
#include "frame/views/Song.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterArt.h"
#include "frame/views/characters/CharacterResource.h"
#include "frame/views/characters/HiddenArt.h"
#include "platform/files/TempFolder.h"
#include "songdata/chart/EventLists.h"
#include "songdata/chart/TextResources.h"
#include "songdata/maps/MapData.h"
#include "songdata/maps/MapServices.h"
#include "songdata/maps/MapTemplates.h"
#include "songdata/maps/StageCrop.h"
#include "engine/render/PictureCrop.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "engine/core/BuildPaths.h"
#include "support/DataDir.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(testsupport::DataDir()) / "songdata";

class MapTemplatesTest : public testsupport::EngineTest {
 protected:
  engine::Templates& templates() { return eng().templates(); }

  /// "Characters/<id>": a bare character with a sprite renderer.
  void FakeCharacter(const std::string& id) {
    templates().Register("Characters/" + id, [](engine::GameObject& o) {
      o.AddComponent<engine::SpriteRenderer>();
      o.AddComponent<Character>();
    });
  }

  MapData* Instantiate(const std::string& id) {
    engine::GameObject* root = templates().Instantiate("maps/" + id);
    return root ? root->GetComponent<MapData>() : nullptr;
  }
};

TEST_F(MapTemplatesTest, HandWrittenMapBuildsWhatItCan) {
  FakeCharacter("hero");
  FakeCharacter("villain");
  templates().Register("TapArea", [](engine::GameObject&) {});
  templates().Register("Ticker", [](engine::GameObject&) {});
  testsupport::LogCapture log;
  testsupport::LogCapture debug(engine::Debug(), spdlog::level::debug);
  ASSERT_NE(RegisterMapTemplate(templates(), "small", testsupport::Slurp(kFixtures / "maps" / "small.json"), kFixtures),
            nullptr);
  MapData* map = Instantiate("small");
  ASSERT_NE(map, nullptr);

  ASSERT_TRUE(map->myPlayer);
  ASSERT_TRUE(map->opPlayer);
  EXPECT_FALSE(map->partnerPlayer);
  const engine::Vec3 heroFoot = map->myPlayer->gameObject().transform().position();
  EXPECT_FLOAT_EQ(heroFoot.x, 2);
  EXPECT_FLOAT_EQ(heroFoot.y, -1.5f);
  EXPECT_FLOAT_EQ(map->myPlayer->gameObject().transform().localScale().x, -1);
  EXPECT_EQ(map->myPlayer->GetSortingOrder(), 11);
  EXPECT_EQ(map->myPlayer->tag, "hero");
  ASSERT_EQ(map->opPlayers.size(), 1u);  // "nobody" has no template
  EXPECT_TRUE(log.Contains("no character \"nobody\""));
  EXPECT_FALSE(map->opPlayers[0]->gameObject().activeSelf());
  EXPECT_EQ(map->GetOpPlayer("solo").size(), 1u);  // only the inactive one carries it
  EXPECT_EQ(map->GetOpPlayer("solo")[0], map->opPlayer.get());

  EXPECT_TRUE(map->tapArea);
  ASSERT_EQ(map->listTick.size(), 1u);
  EXPECT_FALSE(map->healthBarCustom);
  EXPECT_TRUE(debug.Contains("no template \"LaterSubsystemBar\" yet"));
  EXPECT_EQ(map->shortNote, "Notes/short");
  EXPECT_EQ(map->musicInst, "MusicData/small_Inst");

  ASSERT_EQ(map->noteDatas.size(), 3u);
  EXPECT_NE(map->noteDatas[0].find("1000"), std::string::npos);
  EXPECT_TRUE(map->noteDatas[1].empty());  // "Level/missing": the lookup falls through
  EXPECT_NE(map->noteDatas[2].find("3000"), std::string::npos);
  ASSERT_TRUE(map->noteMappingData);
  EXPECT_EQ(map->noteMappingData->FindMappingItem(1, "bomb", true)->mappingTag, "boom");
  EXPECT_FLOAT_EQ(map->enemyDamage, 0.5f);
  EXPECT_TRUE(map->isAllowSwapPosition);
  EXPECT_FALSE(map->isShowOpNote);
  ASSERT_TRUE(map->allModLoader);
  EXPECT_EQ(map->allModLoader->listMapId.size(), 2u);

  // The stage: its layers, the one whose file leaves the stage folder left out.
  engine::GameObject* stage = nullptr;
  for (engine::GameObject* child : map->gameObject().children())
    if (child->name() == "stage") stage = child;
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(stage->children().size(), 2u);
  EXPECT_EQ(stage->children()[1]->GetComponent<engine::SpriteRenderer>()->sortingOrder, -70);
}

TEST_F(MapTemplatesTest, EveryInstanceIsAFreshTreeAndTheRuntimeRulesAreItsOwn) {
  FakeCharacter("hero");
  ASSERT_NE(RegisterMapTemplate(templates(), "m", R"({"myPlayer":{"character":"hero"},"noteMappingData":{"list":[]}})",
                                kFixtures),
            nullptr);
  MapData* first = Instantiate("m");
  MapData* second = Instantiate("m");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->myPlayer.get(), second->myPlayer.get());
  first->noteMappingData->listRuntime.push_back({});
  EXPECT_TRUE(second->noteMappingData->listRuntime.empty());
}

// The handler section puts the stage's handler on the map's root with the named texts and the
// items, whose written calls find their targets from the map's root; an unreadable text is
// left empty with a warning.
TEST_F(MapTemplatesTest, HandlerSectionPutsTheStagesHandlerOnTheMap) {
  testsupport::TempFolder folder;
  fs::create_directories(folder / "Events");
  testsupport::Spit(folder / "Events" / "own.json", R"({"song":{"events":[]}})");
  testsupport::LogCapture log;
  ASSERT_NE(RegisterMapTemplate(templates(), "h",
                                R"({"dataEventHandler":{"eventJsonV2":"Events/own","asset":"Level/none",
                                    "isShakeScale":true,"listNoteEvents":[{"eventType":"DATA_MUSIC_TRIGGER",
                                    "noteTag":"x","onTrigger":[{"target":"","message":"Ping"}]}]}})",
                                folder.path()),
            nullptr);
  EXPECT_TRUE(log.Contains("\"Level/none\" cannot be read"));
  MapData* map = Instantiate("h");
  ASSERT_NE(map, nullptr);
  auto* handler = map->gameObject().GetComponent<DataEventHandler>();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->eventJsonV2, R"({"song":{"events":[]}})");
  EXPECT_TRUE(handler->asset.empty());
  EXPECT_TRUE(handler->isShakeScale);
  ASSERT_EQ(handler->listNoteEvents.size(), 1u);
  EXPECT_EQ(handler->listNoteEvents[0].onTrigger.root.get(), &map->gameObject());

  ASSERT_NE(RegisterMapTemplate(templates(), "plain", "{}", folder.path()), nullptr);
  MapData* plain = Instantiate("plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->gameObject().GetComponent<DataEventHandler>(), nullptr) << "the battle adds one when it needs it";
}

// What a song's load decodes on workers before the map builds: the characters' sheets, the
// sheets of the dressing templates the map names (children's too, each once; a missing
// description adds nothing) and the sequences' portrait sheets.
TEST_F(MapTemplatesTest, APicturesListHoldsWhatTheBuildDraws) {
  testsupport::TempFolder folder;
  fs::create_directories(folder / "dressing" / "hall");
  testsupport::Spit(folder / "dressing" / "hall" / "lights.json",
                    R"({"art": "props/stage-props", "children": [{"name": "Lamp", "art": "props/stage-props"}]})");
  testsupport::Spit(folder / "dressing" / "hall" / "crowd.json",
                    R"({"children": [{"name": "A", "art": "chars/mossy"}, {"name": "B", "art": "chars/hero"}]})");
  const auto registered = MakeMapTemplate(templates(), "d",
                                          R"({"myPlayer": {"character": "hero"},
                                              "listTick": ["Dressing/hall/lights", "Dressing/hall/crowd", "Dressing/hall/none"],
                                              "listStartAnimation": ["Sequences/Portrait/vela/happy"]})",
                                          folder.path());
  ASSERT_NE(registered, nullptr);
  // The dressing's sheets are named for its use: a singer's sheet drawn in the crowd too is
  // listed once, as the singer's (its texture serves both).
  const std::vector<std::string> expected = {"chars/hero.png", "props/stage-props.png#dressing",
                                             "chars/mossy.png#dressing", "portraits/vela.png"};
  EXPECT_EQ(registered->pictures, expected);
}

// The maps of one registration read each stage and dressing file once: made with the reads they
// share, a map whose stage and dressing another map read already comes out as it would with the
// files there, even once they are gone. Made alone (a pack's map), a map reads its files itself.
TEST_F(MapTemplatesTest, MapsSharingTheirReadsReadEachStageAndDressingFileOnce) {
  testsupport::TempFolder folder;
  fs::create_directories(folder / "dressing" / "hall");
  fs::create_directories(folder / "stages" / "hall");
  testsupport::Spit(folder / "stages" / "hall" / "stage.json",
                    R"({"pixelsPerUnit": 50, "layers": [{"file": "back.png", "name": "back", "order": -2}, {"file": "front.png"}]})");
  testsupport::Spit(folder / "dressing" / "hall" / "lights.json", R"({"art": "props/lamps"})");
  testsupport::Spit(folder / "dressing" / "hall" / "crowd.json", R"({"children": [{"name": "A", "art": "chars/mossy"}]})");
  const std::string first =
      R"({"stage": "hall", "myPlayer": {"character": "hero"}, "listTick": ["Dressing/hall/lights", "Dressing/hall/crowd"]})";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"the same stage and dressing", first},
      {"the stage alone", R"({"stage": "hall"})"},
      {"one of the dressing, named twice", R"({"listTick": ["Dressing/hall/crowd", "Dressing/hall/crowd"]})"},
      {"the dressing in another order", R"({"listTick": ["Dressing/hall/crowd", "Dressing/hall/lights"]})"},
  };
  std::vector<RegisteredMapPtr> expected;  // each made alone while the files are there
  for (const auto& c : cases) expected.push_back(MakeMapTemplate(templates(), c.name, c.text, folder.path()));
  MapSharedReads shared;
  ASSERT_NE(MakeMapTemplate(templates(), "first", first, folder.path(), &shared), nullptr);
  fs::remove_all(folder / "stages");
  fs::remove_all(folder / "dressing");
  testsupport::LogCapture log;  // the map made alone below finds its stage gone
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto made = MakeMapTemplate(templates(), cases[i].name, cases[i].text, folder.path(), &shared);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(expected[i], nullptr);
    EXPECT_EQ(made->pictures, expected[i]->pictures);
    ASSERT_EQ(made->stage.has_value(), expected[i]->stage.has_value());
    if (!made->stage) continue;
    EXPECT_EQ(made->stage->id, "hall");
    EXPECT_EQ(made->stage->pixelsPerUnit, 50);
    ASSERT_EQ(made->stage->layers.size(), 2u);
    for (std::size_t l = 0; l < 2; ++l) {
      EXPECT_EQ(made->stage->layers[l].file, expected[i]->stage->layers[l].file);
      EXPECT_EQ(made->stage->layers[l].name, expected[i]->stage->layers[l].name);
      EXPECT_EQ(made->stage->layers[l].order, expected[i]->stage->layers[l].order);
    }
  }
  EXPECT_EQ(shared.stages.size(), 1u);
  EXPECT_EQ(shared.dressingArts.size(), 2u);
  const auto alone = MakeMapTemplate(templates(), "alone", first, folder.path());
  ASSERT_NE(alone, nullptr);
  EXPECT_FALSE(alone->stage.has_value());
  EXPECT_EQ(alone->pictures, std::vector<std::string>{"chars/hero.png"});
}

TEST_F(MapTemplatesTest, BrokenFileRegistersNothing) {
  testsupport::LogCapture log;
  EXPECT_EQ(RegisterMapTemplate(templates(), "broken", "{\"stage\": ", kFixtures), nullptr);
  EXPECT_FALSE(templates().Has("maps/broken"));
  EXPECT_TRUE(log.Contains("Map broken gives no template"));

  testsupport::TempFolder folder;
  fs::create_directories(folder / "maps");
  testsupport::Spit(folder / "maps" / "good.json", "{}");
  testsupport::Spit(folder / "maps" / "bad.json", "[]");
  testsupport::Spit(folder / "maps" / "notes.txt", "{}");
  EXPECT_EQ(RegisterMapTemplates(templates(), folder.path()).size(), 1u);
  EXPECT_TRUE(templates().Has("maps/good"));
  EXPECT_FALSE(templates().Has("maps/notes"));
}

// ---- generated content -------------------------------------------------------------------

const fs::path kGenerated = [] {
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  return fs::path(env && *env ? env : engine::GeneratedAssetsDir());
}();

class GeneratedMapsTest : public MapTemplatesTest {
 protected:
  GeneratedMapsTest() : canvas_(360, 640), rs_(canvas_.device(), {kGenerated}) {}
  void SetUp() override {
    auto loaded = SongData::Load(kGenerated / "Data" / "SongData.json");
    if (!loaded || !fs::exists(kGenerated / "maps")) GTEST_SKIP() << "generated content not built (target assets)";
    // The songs of a pack week have their maps in their pack only (tests/songdata/packs).
    for (const SongPtr& song : loaded.value().listSong)
      if (song->isIncludeInBuild) songs_.push_back(song);
    RegisterCharacterTemplates(templates(), ResourceManager::Generated());
    // The rig characters are a later layer's: here a bare character stands in for each.
    std::error_code ec;
    for (const auto& rig : fs::directory_iterator(kGenerated / "rigs", ec))
      if (rig.path().extension() == ".json")
        templates().Register("Characters/" + rig.path().stem().string(),
                             [](engine::GameObject& o) { o.AddComponent<Character>(); });
    maps_ = RegisterMapTemplates(templates(), kGenerated);
    // A map per song, and every sub-map that a song touring several stages lists (songs
    // delivered in packs may have maps here too).
    for (const SongPtr& song : songs_) {
      auto it = maps_.find(song->id);
      ASSERT_NE(it, maps_.end()) << song->id;
      if (const auto& loader = it->second->def.allModLoader) {
        for (const TimingMap& entry : loader->listMapId) {
          ASSERT_TRUE(maps_.count(entry.mapId)) << entry.mapId;
        }
      }
    }
  }
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  std::vector<SongPtr> songs_;
  std::map<std::string, RegisteredMapPtr> maps_;
};

TEST_F(GeneratedMapsTest, EverySongsMapBuildsItsCastOnItsStage) {
  for (const SongPtr& song : songs_) {
    SCOPED_TRACE(song->id);
    testsupport::LogCapture log;
    // A song that tours stages puts its first sub-map on stage.
    const auto& loader = maps_.at(song->id)->def.allModLoader;
    MapData* map = Instantiate(loader ? loader->listMapId.front().mapId : song->id);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->myPlayer && map->opPlayer && map->partnerPlayer);
    EXPECT_GT(map->myPlayer->gameObject().transform().position().x, map->opPlayer->gameObject().transform().position().x);
    EXPECT_GT(map->myPlayer->GetSortingOrder(), map->partnerPlayer->GetSortingOrder());
    EXPECT_FALSE(maps_.at(song->id)->def.musicInst.empty());
    EXPECT_FALSE(log.Contains("no picture"));
    EXPECT_FALSE(log.Contains("no character"));
    engine::Destroy(&map->gameObject());
    Step();
  }
}

// Every event of a song's events file is answered by an item of its map (nothing else
// answers); the first week's maps also drop one note tag and forgive misses of another.
TEST_F(GeneratedMapsTest, EverySongsEventsHaveTheirItemsInTheMap) {
  int weekOne = 0;
  for (const SongPtr& song : songs_) {
    SCOPED_TRACE(song->id);
    const MapFileDef& def = maps_.at(song->id)->def;
    const SourceText text = ReadTextResource(kGenerated, "Events/" + song->id);
    if (!text || !*text) continue;
    const EventList events = ReadEventFile(text->value());
    ASSERT_TRUE(events.ok()) << events.error;
    if (events.events.empty()) continue;
    ASSERT_TRUE(def.dataEventHandler);
    const auto& items = def.dataEventHandler->listNoteEvents;
    auto has = [&](NoteEventType type, const std::string& tag, bool mustHit) {
      return std::any_of(items.begin(), items.end(), [&](const Zorb::NoteEventItem& i) {
        return i.eventType == type && i.noteTag == tag && i.mustHitSection == mustHit &&
               i.noteID == Zorb::EventHandler::ID_FOR_ALL_NOTE;
      });
    };
    for (const NoteEventData& e : events.events) {
      EXPECT_TRUE(has(NoteEventType::DATA_MUSIC_TRIGGER, e.noteTag, e.mustHitSection)) << e.noteTag;
    }
    if (song->weekId == "week1") {
      ++weekOne;
      EXPECT_TRUE(has(NoteEventType::GENERATE_NOTE, "echo", false));
      EXPECT_TRUE(has(NoteEventType::MISS_NOTE, "ghost", true));
      ASSERT_TRUE(def.noteMappingData);
      EXPECT_FALSE(def.noteMappingData->list.empty());
    }
  }
  EXPECT_GT(weekOne, 0);
}

// A song that tours stages: its map brings no stage and keeps its cast off stage; its
// sub-maps each put the whole cast on a stage of their own, taking over in list order from
// the song's start, each before the song ends.
TEST_F(GeneratedMapsTest, TouringSongListsSubMapsOnDifferentStagesAtRisingTimes) {
  int touring = 0;
  for (const SongPtr& song : songs_) {
    const MapFileDef& def = maps_.at(song->id)->def;
    if (!def.allModLoader) continue;
    SCOPED_TRACE(song->id);
    ++touring;
    const auto catalogue = nlohmann::json::parse(testsupport::Slurp(kGenerated / "Data" / "SongData.json"));
    const double seconds = catalogue["details"][song->id].value("seconds", 0.0);
    const std::vector<TimingMap>& list = def.allModLoader->listMapId;
    ASSERT_GE(list.size(), 3u);
    EXPECT_TRUE(def.stage.empty());
    ASSERT_TRUE(def.myPlayer && def.opPlayer && def.partnerPlayer);
    EXPECT_FALSE(def.myPlayer->active || def.opPlayer->active || def.partnerPlayer->active);
    EXPECT_EQ(list.front().time, 0.f);
    std::set<std::string> stages;
    for (size_t i = 0; i < list.size(); ++i) {
      SCOPED_TRACE(list[i].mapId);
      if (i > 0) {
        EXPECT_GT(list[i].time, list[i - 1].time + 5) << "each stage stays a while";
      }
      EXPECT_LT(list[i].time, seconds - 5) << "each stage is seen";
      const MapFileDef& sub = maps_.at(list[i].mapId)->def;
      stages.insert(sub.stage);
      testsupport::LogCapture log;
      MapData* map = Instantiate(list[i].mapId);
      ASSERT_NE(map, nullptr);
      ASSERT_TRUE(map->myPlayer && map->opPlayer && map->partnerPlayer);
      EXPECT_TRUE(map->myPlayer->gameObject().activeSelf());
      EXPECT_EQ(map->myPlayer->tag, "hero");
      EXPECT_EQ(map->opPlayer->tag, "opponent");
      EXPECT_FALSE(log.Contains("no character"));
      engine::Destroy(&map->gameObject());
      Step();
    }
    EXPECT_EQ(stages.size(), list.size()) << "every sub-map on a different stage";
    EXPECT_EQ(stages.count(""), 0u);
  }
  EXPECT_GE(touring, 1) << "a generated song tours stages";
}

// A stand-in singer placed hidden (brought on later by a "Change Character" event) costs no
// picture until it shows: its sheet is neither listed for the load's decoding nor read by the
// build; the frame it is shown in draws it with its sheet, and a second showing reads nothing.
TEST_F(GeneratedMapsTest, AHiddenSingerReadsItsSheetWhenItFirstShows) {
  struct Case {
    const char* song;
    const char* hidden;
  };
  // Each character once: a character's art, once read, is kept for its next placements.
  const Case cases[] = {{"boss-rush-lullaby", "duke"}, {"glass-skyline", "kestrel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.song) + " " + c.hidden);
    ASSERT_TRUE(maps_.count(c.song));
    const std::string sheet = std::string("chars/") + c.hidden + ".png";
    const auto& pictures = maps_.at(c.song)->pictures;
    EXPECT_EQ(std::find(pictures.begin(), pictures.end(), sheet), pictures.end());
    engine::TextureCache& textures = rs_.textures();
    textures.ReleaseUnused();
    ASSERT_FALSE(textures.Contains(sheet));
    MapData* map = Instantiate(c.song);
    ASSERT_NE(map, nullptr);
    Character* hidden = nullptr;
    for (const auto& h : map->opPlayers)
      if (h && !h->gameObject().activeSelf() && h->gameObject().name().find(c.hidden) != std::string::npos) hidden = h.get();
    ASSERT_NE(hidden, nullptr);
    ASSERT_FALSE(hidden->gameObject().activeSelf());
    auto* sprite = hidden->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    Step();
    EXPECT_FALSE(textures.Contains(sheet)) << "read before it showed";
    EXPECT_EQ(sprite->sprite, nullptr);
    EXPECT_FALSE(hidden->icon);

    hidden->gameObject().SetActive(true);
    EXPECT_TRUE(textures.Contains(sheet));
    ASSERT_NE(sprite->sprite, nullptr);
    ASSERT_TRUE(sprite->sprite->texture);
    EXPECT_FALSE(sprite->sprite->texture->placeholder());
    EXPECT_TRUE(hidden->icon);
    EXPECT_TRUE(hidden->animator && hidden->animator->controller());
    const std::size_t decodes = textures.decodeCount();
    hidden->gameObject().SetActive(false);
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(textures.decodeCount(), decodes);
    engine::Destroy(&map->gameObject());
    Step();
  }
}

// A singer swapped off the stage (a "Change Character" event: hidden, its art let go, then the
// other shown) lets its sheet's pixels go while it keeps its sprite, animator and icons; the
// one coming on reads its own. Swapped back, it draws on its very first frame exactly as it
// did before it left.
TEST_F(GeneratedMapsTest, ASwappedOutSingerLetsItsSheetGoAndShowsOnItsFirstFrameBack) {
  struct Case {
    const char* song;
    const char* hidden;  // brought on by the song's events
  };
  const Case cases[] = {{"boss-rush-lullaby", "duke"}, {"glass-skyline", "kestrel"}};
  auto& camera = scene().Create("Camera");
  auto& cam = camera.AddComponent<engine::Camera>();
  cam.orthographicSize = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.song) + " " + c.hidden);
    engine::TextureCache& textures = rs_.textures();
    textures.ReleaseUnused();
    MapData* map = Instantiate(c.song);
    ASSERT_NE(map, nullptr);
    Character* on = map->opPlayer.get();
    Character* off = nullptr;
    for (const auto& h : map->opPlayers)
      if (h && !h->gameObject().activeSelf() && h->gameObject().name().find(c.hidden) != std::string::npos) off = h.get();
    ASSERT_TRUE(on && off && on != off);
    const engine::Vec3 at = on->gameObject().transform().position();
    camera.transform().SetLocalPosition({at.x, at.y + 3, -10});
    Step();
    rs_.RenderFrame();
    const engine::Image before = canvas_.Read();
    auto* sprite = on->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->sprite && sprite->sprite->texture);
    const engine::TexturePtr sheet = sprite->sprite->texture;
    const std::size_t live = textures.liveTextures();

    // Off: its sheet's pixels go (nothing else draws with them); the one coming on adds its own.
    on->gameObject().SetActive(false);
    EXPECT_EQ(LetHiddenArtGo(on->gameObject(), &off->gameObject()), 1u);
    EXPECT_TRUE(sheet->evicted());
    EXPECT_EQ(textures.liveTextures(), live - 1);
    EXPECT_EQ(sprite->sprite->texture, sheet) << "the character keeps its sprites";
    off->gameObject().SetActive(true);
    EXPECT_EQ(textures.liveTextures(), live);

    // And back: its first frame draws it as before, and the other's sheet goes in turn.
    off->gameObject().SetActive(false);
    EXPECT_EQ(LetHiddenArtGo(off->gameObject(), &on->gameObject()), 1u);
    on->gameObject().SetActive(true);
    rs_.RenderFrame();
    EXPECT_FALSE(sheet->evicted());
    const engine::Image back = canvas_.Read();
    ASSERT_EQ(back.width(), before.width());
    EXPECT_EQ(std::memcmp(back.data(), before.data(), static_cast<std::size_t>(back.width()) * back.height() * 4), 0)
        << "the first frame back differs";
    EXPECT_EQ(textures.liveTextures(), live);
    engine::Destroy(&map->gameObject());
    Step();
  }
}

// The character templates keep no pixels: nothing is decoded until a character is built, and
// once the last object drawing a character is gone its sheet goes at the next release; a
// later build reads it again.
// A map's player built alone (for a screen that shows it off its stage) reads its own sheet (a
// player placed hidden, when it first shows) and no other picture of the map, and stands,
// sized, ordered and drawn as in the whole map.
TEST_F(GeneratedMapsTest, APlayerBuiltAloneReadsOnlyItsSheetAndStandsAsInTheWholeMap) {
  engine::TextureCache& textures = rs_.textures();
  engine::World& world = eng().world();
  for (const SongPtr& song : songs_) {
    SCOPED_TRACE(song->id);
    const RegisteredMap& registered = *maps_.at(song->id);
    ASSERT_TRUE(registered.def.myPlayer);
    ASSERT_TRUE(registered.playerBuilder);
    const std::string sheet = "chars/" + registered.def.myPlayer->character + ".png";
    EXPECT_EQ(registered.playerPictures, std::vector<std::string>{sheet});
    Step();
    textures.ReleaseUnused();
    for (const std::string& picture : registered.pictures) ASSERT_FALSE(textures.Contains(picture)) << picture;

    world.BeginBuild();
    engine::GameObject& alone = scene().Create("maps/" + song->id);
    registered.playerBuilder(alone);
    world.EndBuild(alone);
    const bool shown = registered.def.myPlayer->active;
    for (const std::string& picture : registered.pictures)
      EXPECT_EQ(textures.Contains(picture), shown && picture == sheet) << picture;
    MapData* whole = Instantiate(song->id);
    ASSERT_NE(whole, nullptr);
    const MapData* data = alone.GetComponent<MapData>();
    ASSERT_NE(data, nullptr);
    const Character* a = data->myPlayer.get();
    const Character* w = whole->myPlayer.get();
    ASSERT_TRUE(a && w);
    EXPECT_FALSE(data->opPlayer || data->partnerPlayer || alone.Find("stage"));
    EXPECT_EQ(a->gameObject().name(), w->gameObject().name());
    EXPECT_EQ(a->transform().position(), w->transform().position());
    EXPECT_EQ(a->transform().localScale(), w->transform().localScale());
    EXPECT_EQ(a->GetSortingOrder(), w->GetSortingOrder());
    EXPECT_EQ(a->tag, w->tag);
    EXPECT_EQ(a->tags, w->tags);
    EXPECT_EQ(a->gameObject().activeInHierarchy(), w->gameObject().activeInHierarchy());
    // Shown, as the screen that takes it shows it.
    a->gameObject().SetActive(true);
    w->gameObject().SetActive(true);
    EXPECT_TRUE(textures.Contains(sheet));
    const auto* sa = a->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    const auto* sw = w->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_TRUE(sa && sw);
    ASSERT_TRUE(sa->sprite && sw->sprite);
    EXPECT_EQ(sa->sprite->texture, sw->sprite->texture);
    EXPECT_FALSE(sa->sprite->texture->placeholder());
    EXPECT_EQ(sa->sortingOrder, sw->sortingOrder);
    EXPECT_EQ(sa->color, sw->color);
    EXPECT_EQ(sa->enabled(), sw->enabled());
    engine::Destroy(&alone);
    engine::Destroy(&whole->gameObject());
    Step();
  }
}

TEST_F(GeneratedMapsTest, CharacterTemplatesHoldNoPixelsOnceNothingDrawsTheCharacter) {
  engine::TextureCache& textures = rs_.textures();
  textures.ReleaseUnused();
  ASSERT_EQ(textures.liveTextures(), 0u) << "registering the templates read nothing";
  for (const char* id : {"vela", "vela"}) {
    SCOPED_TRACE(id);
    engine::GameObject* object = templates().Instantiate(std::string("Characters/") + id);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(textures.liveTextures(), 1u);
    engine::Destroy(object);
    Step();
    textures.ReleaseUnused();
    EXPECT_EQ(textures.liveTextures(), 0u) << "the template kept the sheet";
  }
}

// In a battle a stage layer loads cropped to what the camera can reach from where it may
// centre (the stage at rest, the characters' focus points), with the view's margin; the load's
// list names the same crops. The crop widens with the view (a wider window), and a view that
// reaches past the stage keeps the layer whole. When the camera comes near a crop's edge
// anyway (a zoom out below the map's size, a far focus), the layer loads whole at once; a zoom
// pulse (the map magnified) and a singer's focus keep the crop. Outside a battle nothing is cut.
TEST_F(GeneratedMapsTest, StageLayersLoadCroppedToWhatTheBattleCameraReaches) {
  const std::string song = "tutorial";
  ASSERT_TRUE(maps_.count(song));
  const RegisteredMap& registered = *maps_.at(song);
  ASSERT_TRUE(registered.stage && !registered.stage->layers.empty());
  const StageLayout& stage = *registered.stage;
  const fs::path first = kGenerated / "stages" / stage.id / stage.layers.front().file;
  const std::optional<engine::Vec2> size = PngSize(first);
  ASSERT_TRUE(size);
  const int w = static_cast<int>(size->x), h = static_cast<int>(size->y);
  constexpr float kBase = 3.2f / 0.6f;
  const StageView view{kBase * 360.0f / 640.0f, kBase};

  // The arithmetic: the reach holds every focus point's view, and a wider view's crop holds
  // the narrower one's.
  const CameraReach reach = MapCameraReach(registered.def);
  EXPECT_LE(reach.minX, registered.def.opPlayer->position.x - 1);
  EXPECT_GE(reach.maxX, registered.def.myPlayer->position.x + 1);
  const auto narrow = LayerCrop(w, h, stage.pixelsPerUnit, ReachedArea(view, reach), 0.9f);
  const auto wide = LayerCrop(w, h, stage.pixelsPerUnit, ReachedArea({view.halfWidth * 1.5f, view.halfHeight}, reach), 0.9f);
  ASSERT_TRUE(narrow && wide);
  EXPECT_LT(narrow->width, w);
  EXPECT_LT(narrow->height, h);
  EXPECT_LE(wide->x, narrow->x);
  EXPECT_GE(wide->x + wide->width, narrow->x + narrow->width);
  EXPECT_GT(wide->width, narrow->width);
  EXPECT_FALSE(LayerCrop(w, h, stage.pixelsPerUnit, ReachedArea({view.halfWidth * 4, view.halfHeight * 4}, reach), 0.9f));
  const engine::Rect area = ReachedArea(view, reach);
  EXPECT_LE(narrow->x, w / 2.0f + area.x * stage.pixelsPerUnit);
  EXPECT_GE(narrow->x + narrow->width, w / 2.0f + (area.x + area.width) * stage.pixelsPerUnit);

  // Outside a battle: whole.
  BattleStageView::Set(std::nullopt);
  EXPECT_EQ(PicturesToLoad(registered), registered.pictures);

  struct Move {
    const char* what;
    float mapScale;
    engine::Vec3 camera;
    bool whole;
  };
  const Move moves[] = {
      {"at rest", 1, {0, 0, -10}, false},
      {"a zoom pulse", 1.04f, {0, 0, -10}, false},
      {"framing the hero", 1, {registered.def.myPlayer->position.x + 1, 0, -10}, false},
      {"framing the opponent", 1, {registered.def.opPlayer->position.x - 1, 0, -10}, false},
      {"zoomed out to half", 0.5f, {0, 0, -10}, true},
      {"focused far aside", 1, {reach.maxX + 3, 0, -10}, true},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    BattleStageView::Set(view);
    const std::vector<std::string> pictures = PicturesToLoad(registered);
    MapData* map = Instantiate(song);
    ASSERT_NE(map, nullptr);
    auto& cameraObject = scene().Create("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = kBase;
    cameraObject.transform().SetLocalPosition(m.camera);
    engine::GameObject* holder = map->gameObject().Find("stage");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->children().size(), stage.layers.size());
    std::vector<CroppedLayer*> guards;
    for (std::size_t i = 0; i < stage.layers.size(); ++i) {
      engine::GameObject* layer = holder->children()[i];
      auto* guard = layer->GetComponent<CroppedLayer>();
      ASSERT_NE(guard, nullptr) << stage.layers[i].file;
      const std::string name = "stages/" + stage.id + "/" + stage.layers[i].file;
      const auto& drawn = layer->GetComponent<engine::SpriteRenderer>()->sprite;
      ASSERT_TRUE(drawn && drawn->texture);
      EXPECT_EQ(drawn->texture->width(), guard->crop.width);
      const std::string cropped = engine::UseName(name, engine::CropUse(guard->crop));
      EXPECT_NE(std::find(pictures.begin(), pictures.end(), cropped), pictures.end()) << cropped;
      guards.push_back(guard);
    }
    map->transform().SetLocalScale({m.mapScale, m.mapScale, 1});
    Step();
    for (CroppedLayer* guard : guards) {
      EXPECT_EQ(guard->whole(), m.whole);
      const auto& drawn = guard->gameObject().GetComponent<engine::SpriteRenderer>()->sprite;
      ASSERT_TRUE(drawn && drawn->texture);
      EXPECT_EQ(drawn->texture->width(), m.whole ? w : guard->crop.width);
    }
    engine::Destroy(&map->gameObject());
    engine::Destroy(&cameraObject);
    Step();
  }
  BattleStageView::Set(std::nullopt);
}

// The developer scene's content: a song's map under the stage root, drawn headless
// (MAP_PREVIEW_SHOT, when set, keeps the picture for a look).
TEST_F(GeneratedMapsTest, PreviewDrawsTheStageAndTheCastWhereTheFilePutsThem) {
  engine::GameObject* root = BuildMapPreview(scene(), templates(), songs_[1]->id);
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->parent(), nullptr);
  EXPECT_EQ(root->parent()->name(), "StageRoot");
  MapData* map = root->GetComponent<MapData>();
  ASSERT_NE(map, nullptr);
  Step();
  const engine::Image image = rs_.Capture(engine::Color::fromHex(0xff00ff));
  int uncovered = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const auto p = image.at(x, y);
      uncovered += p.r == 255 && p.g == 0 && p.b == 255;
    }
  EXPECT_EQ(uncovered, 0) << "the stage covers the whole view";
  // The feet stand where the file says: the hero right of centre, the opponent left, the
  // partner between them; each drawn (its column differs from the bare stage's).
  const MapFileDef def = ParseMapFile(testsupport::Slurp(kGenerated / "maps" / (songs_[1]->id + ".json")), "m").value();
  const engine::Vec3 hero = map->myPlayer->GetFootPosition(), op = map->opPlayer->GetFootPosition();
  EXPECT_NEAR(hero.x, def.myPlayer->position.x, 0.05);
  EXPECT_NEAR(hero.y, def.myPlayer->position.y, 0.05);
  EXPECT_NEAR(op.x, def.opPlayer->position.x, 0.05);
  EXPECT_GT(hero.x, 1.f);
  EXPECT_LT(op.x, -1.f);
  for (Character* c : map->GetPlayer("")) c->gameObject().SetActive(false);
  Step();
  const engine::Image bare = rs_.Capture(engine::Color::fromHex(0xff00ff));
  auto columnDiffers = [&](float worldX) {
    const int x = static_cast<int>((worldX / (2 * 9.6f) * image.height()) + image.width() / 2.0f);
    int differing = 0;
    for (int y = 0; y < image.height(); ++y) differing += !(image.at(x, y) == bare.at(x, y));
    return differing;
  };
  EXPECT_GT(columnDiffers(hero.x), 20);
  EXPECT_GT(columnDiffers(op.x), 20);
  if (const char* keep = std::getenv("MAP_PREVIEW_SHOT")) {
    EXPECT_TRUE(image.SavePng(keep));
  }
}

}  // namespace
}  // namespace game
