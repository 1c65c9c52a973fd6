// The food table through its controller: which plate a tap opens or eats, the difficulty of
// the next plate, each plate's own food and its health, meals against the bar's maximum, the
// won window, the revives of a visit and the best disk count.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/autoplay/BattleReport.h"
#include "battle/controller/GameHud.h"
#include "battle/health/HealthBar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DataTransaction.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "modes/variants/food/Disk.h"
#include "modes/variants/food/FoodGameController.h"
#include "modes/variants/food/FoodGameResult.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "songdata/level/MapPreload.h"
#include "songdata/maps/MapData.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::DifficultMode;
using game::Disk;
using State = game::GameController::GameState;

// The controller with its own loop and scene start left out.
class Table : public game::FoodGameController {
 public:
  // With both left empty, the game state moves only through the methods a test calls and what
  // those set going, such as a meal that runs on over the next frames.
  void Start() override {}
  void Update() override {}
};

/// Opens nothing; counts the revive offers.
class OfferHud : public engine::Component, public game::GameHud {
 public:
  // The revive test compares this count before and after the third empty bar, to see that no
  // further offer was made.
  int offers = 0;
  void UpdateScoreInfo() override {}
  void StartGameCount() override {}
  void StartAnimation() override {}
  void EndAnimation() override {}
  bool ShowReplayScreen() override {
    ++offers;
    return true;
  }
};

// Sets a table as a visit finds it: a level state in food mode with its songs, three covered
// plates, and a bar at 15 of 100. A test then puts the controller into the state it needs by hand
// and calls the methods a tap or the end of a song would reach.
class FoodTableTest : public testsupport::EngineTest {
 public:
  FoodTableTest() {
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    level->gameMode = game::GameMode::Food;
    // Five songs for three plates leave two over, so a plate that is laid again can get a song
    // other than the one it had.
    for (const char* id : {"alpha", "bravo", "charlie", "delta", "echo"}) {
      auto s = std::make_shared<game::Song>();
      s->id = id;
      s->songName = id;
      level->fullListSong.push_back(s);
    }
    gc = &scene().Create("Table").AddComponent<Table>();
    // A fixed index makes each pick the same from run to run.
    gc->pickIndex = [](int) { return 0; };
    bar = &scene().Create("HealthBar").AddComponent<game::HealthBar>();
    bar->MAX_HEALTH = 100;
    bar->currentHealth = 15;
    gc->healthBar = bar;
    gc->maxHealth = 100;
    for (int i = 0; i < 3; ++i) gc->disks.emplace_back(&MakeDisk(i));
    game::DataTransaction::Instance()->totalDisk = 0;
    Step();
  }
  ~FoodTableTest() override {
    // These three are static and outlive the fixture, so a boost left on by one test would change
    // the starting health in the next.
    game::ActiveBoosts::Health = false;
    game::GameConfig::maxRevivals = 2;
    game::LevelController::ins = nullptr;
  }

  // Builds one plate with its cover and its food as children. The cover stays active and the food
  // is switched off, so the plate begins covered and can be opened.
  Disk& MakeDisk(int i) {
    engine::GameObject& plate = scene().Create("Disk" + std::to_string(i));
    Disk& d = plate.AddComponent<Disk>();
    d.diskUp = &scene().Create("Cover", &plate);
    engine::GameObject& food = scene().Create("Food", &plate);
    d.sprFood = &food.AddComponent<engine::SpriteRenderer>();
    food.SetActive(false);
    return d;
  }
  Disk& D(int i) { return *gc->disks[static_cast<std::size_t>(i)].get(); }
  static game::Food FoodOf(int health, const char* name = "food_test") {
    game::Food f;
    f.health = health;
    f.name = name;
    return f;
  }
  /// A plate whose song was won: its food on it, nobody playing.
  void Won(Disk& d, int health) {
    // The food has to be set before ShowFood, which reports whether there was one to show. A
    // failed ASSERT here leaves only this helper, and the calling test goes on.
    d.food = FoodOf(health);
    d.OpenAnim();
    ASSERT_TRUE(d.ShowFood());
  }
  /// A song's map with an opponent (none with `withOpponent` false).
  game::MapData& Map(bool withOpponent = true) {
    engine::GameObject& o = scene().Create("map");
    auto& map = o.AddComponent<game::MapData>();
    // The opponent is a child of the map's object, so it goes when the map is destroyed, which the
    // won-window test checks.
    if (withOpponent) map.opPlayer = &scene().Create("opponent", &o).AddComponent<game::Character>();
    return map;
  }

  // The store is declared before its installation, so it is built first and destroyed last, and
  // the installation never refers to a store that is gone.
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_{prefs_};
  // The scene owns these components. The fixture keeps plain pointers and must not delete them.
  game::InTreeLevelController* level;
  Table* gc;
  game::HealthBar* bar;
};

// RandomDisks makes assignments 0, 1 and 2, and the win makes the fourth, which begins again at
// easy. The difficulty belongs to the level state and not to a plate, so whichever plate is opened
// next plays at the latest value.
TEST_F(FoodTableTest, TheNextPlatePlaysAtTheLatestAssignmentsDifficulty) {
  gc->RandomDisks();
  EXPECT_EQ(level->gameDifficultMode, DifficultMode::hard) << "assignments 0, 1, 2: the last set hard";
  EXPECT_EQ(gc->assignCount, 3);
  EXPECT_NE(D(0).song->id, D(1).song->id);
  EXPECT_NE(D(1).song->id, D(2).song->id);
  gc->currentDisk = &D(1);
  // The plate needs a food here, since a win without one takes the path that covers the plate
  // again.
  D(1).food = FoodOf(5);
  gc->GoToWinResult();
  EXPECT_EQ(level->gameDifficultMode, DifficultMode::easy) << "re-assigned: the next song plays easy";
}

TEST_F(FoodTableTest, TapsOpenOnlyWhenTheTableAllowsIt) {
  struct Row {
    const char* what;
    std::function<void(FoodTableTest&)> setUp;
    bool opens;
  };
  // Each row changes one thing from a table that is ready for a tap, so a refusal can be traced to
  // that one condition.
  const Row rows[] = {
      {"a covered plate after the intro", [](FoodTableTest&) {}, true},
      {"before the intro", [](FoodTableTest& t) { t.gc->introFinished = false; }, false},
      {"while another plate plays", [](FoodTableTest& t) { t.gc->currentDisk = &t.D(1); }, false},
      {"while the pause panel is up", [](FoodTableTest& t) { t.gc->gameState = State::PAUSE; }, false},
      {"neither cover nor food", [](FoodTableTest& t) { t.D(0).diskUp->SetActive(false); }, false},
      {"a food plate during play",
       [](FoodTableTest& t) {
         // A served plate would be eaten between songs. During play the tap must neither open it
         // nor feed the player.
         t.Won(t.D(0), 4);
         t.gc->gameState = State::PLAYING;
       },
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The rows share one table, so each starts by undoing the last: the first row leaves a plate
    // open and current, and another takes the cover off. Without Close the next tap would meet the
    // wrong plate.
    gc->RandomDisks();
    gc->introFinished = true;
    gc->currentDisk = {};
    gc->gameState = State::PREPARING;
    D(0).Close();
    r.setUp(*this);
    // Read after the row's own set-up, because that may have taken the cover off already.
    const bool coveredBefore = D(0).diskUp->activeSelf();
    gc->OnDiskClick(D(0));
    // Comparing with plate 0 also covers the row where plate 1 is current: the refused tap must
    // not put plate 0 in its place.
    EXPECT_EQ(gc->currentDisk.get() == &D(0), r.opens);
    if (!r.opens) {
      EXPECT_EQ(D(0).diskUp->activeSelf(), coveredBefore) << "the plate is left as it was";
    }
    EXPECT_EQ(game::DataTransaction::Instance()->totalDisk, 0) << "nothing eaten";
  }
}

TEST_F(FoodTableTest, ThePauseButtonAlsoWorksAtTheTable) {
  struct Row {
    const char* what;
    std::function<void(FoodTableTest&)> setUp;
    bool canPause;
  };
  // The second and fourth rows both have a current plate while the state is PREPARING. What tells
  // them apart is the food: a plate that has been served allows the pause, and one still without
  // food is waiting for its song.
  const Row rows[] = {
      {"between songs", [](FoodTableTest&) {}, true},
      {"with the last plate served",
       [](FoodTableTest& t) {
         t.Won(t.D(0), 4);
         t.gc->currentDisk = &t.D(0);
       },
       true},
      {"before the intro ends", [](FoodTableTest& t) { t.gc->introFinished = false; }, false},
      {"while a plate's song loads", [](FoodTableTest& t) { t.gc->currentDisk = &t.D(1); }, false},
      {"while a song plays", [](FoodTableTest& t) { t.gc->gameState = State::PLAYING; }, true},
      {"after the game over", [](FoodTableTest& t) { t.gc->gameState = State::GAME_OVER; }, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gc->RandomDisks();
    gc->introFinished = true;
    gc->currentDisk = {};
    gc->gameState = State::PREPARING;
    r.setUp(*this);
    EXPECT_EQ(gc->CanPause(), r.canPause);
  }
}

// The result's portraits and lines name the level state's current song: the plate last
// opened, not the song the visit began with.
TEST_F(FoodTableTest, AnOpenedPlatesSongIsTheCurrentSong) {
  level->listSong = level->fullListSong;
  // Index 4 is a song that none of the plates opened below holds, so the level state has to change
  // for the checks to pass.
  level->currentSongId = 4;  // the visit began with "echo"
  gc->RandomDisks();
  for (const int plate : {1, 2, 0}) {
    SCOPED_TRACE(plate);
    gc->introFinished = true;
    // Each round clears the current plate and goes back to PREPARING, otherwise the table would
    // refuse the second tap as made during a song.
    gc->currentDisk = {};
    gc->gameState = State::PREPARING;
    D(plate).Close();
    // A plate with "echo" would match the old current song and prove nothing, so the test stops
    // there.
    ASSERT_NE(D(plate).song->id, "echo");
    gc->OnDiskClick(D(plate));
    ASSERT_EQ(gc->currentDisk.get(), &D(plate));
    ASSERT_NE(level->GetCurrentSong(), nullptr);
    EXPECT_EQ(level->GetCurrentSong()->id, D(plate).song->id);
  }
}

// The table's hero comes from its song's map: from the map with only its player built when the
// map source can build that (the stage and the rest of the cast are never built, so none of
// their pictures is read), else from the whole map; the scene fetches the hero's pictures.
TEST_F(FoodTableTest, TheHeroComesFromItsMapsPlayerBuiltAloneWhereTheMapSourceCan) {
  struct Row {
    const char* what;
    bool playerAlone;  // the source builds the player alone
    bool known;        // the source and the templates know the map at all
    int wholeBuilds, aloneBuilds;
    std::vector<std::string> pictures;
  };
  const Row rows[] = {
      {"the player alone", true, true, 0, 1, {"chars/hero.png"}},
      {"a source without it: the whole map", false, true, 1, 0, {}},
      {"no map", false, false, 0, 0, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    int whole = 0, alone = 0;
    // Counts every build, and adds the stage only for the whole map, so the finished object shows
    // which of the two builders made it.
    auto build = [&](engine::GameObject& root, int& count, bool withStage) {
      ++count;
      auto& map = root.AddComponent<game::MapData>();
      map.myPlayer = &scene().Create("Characters/hero", &root).AddComponent<game::Character>();
      if (withStage) scene().Create("stage", &root);
    };
    // The id ends in the row's index, as in song-0 and song-1. Templates registered for one row
    // therefore never answer for the next, which matters most for the last row, where no map may
    // be found.
    const std::string id = std::string("song-") + std::to_string(&r - rows);
    if (r.known) eng().templates().Register("maps/" + id, [&](engine::GameObject& o) { build(o, whole, true); });
    game::MapPreload::Install([&](const std::string& resource) -> std::optional<game::PreloadedMap> {
      if (!r.known || resource != "maps/" + id) return std::nullopt;
      game::PreloadedMap map{[&](engine::GameObject& o) { build(o, whole, true); }, "", {"stages/big.png", "chars/hero.png"}};
      // The second row leaves the player's builder and pictures unset. HeroPictures is then empty,
      // although the map's full list does name the hero's picture.
      if (r.playerAlone) {
        map.playerBuilder = [&](engine::GameObject& o) { build(o, alone, false); };
        map.playerPictures = {"chars/hero.png"};
      }
      return map;
    });
    auto song = std::make_shared<game::Song>();
    song->id = id;
    // HeroPictures takes no argument and works from the level's current song, so the song has to
    // be in place before the call.
    level->listSong = {song};
    level->currentSongId = 0;
    EXPECT_EQ(game::FoodGameController::HeroPictures(), r.pictures);
    engine::GameObject* map = game::FoodGameController::BuildHeroMap(id);
    EXPECT_EQ(map != nullptr, r.known);
    // Both counts cover HeroPictures and BuildHeroMap together, so asking for the pictures must
    // not build a map of its own.
    EXPECT_EQ(whole, r.wholeBuilds);
    EXPECT_EQ(alone, r.aloneBuilds);
    if (map) {
      EXPECT_EQ(map->name(), "maps/" + id);
      const auto* data = map->GetComponent<game::MapData>();
      ASSERT_NE(data, nullptr);
      EXPECT_TRUE(data->myPlayer);
      EXPECT_EQ(map->Find("stage") != nullptr, !r.playerAlone);
      engine::Destroy(map);
    }
    // The source refers to locals of this round, such as the counters and the id, so it has to be
    // taken out before they go out of scope.
    game::MapPreload::Install(nullptr);
    Step();
  }
}

TEST_F(FoodTableTest, TwoTapsInOneFrameOpenOnePlate) {
  gc->RandomDisks();
  gc->introFinished = true;
  int clicks = 0;
  // The count sits in the callback. A result of 1 from three taps means that the second tap on
  // plate 0 and the tap on plate 1 were stopped before they reached the controller.
  D(0).onClick = [&](Disk& d) {
    ++clicks;
    gc->OnDiskClick(d);
  };
  D(0).OnClick();
  D(0).OnClick();
  D(1).OnClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(gc->currentDisk.get(), &D(0));
  EXPECT_TRUE(D(1).canOpen()) << "the second plate stays covered";
}

TEST_F(FoodTableTest, EachPlateKeepsItsOwnFoodAndHealth) {
  // Both plates draw from this single default entry. If the health were written into it instead of
  // into each plate's copy, the second song would change the first plate's food.
  gc->listFoodDefault = {FoodOf(0, "food_shared")};
  gc->RandomDisks();
  // Laying the plates leaves the level at hard, so the difficulty is set by hand before each map
  // is loaded.
  level->gameDifficultMode = DifficultMode::easy;
  gc->currentDisk = &D(0);
  gc->OnMapLoaded(&Map());
  level->gameDifficultMode = DifficultMode::hard;
  gc->currentDisk = &D(1);
  game::MapData& noOpponent = Map(false);
  gc->OnMapLoaded(&noOpponent);
  ASSERT_TRUE(D(0).food && D(1).food) << "a map without an opponent still serves a default food";
  // The sum is difficulty, whole speed rate and offset: easy adds 0 and hard adds 2, with a rate
  // of 1 in both.
  EXPECT_EQ(D(0).food->health, 0 + 1 + game::GameConfig::foodLevelOffset);
  EXPECT_EQ(D(1).food->health, 2 + 1 + game::GameConfig::foodLevelOffset);
  EXPECT_EQ(gc->listFoodDefault[0].health, 0) << "the default list is never written";
  EXPECT_EQ(noOpponent.enemyDamage, 0);
  EXPECT_EQ(noOpponent.hpReduceWhenPressWrong, 1);
  EXPECT_TRUE(noOpponent.listStartAnimation.empty() && noOpponent.listEndAnimation.empty());
}

TEST_F(FoodTableTest, MealsAddTheEatenPlatesOwnFoodUpToTheMaximum) {
  gc->introFinished = true;
  Won(D(0), 4);
  Won(D(1), 6);
  // Plate 1 is eaten first, though plate 0 was won first. 15 + 6 = 21 can come only from the food
  // of the tapped plate, as plate 0 would have given 19.
  gc->OnDiskClick(D(1));
  EXPECT_TRUE(gc->isEating());
  gc->OnDiskClick(D(0));  // ignored while eating
  Step(40);
  EXPECT_FLOAT_EQ(bar->currentHealth, 21);
  EXPECT_TRUE(D(1).canOpen()) << "covered again";
  gc->OnDiskClick(D(0));
  Step(40);
  EXPECT_FLOAT_EQ(bar->currentHealth, 25);
  // Three taps, two meals: the one made while eating was dropped and not kept for later.
  EXPECT_EQ(game::DataTransaction::Instance()->totalDisk, 2);
  // 95 + 8 would be 103, which the bar cuts to 100.
  bar->currentHealth = 95;
  Won(D(2), 8);
  gc->OnDiskClick(D(2));
  Step(40);
  EXPECT_FLOAT_EQ(bar->currentHealth, 100) << "a meal never passes the bar's maximum";
  EXPECT_TRUE(gc->introFinished);
}

TEST_F(FoodTableTest, TheFirstSongStartsAtFifteenOrThirtyWithTheHealthBoost) {
  // The run without the boost comes first, and the fixture's destructor switches the boost off
  // again after the second.
  for (const bool boost : {false, true}) {
    SCOPED_TRACE(boost);
    game::ActiveBoosts::Health = boost;
    gc->ApplyDifficultyConfig(DifficultMode::normal);
    gc->OnGameReady();
    EXPECT_FLOAT_EQ(bar->currentHealth, boost ? 30 : 15);
    EXPECT_FLOAT_EQ(bar->MAX_HEALTH, game::GameConfig::foodMaxHealth);
    EXPECT_FLOAT_EQ(gc->heroDamageReceivedRatio, 0) << "the opponent deals no damage";
  }
}

TEST_F(FoodTableTest, AWonWindowServesTheFoodAndLaysThePlateAgain) {
  gc->RandomDisks();
  engine::GameObject& tapArea = scene().Create("TapArea");
  gc->tTapArea = &tapArea;
  game::MapData& map = Map();
  gc->mapData = &map;
  // Handles turn empty when their object is destroyed, while a plain pointer would dangle. They
  // are taken before the win so that they can be asked afterwards.
  engine::Handle<game::MapData> mapHandle = &map;
  engine::Handle<game::Character> opponent = map.opPlayer;
  gc->currentDisk = &D(2);
  D(2).food = FoodOf(5);
  D(2).OpenAnim();
  const std::string before = D(2).song->id;
  // The state and the flag are set as they stand when a song has just been won. The win has to
  // reset both, or the table would not take the next tap.
  gc->gameState = State::PRE_GAME_OVER;
  gc->isGameStarted = true;
  gc->GoToWinResult();
  // One frame lets the destruction of the map take effect before the handles are checked.
  Step();
  EXPECT_EQ(gc->gameState, State::PREPARING);
  EXPECT_FALSE(gc->isGameStarted);
  EXPECT_TRUE(D(2).hasFood());
  EXPECT_FALSE(gc->currentDisk);
  EXPECT_NE(D(2).song->id, before) << "a new song under the plate";
  EXPECT_FALSE(mapHandle) << "the map goes";
  EXPECT_FALSE(opponent) << "and its opponent";
  EXPECT_TRUE(gc->tTapArea) << "the tap areas stay for the next song";
}

TEST_F(FoodTableTest, AWonWindowWithoutFoodCoversThePlateAndSaysSo) {
  testsupport::LogCapture log;
  gc->RandomDisks();
  gc->currentDisk = &D(0);
  // The plate is opened but never given a food, so there is nothing to serve. It must end up
  // covered again, or it could be neither opened nor eaten.
  D(0).OpenAnim();
  gc->GoToWinResult();
  EXPECT_TRUE(D(0).canOpen());
  EXPECT_FALSE(D(0).hasFood());
  EXPECT_EQ(log.Count("no food to serve"), 1);
}

TEST_F(FoodTableTest, RevivesCountForTheVisitAndTheThirdEmptyBarEndsIt) {
  auto& hud = scene().Create("Hud").AddComponent<OfferHud>();
  gc->gameUI = &hud;
  bool resultLoaded = false;
  // Stands in for the result scene and only notes that it was loaded.
  eng().scenes().Register("GameResultFood", [&](engine::Scene&) { resultLoaded = true; });
  // numRevival counts the revives already used, so 2 means none is left, and initGame must bring
  // it back to 0.
  level->numRevival = 2;
  gc->initGame(level->fullListSong[0], "", false);
  EXPECT_EQ(level->numRevival, 0) << "a visit starts with every revive";
  // Half gives 15 and full gives 30 on a bar with a maximum of 100, so neither is a share of that
  // maximum.
  for (const bool half : {true, false}) {
    SCOPED_TRACE(half);
    gc->ShowGameOver();
    ASSERT_EQ(gc->gameState, State::GAME_OVER);
    gc->Revival(half);
    EXPECT_FLOAT_EQ(bar->currentHealth, half ? 15 : 30) << "fixed values, whatever the maximum";
    EXPECT_FALSE(gc->IsUnDying()) << "no grace time";
    Step(40);
  }
  EXPECT_EQ(hud.offers, 2);
  gc->ShowGameOver();
  EXPECT_EQ(hud.offers, 2) << "no third offer";
  EXPECT_TRUE(gc->lostResultShown);
  // The result scene is not there at once, so the test gives it 240 frames to load.
  Step(240);
  EXPECT_TRUE(resultLoaded);
  EXPECT_TRUE(game::DataTransaction::Instance()->IsWin()) << "the visit is handed over as a win";
}

TEST_F(FoodTableTest, TheBestDiskCountIsStoredOnlyWhenBeaten) {
  using game::ProgressPrefs;
  // The call returns the best count after the update, so 2 after 3 still gives 3 and leaves the
  // stored value alone.
  EXPECT_EQ(game::UpdateBestDiskCount(3), 3);
  EXPECT_EQ(ProgressPrefs::GetHighScore(game::GameMode::Food, "disk"), 3);
  EXPECT_EQ(game::UpdateBestDiskCount(2), 3);
  EXPECT_EQ(ProgressPrefs::GetHighScore(game::GameMode::Food, "disk"), 3);
  EXPECT_EQ(game::UpdateBestDiskCount(5), 5);
  EXPECT_TRUE(prefs_.HasKey("high_score_Food_disk"));
}

TEST_F(FoodTableTest, TheResultButtonsActOnlyOnceTheRevealHasEnded) {
  engine::GameObject& o = scene().Create("ResultPanel");
  auto& controller = o.AddComponent<game::GameResultSceneController>();
  auto& panel = o.AddComponent<game::ZorbGameResultFood>();
  panel.controller = &controller;
  panel.OnClickBtnReplay();
  EXPECT_FALSE(controller.isReplayPress) << "a replay during the reveal is ignored";
  // Set by hand here in place of the reveal's end. The same press that was ignored before now
  // reaches the controller.
  panel.isResultShown = true;
  panel.OnClickBtnReplay();
  EXPECT_TRUE(controller.isReplayPress);
}

TEST_F(FoodTableTest, TheBattleReportWaitsForTheThirdMeal) {
  auto& report = scene().Create("BattleReport").AddComponent<game::BattleReport>();
  report.controller = gc;
  std::vector<std::pair<std::string, bool>> lines;
  report.onReport = [&](const std::string& line, bool ok) { lines.emplace_back(line, ok); };
  gc->introFinished = true;
  // 2400 frames, 40 seconds at 60 frames a second, without a meal: waiting at the table must not
  // be reported as a stalled battle.
  Step(60 * 40);
  EXPECT_TRUE(lines.empty()) << "between songs the table waits as long as it takes";
  for (int meal = 0; meal < game::FoodGameController::kReportedMeals; ++meal) {
    // Checked before each meal, so a report after the first or second one would fail here.
    EXPECT_TRUE(lines.empty()) << meal;
    Won(D(meal), 4);
    gc->OnDiskClick(D(meal));
    Step(40);
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].second);
  // Three meals of 4 on the starting 15 make 27.
  EXPECT_NE(lines[0].first.find("disks eaten 3, health 27 of 100"), std::string::npos) << lines[0].first;
}

}  // namespace
