// The two choices a song start applies: the stage chosen in the stage picker (for one song,
// with the song's own music, charts and cast) and the swapped sides of a song row.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/controller/LoopFixture.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "songdata/maps/MapData.h"
#include "support/LogCapture.h"

namespace {

using game::MapData;
using game::SongPtr;

// Needed so that a level can be created at all in these tests. Songs are looked up in its
// `listSong`, which the fixture fills.
class Level final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

/// Every map object the templates below have made.
std::vector<engine::Handle<engine::GameObject>> madeMaps;

/// A map template "maps/<id>": the stage object named after the id, its hero and opponent
/// ("<id>-hero", "<id>-op") and the song's music and chart names.
void RegisterMap(engine::Templates& templates, const std::string& id, bool allowChange = true) {
  // The id is captured by value because the builder runs later, when a load makes the map, long
  // after the reference passed in here may have gone.
  templates.Register("maps/" + id, [id, allowChange](engine::GameObject& o) {
    madeMaps.emplace_back(&o);
    auto& map = o.AddComponent<MapData>();
    map.isAllowChangeCharacter = allowChange;
    map.isAllowSwapPosition = true;
    // Names built from the id let a test tell which map a value came from: "home-song" gives
    // "MusicData/home-song_Inst" and the charts "home-song-easy", "home-song" and
    // "home-song-hard".
    map.musicInst = "MusicData/" + id + "_Inst";
    map.musicVoice = "MusicData/" + id + "_Voices";
    map.noteDatas = {id + "-easy", id, id + "-hard"};
    const auto stand = [&o](const std::string& name, float x) {
      auto& c = o.scene().Create(name, &o).AddComponent<game::Character>();
      c.spriteRenderer = &c.gameObject().AddComponent<engine::SpriteRenderer>();
      c.SetPosition({x, -2, 0});
      return &c;
    };
    // The hero stands at 1.5 and the opponent at -1.5 on every map made here, so a moved character
    // can be checked against its place.
    map.myPlayer = stand(id + "-hero", 1.5f);
    map.opPlayer = stand(id + "-op", -1.5f);
  });
}

// Holds four songs: two on stages that allow changes, one on a stage that forbids them, and one
// with no map until a test registers it. Tests store a choice in the prefs or on the level, then
// call `Load` and inspect the map it returns.
class StageChoiceTest : public looptest::LoopTest {
 protected:
  StageChoiceTest() {
    level = &scene().Create("Level").AddComponent<Level>();
    game::LevelController::ins = level;
    for (const char* id : {"home-song", "other-song"}) {
      RegisterMap(eng().templates(), id);
      level->listSong.push_back(Song(id));
    }
    RegisterMap(eng().templates(), "closed-song", false);
    level->listSong.push_back(Song("closed-song"));
    // Listed but without a map, this id can be either a working stage or a known stage that fails
    // to load, as the test decides.
    level->listSong.push_back(Song("stage-song"));  // its map is registered by the tests that use it
    gc->background = &scene().Create("Background");
  }
  // Both the level pointer and the list of made maps are globals, so they are reset here to keep
  // one test's objects out of the next one's counts.
  ~StageChoiceTest() override {
    game::LevelController::ins = nullptr;
    madeMaps.clear();
  }

  static SongPtr Song(const std::string& id) {
    auto s = std::make_shared<game::Song>();
    s->id = id;
    return s;
  }
  /// Loads `id` as the next song, from a fresh map parent.
  MapData* Load(const std::string& id) {
    // The old map is destroyed and the controller's handle emptied, then one frame runs so that
    // the destruction is done before the next load starts.
    if (MapData* old = gc->mapData.get()) engine::Destroy(&old->gameObject());
    gc->mapData = {};
    Step();
    gc->StartRoutine(gc->LoadSongRoutine(level->GetSong(id)));
    // The load is a routine spread over frames, so it gets 20 of them. The result is null when the
    // load ended without a map.
    Step(20);
    return gc->mapData.get();
  }
  static std::string Name(const engine::Handle<game::Character>& c) {
    return c ? c->gameObject().name() : std::string("none");
  }
  /// Map objects still alive, shown or hidden.
  static std::size_t Maps() {
    std::size_t alive = 0;
    // A handle to a destroyed object gives null, and one still waiting for its destruction is left
    // out too, so a map on its way out doesn't count as left behind.
    for (const auto& m : madeMaps)
      if (const engine::GameObject* o = m.get(); o && !o->destroyPending()) ++alive;
    return alive;
  }
  // The fallback text tells a deleted key apart from a stored value.
  std::string Stored() const { return prefs.GetString("MAP-InUseCharacter", "<none>"); }

  Level* level;
};

// Two maps take part: the chosen stage, which ends up on the background, and the song's own, which
// supplies music, charts and cast and is then dropped. The second load, with no choice stored any
// more, shows that nothing carries over.
TEST_F(StageChoiceTest, AChosenStagePlaysOnceWithTheSongsOwnMusicChartsAndCast) {
  RegisterMap(eng().templates(), "stage-song");
  prefs.SetString("MAP-InUseCharacter", "stage-song");
  MapData* map = Load("home-song");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->gameObject().name(), "maps/stage-song") << "the chosen stage is on";
  EXPECT_EQ(map->gameObject().parent(), gc->background.get());
  EXPECT_EQ(map->musicInst, "MusicData/home-song_Inst");
  EXPECT_EQ(map->musicVoice, "MusicData/home-song_Voices");
  EXPECT_EQ(map->noteDatas, (std::vector<std::string>{"home-song-easy", "home-song", "home-song-hard"}));
  EXPECT_EQ(Name(map->myPlayer), "home-song-hero") << "the song's own cast moves onto the stage";
  EXPECT_EQ(Name(map->opPlayer), "home-song-op");
  EXPECT_FLOAT_EQ(map->myPlayer->GetFootPosition().x, 1.5f);
  EXPECT_EQ(scene().Find("stage-song-hero"), nullptr) << "the stage's own characters are gone";
  // The map set aside may still be waiting for its destruction, so one more frame runs before the
  // count.
  Step();
  EXPECT_EQ(Maps(), 1u) << "the song's map set aside is gone";
  EXPECT_EQ(Stored(), "<none>") << "the choice is for one song";

  map = Load("other-song");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->gameObject().name(), "maps/other-song") << "the next song is on its own stage";
  EXPECT_EQ(map->musicInst, "MusicData/other-song_Inst");
}

// In these cases the song stays on its own stage, but the stored key differs. It is kept for the
// default stage and for a stage that forbids changes, where the choice was not used. Choosing the
// song's own stage uses the choice up, and the key is removed.
TEST_F(StageChoiceTest, StoredChoicesThatReplaceNothing) {
  struct Row {
    const char* name;
    const char* stored;  // nullptr: no key
    const char* song;
    const char* stage;   // the map on stage
    const char* after;   // the key afterwards
  };
  const Row rows[] = {{"no choice", nullptr, "home-song", "maps/home-song", "<none>"},
                      {"the default stage", "default-map", "home-song", "maps/home-song", "default-map"},
                      {"a stage that forbids changes", "other-song", "closed-song", "maps/closed-song", "other-song"},
                      {"the song's own stage", "home-song", "home-song", "maps/home-song", "<none>"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Cleared first, because two of the rows leave the key behind and the row without a choice
    // needs it absent.
    prefs.DeleteKey("MAP-InUseCharacter");
    if (r.stored) prefs.SetString("MAP-InUseCharacter", r.stored);
    MapData* map = Load(r.song);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->gameObject().name(), r.stage);
    EXPECT_EQ(Stored(), r.after);
  }
}

TEST_F(StageChoiceTest, AMissingChosenStageShowsTheFailurePopupAndIsDropped) {
  // The first id is a listed song with no map registered here, the second is not listed at all.
  // Both must end the same way.
  for (const char* chosen : {"stage-song", "not-in-the-catalogue"}) {
    SCOPED_TRACE(chosen);
    testsupport::LogCapture log;
    prefs.SetString("MAP-InUseCharacter", chosen);
    gc->isAnimationDone = false;
    // The song's own map is available, yet it is not used in place of the missing stage: the load
    // gives no map.
    EXPECT_EQ(Load("home-song"), nullptr) << "the battle never starts";
    EXPECT_TRUE(log.Contains("Map is not found from downloaded asset"));
    EXPECT_TRUE(log.Contains(std::string("The chosen stage '") + chosen + "' is not available"));
    EXPECT_FALSE(gc->isAnimationDone);
    Step();
    EXPECT_EQ(Maps(), 0u) << "no map is left behind";
    // The key is removed even though the load failed, or the same missing stage would stop the
    // next song as well.
    EXPECT_EQ(Stored(), "<none>") << "the next song is not stopped by it";
  }
}

// The sides are swapped only if the song is unlocked and the swap was asked for; either one alone
// leaves the cast in place.
TEST_F(StageChoiceTest, SwappedSidesNeedTheSongsUnlock) {
  struct Row {
    bool unlocked, asked;
    bool swapped;
  };
  const Row rows[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "unlocked " << r.unlocked << " asked " << r.asked);
    // The unlock is stored per song and would last from the first row into the locked one.
    prefs.DeleteKey("IsUnlockChar2home-song");
    if (r.unlocked) level->GetSong("home-song")->UnlockSwapCharacter();
    level->isSwapCharacter = r.asked;
    MapData* map = Load("home-song");
    ASSERT_NE(map, nullptr);
    // A request on a locked song is also taken back on the level itself, so the flag reads false
    // after the load and not only the cast.
    EXPECT_EQ(level->isSwapCharacter, r.swapped) << "a locked song clears the flag";
    EXPECT_EQ(Name(map->myPlayer), r.swapped ? "home-song-op" : "home-song-hero");
    EXPECT_EQ(Name(map->opPlayer), r.swapped ? "home-song-hero" : "home-song-op");
    // Swapped, the opponent sings the player's notes mirrored: lane 0 takes pose 3.
    EXPECT_EQ(map->myPlayer->MapLane(0), r.swapped ? 3 : 0);
  }
}

}  // namespace
