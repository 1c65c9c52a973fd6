/*
 * Checks how the music controller hands out and skips chart notes, judges the end of a song,
 * counts stars and starts the battle once its audio has loaded. One fixture gives it a player
 * whose time and length are plain numbers, so a test puts the song at a moment and asks the
 * controller directly. The other gives it a real music player, so a load may need frames to pass
 * before it completes or fails. In both, a fake battle records the start and skip requests that
 * reach it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "MusicFixture.h"
#include "battle/music/MusicController.h"
#include "battle/music/video/MusicVideoPlayer.h"
#include "battle/music/video/YoutubeVideoPlayer.h"
#include "engine/video/VideoPlayerComponent.h"
#include "frame/views/LevelController.h"
#include "songdata/chart/LevelData.h"
#include "songdata/maps/MapData.h"

namespace {

using game::BoxBaseData;
using game::MusicController;
using musictest::FakeOwner;

/// A level state with nothing behind it but its fields.
class BareLevel : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

class ScriptedPlayer : public game::MusicPlayer {
 public:
  double GetTime() const override { return time; }
  double GetLength() const override { return length; }
  double time = 0;
  double length = 100;
};

// The id tells apart notes that share a start time. mustHitSection decides the side: true answers
// to side 2 in the queries, false to side 1.
BoxBaseData Note(float start, bool player = true, int id = 0) {
  BoxBaseData n;
  n.start_time = start;
  n.mustHitSection = player;
  n.note_id = id;
  return n;
}

class MusicControllerTest : public musictest::MusicTest {
 protected:
  MusicControllerTest() {
    auto& o = engine::CreateObject("music");
    player = &o.AddComponent<ScriptedPlayer>();
    mc = &o.AddComponent<MusicController>();
    mc->musicPlayer = player;
    chart = &o.AddComponent<game::LevelData>();
    mc->levelData = chart;
    owner = &engine::CreateObject("battle").AddComponent<FakeOwner>();
    mc->gameController = owner;
    Step();
  }
  // numNote has to match boxes, and resetData puts the cursor back at the first note, so progress
  // through an earlier chart does not carry over.
  void SetChart(std::vector<BoxBaseData> notes) {
    chart->boxes = std::move(notes);
    chart->numNote = static_cast<int>(chart->boxes.size());
    mc->resetData();
  }
  /// start_time of what GetNextNote(time) gives; NAN for none.
  float Next(double time) {
    const BoxBaseData* n = mc->GetNextNote(time);
    return n ? n->start_time : std::nanf("");
  }

  ScriptedPlayer* player;
  MusicController* mc;
  game::LevelData* chart;
  FakeOwner* owner;
};

// E = endTime only when 0 < endTime <= clip length; limit = E - 2 dt - 0.1; feeding stops
// once the music passes limit - 1.
TEST_F(MusicControllerTest, EndOfSongTable) {
  struct Check {
    double time;
    bool ended;
    bool feeding;
  };
  // For endTime 60 at 1/60 s a frame the limit is 60 - 0.033 - 0.1 = 59.867, so 59.86 plays on and
  // 59.87 ends. With 1 s frames on a 30 s clip the limit drops to 27.9 and feeding stops at 26.9,
  // which leaves room for a frame that jumps over the end.
  const struct {
    const char* name;
    float endTime;
    double length;
    double dt;
    std::vector<Check> checks;
  } rows[] = {
      {"endTime 60 on a longer clip", 60, 100, 1.0 / 60,
       {{58.86, false, true}, {58.87, false, false}, {59.86, false, false}, {59.87, true, false}}},
      {"no endTime", 0, 30, 1.0 / 60, {{28.86, false, true}, {28.87, false, false}, {29.87, true, false}}},
      {"endTime past the clip ends at the clip", 200, 30, 1.0 / 60,
       {{28.87, false, false}, {29.87, true, false}, {30, true, false}}},
      {"a 1 s frame jumps over the clip end", 0, 30, 1.0, {{26.5, false, true}, {27.5, false, false}, {30, true, false}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SetFrame(r.dt);
    Step(2);  // the second frame lasts dt
    ASSERT_NEAR(engine::GameTime().deltaTime, r.dt, 1e-6);
    mc->currentSong.endTime = r.endTime;
    player->length = r.length;
    // The previous row ended with feeding stopped, so the flag is raised again.
    mc->canGenerateNextNote = true;
    for (const auto& c : r.checks) {
      SCOPED_TRACE(c.time);
      player->time = c.time;
      EXPECT_EQ(mc->CheckEndSong(), c.ended);
      EXPECT_EQ(mc->CanGenerateNextNote(), c.feeding);
    }
  }
}

TEST_F(MusicControllerTest, NoAudioNeverEnds) {
  // Length 0 counts as no audio. Put through the limit formula it would give a value below zero,
  // and a song at time 0 would end at once.
  player->length = 0;
  mc->canGenerateNextNote = true;
  EXPECT_FALSE(mc->CheckEndSong());
  EXPECT_TRUE(mc->CanGenerateNextNote());
}

// The time bound is inclusive: a note at 0.5 is withheld at 0.49 and given at 0.5. Two notes with
// the same start take two calls, in chart order.
TEST_F(MusicControllerTest, CursorHandsOutOneNotePerCallInTimeOrder) {
  SetChart({Note(0.5f, true, 0), Note(0.5f, false, 1), Note(1.0f)});
  EXPECT_TRUE(std::isnan(Next(0.49)));
  const BoxBaseData* a = mc->GetNextNote(0.5);
  const BoxBaseData* b = mc->GetNextNote(0.5);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->note_id, 0);
  EXPECT_EQ(b->note_id, 1);
  EXPECT_TRUE(a->isGenerate && b->isGenerate);
  EXPECT_TRUE(std::isnan(Next(0.99)));

  mc->SkipNoteToTime(0.2);  // before the cursor: nothing changes
  EXPECT_EQ(mc->currentNoteIndex, 2);
  EXPECT_FALSE(chart->boxes[2].isGenerate);
  // The skip is inclusive too, and it marks the passed note as generated just as handing it out
  // does.
  mc->SkipNoteToTime(1.0);
  EXPECT_EQ(mc->currentNoteIndex, 3);
  EXPECT_TRUE(chart->boxes[2].isGenerate);
  EXPECT_TRUE(std::isnan(Next(100)));

  // The reset has to undo both halves of the progress: the cursor and the marks on the notes.
  mc->resetData();
  EXPECT_EQ(mc->currentNoteIndex, 0);
  for (const auto& n : chart->boxes) EXPECT_FALSE(n.isGenerate);
  EXPECT_FLOAT_EQ(Next(0.5), 0.5f);
}

TEST_F(MusicControllerTest, NegativeAndNonFiniteStartsAreHandedOutAtOnce) {
  SetChart({Note(std::numeric_limits<float>::quiet_NaN()), Note(-std::numeric_limits<float>::infinity()),
            Note(-2.f), Note(0.f), Note(3.f)});
  // The loop ends because a handed-out note moves the cursor on: at time 0 it takes NaN, minus
  // infinity, -2 and 0, then stops at 3.
  int handed = 0;
  while (mc->GetNextNote(0.0)) ++handed;
  EXPECT_EQ(handed, 4);
  mc->resetData();
  // -2 lies after -5, so the cursor stops there. NaN is passed although it compares false with any
  // number, so a plain "start <= time" test would get stuck on it.
  mc->SkipNoteToTime(-5);
  EXPECT_EQ(mc->currentNoteIndex, 2) << "only the non-finite starts count as passed";
}

TEST_F(MusicControllerTest, EmptyChartGivesNothingAndStillEnds) {
  SetChart({});
  EXPECT_EQ(mc->GetNextNote(1e9), nullptr);
  mc->SkipNoteToTime(1e9);
  EXPECT_EQ(mc->GetNoteByTime(0, 0), nullptr);
  // With no notes in the chart, the end rests on the player's time and length alone.
  player->length = 10;
  player->time = 10;
  EXPECT_TRUE(mc->CheckEndSong());
}

TEST_F(MusicControllerTest, NotesBySideAndTheNextSwap) {
  SetChart({Note(1, false), Note(2, true), Note(3, true), Note(4, false)});
  // A swap first finds the next note of the given side, then the first later note of the other
  // side. From the player at 0 that is the note at 2, then the one at 4; the opponent note at 1 is
  // not taken, because it comes before the player's.
  const struct {
    const char* name;
    bool swap;
    double time;
    int side;
    float expected;  // NAN: none
  } rows[] = {
      {"any side", false, 0, 0, 1},
      {"opponent", false, 0, 1, 1},
      {"player", false, 0, 2, 2},
      {"unknown side", false, 0, 3, NAN},
      {"strictly after", false, 1, 1, 4},
      {"past the last", false, 4, 0, NAN},
      {"swap from the player", true, 0, 2, 4},
      {"swap from the opponent", true, 0, 1, 2},
      {"swap from any", true, 2, 0, 4},
      {"swap with nothing after", true, 3.5, 0, NAN},
      {"swap of an unknown side", true, 0, 7, NAN},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const BoxBaseData* n = r.swap ? mc->GetNextNoteSwap(r.time, r.side) : mc->GetNoteByTime(r.time, r.side);
    if (std::isnan(r.expected)) {
      EXPECT_EQ(n, nullptr);
    } else {
      ASSERT_NE(n, nullptr);
      EXPECT_FLOAT_EQ(n->start_time, r.expected);
    }
  }
}

TEST_F(MusicControllerTest, StarsBySongProgressCountingOneExtraSecond) {
  EXPECT_EQ(mc->GetGameStarByNotePass(), 0) << "before the audio loads";
  // With a total of 100 s one second is one percent: music time 30 counts as 31 and earns the
  // first star, while 29 counts as 30 and earns none.
  mc->totalTimePlay = 100;
  const struct {
    double percent;
    int stars;
  } rows[] = {{0, 0}, {30, 0}, {31, 1}, {60, 1}, {61, 2}, {99, 2}, {99.5, 3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.percent);
    player->time = r.percent - 1;  // progress counts the music time + 1 s
    EXPECT_EQ(mc->GetGameStarByNotePass(), r.stars);
  }
}

TEST_F(MusicControllerTest, LoadedAudioStartsTheGameAfterTheSongsOwnStart) {
  // A start time of 0 asks for no skip at all; 12.5 asks the battle for one skip to that time.
  const struct {
    float startTime;
    std::vector<float> skips;
  } rows[] = {{0, {}}, {12.5f, {12.5f}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.startTime);
    // Both rows use the same battle, so without clearing, the second would also see the first
    // row's start.
    owner->starts.clear();
    owner->skips.clear();
    mc->currentSong.startTime = r.startTime;
    // Non-zero values show that the load itself sets the beat counters back to 0.
    mc->musicBeatIndex = mc->levelBeatIndex = 7;
    player->length = 42;
    mc->OnSongAudioLoaded();
    EXPECT_TRUE(mc->CanStartGame());
    EXPECT_TRUE(mc->CanGenerateNextNote());
    EXPECT_FLOAT_EQ(mc->GetTotalTimePlay(), 42);
    EXPECT_EQ(owner->skips, r.skips);
    EXPECT_EQ(owner->starts, std::vector<int>{1});
    EXPECT_EQ(mc->musicBeatIndex, 0);
    EXPECT_EQ(mc->levelBeatIndex, 0);
  }
}

// The controller loads through a real player: the map's clips, a chosen clip, a failure.
class MusicControllerLoadTest : public musictest::MusicTest {
 protected:
  MusicControllerLoadTest() {
    auto& o = engine::CreateObject("music");
    player = &o.AddComponent<game::MusicPlayer>();
    // Both folders are the same empty one, so a load that falls back to files finds none.
    player->dataFolder = folder.path();
    player->packagedFolder = folder.path();
    mc = &o.AddComponent<MusicController>();
    mc->musicPlayer = player;
    owner = &engine::CreateObject("battle").AddComponent<FakeOwner>();
    mc->gameController = owner;
    Step();
  }
  musictest::ScratchFolder folder;
  game::MusicPlayer* player;
  MusicController* mc;
  FakeOwner* owner;
};

TEST_F(MusicControllerLoadTest, MapClipsOrAChosenClipStartTheGameOnce) {
  owner->clips = {musictest::MakeClip(2), musictest::MakeClip(2)};
  auto song = musictest::MakeSong("duet", true);
  mc->LoadMusic(song);
  Step(5);
  EXPECT_EQ(owner->starts, std::vector<int>{1});
  EXPECT_EQ(player->instSource->source.clip(), owner->clips.musicInst);
  EXPECT_NEAR(mc->GetTotalTimePlay(), 2, 1e-6);

  const auto mine = musictest::MakeClip(3, "mine");
  auto& level = engine::CreateObject("level").AddComponent<BareLevel>();
  // ins is static and outlives this test, so it is cleared straight after the load; left set,
  // later tests would see this level.
  game::LevelController::ins = &level;
  level.customAudioClip = mine;
  mc->LoadMusic(song);  // subscribes again: still one start per load
  game::LevelController::ins = nullptr;
  // No frame has run since the load: a chosen clip completes inside LoadMusic. A subscription left
  // over from the first load would add a third start here.
  EXPECT_EQ(owner->starts, (std::vector<int>{1, 1}));
  EXPECT_EQ(player->instSource->source.clip(), mine);
  EXPECT_FALSE(song->hasVocal);
}

TEST_F(MusicControllerLoadTest, FailureOnlyLogsAndDisposeUnsubscribes) {
  musictest::LogLines log;
  mc->LoadMusic(musictest::MakeSong("missing", false));
  Step(3);
  EXPECT_TRUE(owner->starts.empty());
  EXPECT_FALSE(mc->CanStartGame());
  EXPECT_EQ(log.Count("SongAudioLoadError"), 1);

  owner->clips = {musictest::MakeClip(1), nullptr};
  mc->LoadMusic(musictest::MakeSong("solo", false));
  // Dispose falls between the load and its completion, which needs a later step; the frames that
  // follow give that completion its chance to arrive.
  mc->Dispose();
  Step(5);
  EXPECT_TRUE(owner->starts.empty()) << "no completion reaches a disposed controller";
  EXPECT_EQ(player->instSource->source.clip(), owner->clips.musicInst) << "map clips stay";
}

// A map that plays a video brings the music player: the video's own streaming player, else
// a clip player made on the controller's object that drives the map's clip; a player already
// set stays.
TEST_F(MusicControllerLoadTest, MapWithAVideoProvidesThePlayer) {
  auto& map = engine::CreateObject("map").AddComponent<game::MapData>();
  owner->map = &map;
  auto& video = engine::CreateObject("video");
  map.videoPlayer = &video;
  auto& clip = video.AddComponent<engine::VideoPlayerComponent>();
  auto& videoPlayer = video.AddComponent<game::YoutubeVideoPlayer>();
  // The rows share one video object, so their order matters: the second destroys the streaming
  // player for good, and the third can do without it because a preset player wins.
  const struct {
    const char* name;
    bool presetPlayer;
    bool videoHasPlayer;
  } rows[] = {{"the video's player", false, true}, {"one made here", false, false}, {"already set", true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    mc->musicPlayer = r.presetPlayer ? player : nullptr;
    if (!r.videoHasPlayer) engine::Destroy(&videoPlayer);
    Step();
    mc->Init(*musictest::MakeSong("clip", false), owner);
    ASSERT_TRUE(mc->musicPlayer);
    if (r.presetPlayer) {
      EXPECT_EQ(mc->musicPlayer.get(), player);
    } else if (r.videoHasPlayer) {
      EXPECT_EQ(mc->musicPlayer.get(), &videoPlayer);
    } else {
      // The new player sits on the controller's object while the clip it drives stays on the
      // video's object, so both links are checked.
      EXPECT_EQ(&mc->musicPlayer->gameObject(), &mc->gameObject());
      auto* withClip = dynamic_cast<game::MusicVideoPlayer*>(mc->musicPlayer.get());
      ASSERT_NE(withClip, nullptr);
      EXPECT_EQ(withClip->videoPlayer.get(), &clip);
    }
  }
}

TEST_F(MusicControllerLoadTest, MapWithoutAVideoGetsAPlainPlayerHere) {
  auto& map = engine::CreateObject("map").AddComponent<game::MapData>();
  owner->map = &map;
  // The fixture's player lives on the controller's object as well; were it kept, the object check
  // below could not tell it from a newly made one.
  engine::Destroy(player);
  Step();
  mc->musicPlayer = nullptr;
  mc->Init(*musictest::MakeSong("clip", false), owner);
  ASSERT_TRUE(mc->musicPlayer);
  EXPECT_EQ(&mc->musicPlayer->gameObject(), &mc->gameObject());
  EXPECT_EQ(dynamic_cast<game::MusicVideoPlayer*>(mc->musicPlayer.get()), nullptr);
  EXPECT_EQ(dynamic_cast<game::YoutubeVideoPlayer*>(mc->musicPlayer.get()), nullptr);
}

}  // namespace
