/*
 * Checks how chart entries become placed notes: which are skipped or dropped, and which lane,
 * side, visibility, length, depth, template and partner the rest get. Tests load a chart with
 * SetChart, run the feed once through FeedAll with its clock far past the last entry, and read the
 * chain of placed notes in the order they were made. An entry skipped by thinning still counts in
 * numNoteGenerated, while a dropped one does not. Table tests share one controller, so each row
 * calls ResetGameData(true) and Step() before it sets up its own state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FeedFixture.h"
#include "frame/views/characters/ChartEvents.h"

namespace {

using feedtest::Note;
using game::BoxBase;
using game::GameConfig;

class NoteFeedTest : public feedtest::FeedTest {
 protected:
  /// A map whose mapping gives tag "bomb" the note templates as its special note.
  game::MapData& MapWithSpecialBomb(bool shortOnly = false) {
    auto& map = scene().Create("Map").AddComponent<game::MapData>();
    auto mapping = std::make_shared<game::NoteMappingData>();
    game::NoteMappingPrefab prefab;
    // This id makes the entry match by tag in any lane: the special-gap rows below use ids 0, 2
    // and 3 with the one entry.
    prefab.id = game::NoteMappingData::ID_FOR_ALL_NOTE;
    prefab.tag = "bomb";
    prefab.prefab = "Notes/Short";
    prefab.prefabLong = "Notes/Long";
    prefab.isShortNoteOnly = shortOnly;
    mapping->listNotePrefab.push_back(prefab);
    map.noteMappingData = mapping;
    // Only the controller's pointer moves to the new map; maps made by earlier calls stay in the
    // scene.
    gc->mapData = &map;
    return map;
  }
};

// Player notes are thinned by the difficulty's rules; each skipped note is counted.
TEST_F(NoteFeedTest, ThinningTable) {
  struct Row {
    const char* name;
    std::vector<game::BoxBaseData> chart;
    // Measured from the end of the last placed player note, so a negative value allows overlap.
    // With -1, a note from 1.0 to 4.0 drops a start at 2.5 (1.5 s inside) but keeps one at 3.5
    // (0.5 s inside); -100 in effect turns the rule off so that a row can test the lane rules
    // alone.
    float minGap;         // minTimeBetweenTwoNote
    // Measured from the last special note that was placed, not from a skipped one: with 0.5, the
    // start at 1.3 is skipped after 1.0, and 1.6 passes because it is 0.6 after 1.0, though only
    // 0.3 after 1.3.
    float minSpecialGap;  // minTimeBetweenTwoSpecialNote
    bool specialMap;
    std::vector<float> placedStarts;
  };
  // The lane rule compares ends: after a note from 1.0 to 3.0, one from 1.5 to 2.0 is skipped,
  // while one from 1.5 to 3.5 is placed.
  const std::vector<Row> rows = {
      {"same lane 0.005 s apart", {Note(1.0f, 0), Note(1.005f, 0)}, -1, 0, false, {1.0f}},
      {"same lane 0.02 s apart", {Note(1.0f, 0), Note(1.02f, 0)}, -1, 0, false, {1.0f, 1.02f}},
      {"ends inside the lane's previous note", {Note(1.0f, 0, true, 2.0f), Note(1.5f, 0, true, 0.5f)}, -100, 0, false,
       {1.0f}},
      {"ends after the lane's previous note", {Note(1.0f, 0, true, 2.0f), Note(1.5f, 0, true, 2.0f)}, -100, 0, false,
       {1.0f, 1.5f}},
      {"chord with a 0.2 s gap keeps the first", {Note(1.0f, 0), Note(1.0f, 2), Note(1.0f, 3)}, 0.2f, 0, false, {1.0f}},
      {"chord with -1 keeps all", {Note(1.0f, 0), Note(1.0f, 2), Note(1.0f, 3)}, -1, 0, false, {1.0f, 1.0f, 1.0f}},
      {"-1 drops a start more than a second inside", {Note(1.0f, 0, true, 3.0f), Note(2.5f, 1), Note(3.5f, 2)}, -1, 0,
       false, {1.0f, 3.5f}},
      {"special with the lane's last start", {Note(1.0f, 1), Note(1.0f, 1, true, 0, "bomb")}, -1, 0, true, {1.0f}},
      {"special inside its gap", {Note(1.0f, 0, true, 0, "bomb"), Note(1.3f, 2, true, 0, "bomb"),
                                  Note(1.6f, 3, true, 0, "bomb")},
       -1, 0.5f, true, {1.0f, 1.6f}},
      {"opponent notes are never thinned", {Note(1.0f, 0, false), Note(1.0f, 0, false)}, 0.2f, 0, false, {1.0f, 1.0f}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    gc->ResetGameData(true);
    Step();
    // Without this, a row after a special one would keep the "bomb" mapping.
    gc->mapData = nullptr;
    if (r.specialMap) MapWithSpecialBomb();
    gc->minTimeBetweenTwoNote = r.minGap;
    gc->minTimeBetweenTwoSpecialNote = r.minSpecialGap;
    SetChart(r.chart);
    FeedAll();
    std::vector<float> starts;
    for (BoxBase* n : Placed()) starts.push_back(n->noteStartTime);
    // Exact comparison works because noteStartTime keeps the chart's float unchanged.
    EXPECT_EQ(starts, r.placedStarts);
    EXPECT_EQ(gc->numNoteGenerated, static_cast<int>(r.chart.size())) << "skipped notes count too";
  }
}

// Side = mustHitSection XOR the level state's isSwapCharacter XOR the song's isDataSwap.
TEST_F(NoteFeedTest, SideTable) {
  // The three low bits of the counter give all eight combinations. For example, bits = 3 is a
  // player note with swap on and no data swap: (true != true) != false is false, so the note goes
  // to the opponent.
  for (int bits = 0; bits < 8; ++bits) {
    const bool mustHit = bits & 1, swap = bits & 2, dataSwap = bits & 4;
    SCOPED_TRACE(::testing::Message() << "mustHit " << mustHit << " swap " << swap << " dataSwap " << dataSwap);
    gc->ResetGameData(true);
    Step();
    Level().isSwapCharacter = swap;
    gc->isDataSwap = dataSwap;
    // Id 6 lies past the four lanes, so the row also checks that a high id wraps to a lane without
    // changing the side.
    SetChart({Note(1.0f, 6, mustHit)});
    FeedAll();
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(!placed[0]->isOpponent, (mustHit != swap) != dataSwap);
    EXPECT_EQ(placed[0]->lane, 2) << "lane = id mod 4";
  }
}

// An opponent note shows only when the player has a pause: more than "MINTSOAMN" after the
// end of the last player note, with the setting on, outside the tutorial (unless allowed)
// and on maps that show them; always in the two-player mode.
TEST_F(NoteFeedTest, OpponentVisibilityTable) {
  // The last row has the setting off, a map that hides opponent notes and too short a pause, so it
  // shows that the two-player mode overrides all three.
  struct Row {
    const char* name;
    float gap;  // after the player note's end
    bool setting = true;
    const char* song = "duet";
    int tutorialSwitch = 1;
    bool mapShows = true;
    bool twoPlayer = false;
    bool shown;
  };
  const Row rows[] = {
      {"0.4 s after", 0.4f, true, "duet", 1, true, false, false},
      {"0.6 s after", 0.6f, true, "duet", 1, true, false, true},
      {"setting off", 0.6f, false, "duet", 1, true, false, false},
      {"tutorial, switch 0", 0.6f, true, "tutorial", 0, true, false, false},
      {"tutorial, switch 1", 0.6f, true, "tutorial", 1, true, false, true},
      {"map hides them", 0.6f, true, "duet", 1, false, false, false},
      {"two players, right after", 0.1f, false, "duet", 1, false, true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    gc->ResetGameData(true);
    Step();
    game::SettingOptions::setIsDisplayOpNote(r.setting);
    gc->songID = r.song;
    GameConfig::showOpponentNotesInTutorial = r.tutorialSwitch;
    auto& map = scene().Create("Map").AddComponent<game::MapData>();
    map.isShowOpNote = r.mapShows;
    gc->mapData = &map;
    gc->isTwoJamberMode_ = r.twoPlayer;
    // The player note ends at 1.0 + 0.5 = 1.5, so the opponent note starts exactly gap seconds
    // after that end; the rows with 0.4 and 0.6 lie on either side of the threshold.
    SetChart({Note(1.0f, 0, true, 0.5f), Note(1.5f + r.gap, 1, false)});
    FeedAll();
    const auto placed = Placed();
    // A hidden opponent note is still made and linked into the chain; only isShowNote differs.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(placed[0]->isShowNote);
    EXPECT_EQ(placed[1]->isShowNote, r.shown);
    gc->isTwoJamberMode_ = false;
  }
}

TEST_F(NoteFeedTest, LaterLongNoteCutsTheEarlierOneOfItsLane) {
  // The first note would run to 3.0 but is cut at 2.0, leaving 1 s of length. The second passes
  // thinning because it starts exactly 1 s inside the first, the most that the fixture's gap of -1
  // allows, and ends later, at 4.0.
  SetChart({Note(1.0f, 0, true, 2.0f), Note(2.0f, 0, true, 2.0f)});
  FeedAll();
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_TRUE(placed[0]->IsLongNote());
  EXPECT_NEAR(placed[0]->sizeY, 1.0f * gc->boxSpeed, 1e-4) << "ends where the second starts";
  EXPECT_NEAR(placed[1]->sizeY, 2.0f * gc->boxSpeed, 1e-4);
}

TEST_F(NoteFeedTest, QuotedTagIsUsedWithoutQuotesAndShortOnlyMappingGivesHalfSize) {
  MapWithSpecialBomb(true);
  // The quotes are part of the tag strings here, as the pool lookups below show: the pool is filed
  // under the bare tag.
  SetChart({Note(1.0f, 0, true, 0, "\"bomb\""), Note(2.0f, 1, true, 0, "\"ghost\"")});
  FeedAll();
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0]->noteTag, "bomb");
  EXPECT_NEAR(placed[0]->sizeY, 0.5f, 1e-6) << "short-only entry";
  EXPECT_EQ(gc->specialBoxPoolHash.count("bomb"), 1u);
  EXPECT_EQ(gc->specialBoxPoolHash.count("\"bomb\""), 0u);
  EXPECT_EQ(placed[1]->noteTag, "ghost") << "a tag without a template still takes a note";
  EXPECT_TRUE(gc->boxSquarePool.IsInUse(placed[1]->gameObject())) << "falls back to the normal note";
}

TEST_F(NoteFeedTest, LastBoxOnlyWhenNothingWasDropped) {
  // SetChart sets numNote to 3 in both rows. In the first, two placed and one skipped note bring
  // the count to 3; in the second, the entry with id -1 is not counted, so the count stops at 2
  // and no note is flagged.
  const struct {
    const char* name;
    std::vector<game::BoxBaseData> chart;
    bool lastFlagged;
  } rows[] = {
      {"all placed or skipped", {Note(1, 0), Note(1.005f, 0), Note(2, 1)}, true},
      {"an event entry dropped", {Note(1, 0), Note(1.5f, -1), Note(2, 1)}, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    gc->ResetGameData(true);
    Step();
    SetChart(r.chart);
    FeedAll();
    const auto placed = Placed();
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ(placed.back()->isLastBox, r.lastFlagged);
    for (std::size_t i = 0; i + 1 < placed.size(); ++i) EXPECT_FALSE(placed[i]->isLastBox);
  }
}

TEST_F(NoteFeedTest, FirstNoteTakesTheAnchorsDepthLaterNotesZeroOrBehindAVideo) {
  for (bool video : {false, true}) {
    SCOPED_TRACE(video ? "video map" : "plain map");
    gc->ResetGameData(true);
    Step();
    auto& map = scene().Create("Map").AddComponent<game::MapData>();
    // A bare object is enough: the depth depends on the map having a video player set, not on
    // anything playing.
    if (video) map.videoPlayer = &scene().Create("Video");
    gc->mapData = &map;
    SetChart({Note(1, 2), Note(2, 3), Note(3, 0)});
    FeedAll();
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 3u);
    const engine::Vec3 first = placed[0]->transform().localPosition();
    // Lane anchors stand at x = -1.5 + lane, so lane 2 gives 0.5 and lane 3 gives 1.5.
    EXPECT_FLOAT_EQ(first.x, 0.5f);
    EXPECT_FLOAT_EQ(first.z, feedtest::kAnchorZ);
    EXPECT_FLOAT_EQ(placed[1]->transform().localPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(placed[1]->transform().localPosition().z, video ? -2.f : 0.f);
    EXPECT_FLOAT_EQ(placed[2]->transform().localPosition().z, video ? -2.f : 0.f);
  }
}

TEST_F(NoteFeedTest, TestGroupsBringTwoExtraNotesPairedByLane) {
  gc->isTestGroupNote = true;
  SetChart({Note(1, 0), Note(2, 1)});
  FeedAll();
  const auto placed = Placed();
  // Each chart note brings two more, so indices 0 to 2 are the first group and 3 to 5 the second.
  ASSERT_EQ(placed.size(), 6u);
  EXPECT_EQ(gc->numNoteGenerated, 2) << "extra notes are not chart notes";
  // Group of lane 0: lanes 0, 1, 2; 0 and 1 pair, 2 has no partner in the group.
  EXPECT_EQ(placed[0]->relationshipBox.get(), placed[1]);
  EXPECT_EQ(placed[1]->relationshipBox.get(), placed[0]);
  EXPECT_FALSE(placed[2]->relationshipBox);
  EXPECT_FLOAT_EQ(placed[1]->transform().localPosition().y, placed[0]->transform().localPosition().y);
  // Group of lane 1: lanes 1, 2, 3; 2 and 3 pair.
  EXPECT_EQ(placed[4]->relationshipBox.get(), placed[5]);
  // Lane 1 pairs with lane 0, which this group does not contain.
  EXPECT_FALSE(placed[3]->relationshipBox);
}

// Mapping type -1, negative ids and non-finite times drop notes (the last with a log line);
// a speed of 0 falls back to "DBSPEED".
TEST_F(NoteFeedTest, BadNotesAndSpeedsAreDroppedOrReplaced) {
  auto& map = scene().Create("Map").AddComponent<game::MapData>();
  auto mapping = std::make_shared<game::NoteMappingData>();
  game::NoteMappingItem drop;
  drop.id = 3;
  drop.mappingId = -1;
  mapping->list.push_back(drop);
  map.noteMappingData = mapping;
  gc->mapData = &map;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each of the first four entries fails for its own reason: a NaN start, an id mapped to -1, a
  // negative id and an infinite length. NaN needs a check of its own, since ordering comparisons
  // with it are false.
  SetChart({Note(nan, 0), Note(1, 3), Note(2, -4), Note(3, 1, true, INFINITY), Note(4, 2)});
  FeedAll();
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_FLOAT_EQ(placed[0]->noteStartTime, 4);
  EXPECT_EQ(gc->numNoteGenerated, 1);

  gc->ChangeSpeed(0);
  EXPECT_FLOAT_EQ(gc->boxSpeed, GameConfig::defaultNoteSpeed);
  gc->ChangeSpeed(-3);
  EXPECT_FLOAT_EQ(gc->boxSpeed, GameConfig::defaultNoteSpeed);
  // The travel time has to follow the speed that was really taken; dividing by the requested 0
  // would give no finite time.
  EXPECT_NEAR(gc->timeMoving, gc->distanceMoving / GameConfig::defaultNoteSpeed, 1e-6);
  EXPECT_FALSE(gc->changeGameSpeed(1)) << "already 1";
  EXPECT_FALSE(gc->changeGameSpeed(0));
}

// The chart event dispatcher sees every note with its (mapped) id, tag and side, and takes
// the ones its items mark; those are dropped without being counted.
TEST_F(NoteFeedTest, ChartEventThatTakesTheNoteDropsIt) {
  auto& events = scene().Create("Events").AddComponent<game::Zorb::EventHandler>();
  game::Zorb::NoteEventItem take;
  take.eventType = game::NoteEventType::GENERATE_NOTE;
  take.noteID = 2;
  take.noteTag = "mark";
  take.mustHitSection = true;
  // The item matches on id, tag and side together, and this flag is what makes the feed drop the
  // note.
  take.ignoreGenerateNote = true;
  int seen = 0;
  take.onTrigger.push_back([&] { ++seen; });
  events.noteEvents.push_back(take);
  // The first entry matches fully, its quotes removed before the comparison. The second differs
  // only in side and the third only in id, so both are placed and the trigger runs once.
  SetChart({Note(1, 2, true, 0, "\"mark\""), Note(2, 2, false, 0, "mark"), Note(3, 1, true, 0, "mark")});
  FeedAll();
  EXPECT_EQ(seen, 1);
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_FLOAT_EQ(placed[0]->noteStartTime, 2);
  EXPECT_FLOAT_EQ(placed[1]->noteStartTime, 3);
  EXPECT_EQ(gc->numNoteGenerated, 2);
  // The static pointer would otherwise outlive this scene and reach the next test's feed.
  game::Zorb::EventHandler::ins = nullptr;
}

}  // namespace
