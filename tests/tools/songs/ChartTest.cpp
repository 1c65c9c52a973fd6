// Charts and events made from a composed score: call and response decides the side of each
// bar, lanes follow the melody, dense passages keep the lane gap, long notes are the held
// ones, and both chart formats and the events file read back as the game's loaders read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "content/Charts.h"
#include "content/Events.h"
#include "content/Generator.h"

namespace songs {
namespace {

using nlohmann::json;

// Twelve bars in all: intro 0-1, verse 2-5, chorus 6-9, ending 10-11. The second tempo starts at
// bar 6, exactly on the chorus, and several tests below rely on that. Each rhythm string has
// sixteen characters, one for each step of a bar.
const char* kFixture = R"({
  "id": "fixture", "title": "Fixture", "style": "rock", "hero": "h", "opponent": "o", "seed": 5,
  "key": "E", "mode": "minor", "tempo": [{"bar": 0, "bpm": 150}, {"bar": 6, "bpm": 190}],
  "sections": [
    {"name": "intro", "bars": 2, "chords": "Em C"},
    {"name": "verse", "bars": 4, "chords": "Em C G D", "sing": "trade", "phrase": 1, "first": "opponent",
     "rhythm": ["xxxxxxxxx-------"]},
    {"name": "chorus", "bars": 4, "chords": "G D", "sing": "trade", "phrase": 2, "first": "hero",
     "rhythm": ["x.x.x.x.xxxx....", "x-------x---x..."]},
    {"name": "ending", "bars": 2, "chords": "Em Em", "drums": "ending"}
  ]})";

// The map keys match the hero and opponent ids in the fixture score. The two ranges are equally
// wide and overlap from 60 to 69.
Cast FixtureCast() {
  SingerVoice h, o;
  h.id = "h";
  h.name = "Hero";
  h.low = 52;
  h.high = 69;
  o.id = "o";
  o.name = "Rival";
  o.low = 60;
  o.high = 77;
  return {{"h", h}, {"o", o}};
}

PreparedSong Fixture(unsigned seed = 5) {
  std::string err;
  auto score = ParseScore(kFixture, "fixture", err);
  EXPECT_TRUE(score) << err;
  // The seed is replaced after parsing but before Prepare, which composes from it. The default of
  // 5 equals the value in the fixture text, so a plain call leaves the score as written.
  score->seed = seed;
  auto song = Prepare(*score, FixtureCast(), err);
  EXPECT_TRUE(song) << err;
  return std::move(*song);
}

TEST(Composer, IsDeterministicAndFollowsTheSeed) {
  auto a = Fixture(), b = Fixture(), c = Fixture(6);
  auto pitches = [](const PreparedSong& s) {
    std::vector<int> p;
    for (const auto& n : s.arrangement.melody) p.push_back(n.note.pitch);
    return p;
  };
  EXPECT_EQ(pitches(a), pitches(b));
  EXPECT_EQ(a.arrangement.drums.size(), b.arrangement.drums.size());
  EXPECT_NE(pitches(a), pitches(c));
}

TEST(Charts, SidesFollowCallAndResponse) {
  auto s = Fixture();
  // The verse trades every bar starting with the opponent, giving O H O H for bars 2-5. The chorus
  // trades every two bars starting with the hero, giving H H O O for bars 6-9. Intro and ending
  // have no singer.
  const std::vector<Singer> expected{Singer::None, Singer::None, Singer::Opponent, Singer::Hero, Singer::Opponent,
                                     Singer::Hero, Singer::Hero, Singer::Hero, Singer::Opponent, Singer::Opponent,
                                     Singer::None, Singer::None};
  ASSERT_EQ(s.arrangement.bars.size(), expected.size());
  for (size_t b = 0; b < expected.size(); ++b) EXPECT_EQ(s.arrangement.bars[b].singer, expected[b]) << "bar " << b;
  Chart hard = MakeChart(s.score, s.arrangement, s.tempo, Difficulty::Hard);
  for (size_t b = 0; b < hard.sections.size(); ++b) {
    // mustHit is compared only where somebody sings; for the silent bars its value is left open.
    if (expected[b] != Singer::None) {
      EXPECT_EQ(hard.sections[b].mustHit, expected[b] == Singer::Hero) << "bar " << b;
    }
    for (const auto& n : hard.sections[b].notes) {
      // A note belongs to the section of the bar it starts in. The lower bound allows 0.1 ms for
      // rounding, while the upper one is strict, so a note on the next bar line may not appear
      // here.
      EXPECT_GE(n.timeMs, s.tempo.BarStart(static_cast<int>(b)) * 1000 - 0.1);
      EXPECT_LT(n.timeMs, s.tempo.BarStart(static_cast<int>(b) + 1) * 1000);
    }
  }
  // Steps count from the start of the song, sixteen to a bar, so dividing by 16 gives the bar:
  // step 37 lies in bar 2.
  for (const auto& n : s.arrangement.melody) EXPECT_EQ(n.singer, s.arrangement.bars[static_cast<int>(n.note.step) / 16].singer);
}

TEST(Charts, DensePassagesKeepEveryNoteAndTheLaneGap) {
  auto s = Fixture();
  Chart hard = MakeChart(s.score, s.arrangement, s.tempo, Difficulty::Hard);
  EXPECT_EQ(hard.NoteCount(), s.arrangement.melody.size());  // sixteenths at 150 bpm are 100 ms apart
  // The end of the last note in each lane, set far in the past so that the first note of a lane
  // passes. The length is added below, so the gap is measured from the tail of a long note and not
  // from its head.
  std::array<double, 4> end{-1e9, -1e9, -1e9, -1e9};
  for (const auto& sec : hard.sections)
    for (const auto& n : sec.notes) {
      EXPECT_GE(n.timeMs - end[n.lane], kMinLaneGapMs) << n.timeMs;
      end[n.lane] = n.timeMs + n.lengthMs;
    }
}

TEST(Charts, LongNotesAreTheNotesHeldLongerThanABeat) {
  auto s = Fixture();
  Chart hard = MakeChart(s.score, s.arrangement, s.tempo, Difficulty::Hard);
  // Walks the melody in parallel with the chart notes. This works only because the hard chart
  // keeps every melody note in the same order; a dropped note would shift all later pairs.
  size_t i = 0;
  for (const auto& sec : hard.sections)
    for (const auto& n : sec.notes) {
      const auto& m = s.arrangement.melody[i++];
      // The length is the difference of two absolute times, so a tempo change inside a note is
      // accounted for.
      double ms = (s.tempo.Seconds(m.note.step + m.note.len) - s.tempo.Seconds(m.note.step)) * 1000;
      // Four steps are one beat, and a note of exactly four steps is still a tap. At 150 bpm, five
      // steps become a hold of 500 ms.
      if (m.note.len > 4) {
        EXPECT_NEAR(n.lengthMs, ms, 0.1) << n.timeMs;
      } else {
        EXPECT_EQ(n.lengthMs, 0.0) << n.timeMs;
      }
      EXPECT_NEAR(n.timeMs, s.tempo.Seconds(m.note.step) * 1000, 0.1);
    }
}

TEST(Charts, LanesFollowTheMelodyContourInEverySong) {
  std::vector<std::string> errors;
  std::string err;
  auto cast = LoadCast(std::string(GAME_SONG_SCORES_DIR) + "/singers.json", err);
  ASSERT_TRUE(cast) << err;
  for (const Score& score : LoadScores(GAME_SONG_SCORES_DIR, errors)) {
    auto s = Prepare(score, *cast, err);
    ASSERT_TRUE(s) << err;
    Chart hard = MakeChart(s->score, s->arrangement, s->tempo, Difficulty::Hard);
    int moves = 0, agree = 0;
    const ChartNote* prev = nullptr;
    for (const auto& sec : hard.sections)
      for (const auto& n : sec.notes) {
        // Only neighbouring notes less than a second apart and of different pitch count as a move;
        // after a longer rest or on a repeated pitch the lane is free.
        if (prev && n.timeMs - prev->timeMs < 1000 && n.midi != prev->midi) {
          ++moves;
          bool up = n.midi > prev->midi;
          // At the outer lanes there is nowhere further to go, so a rise from lane 3 to lane 3 or
          // a fall from 0 to 0 agrees. A rise that stays in lane 2 does not.
          agree += up ? (n.lane > prev->lane || (n.lane == 3 && prev->lane == 3)) : (n.lane < prev->lane || (n.lane == 0 && prev->lane == 0));
        }
        prev = &n;
      }
    // Enough moves make the ratio below meaningful, and they also rule out a division by zero.
    ASSERT_GT(moves, 20) << score.id;
    EXPECT_GT(static_cast<double>(agree) / moves, 0.85) << score.id;
  }
}

TEST(Charts, SectionFormatReadsBackAsTheChartLoaderReadsIt) {
  auto s = Fixture();
  Chart normal = MakeChart(s.score, s.arrangement, s.tempo, Difficulty::Normal);
  json root = json::parse(SectionFormatJson(normal, s.score));
  const json& song = root.at("song");
  EXPECT_EQ(song["song"], "Fixture");
  EXPECT_EQ(song["bpm"], 150);
  EXPECT_EQ(song["player1"], "h");
  EXPECT_EQ(song["player2"], "o");
  // Silent bars get a section too: the count is that of all bars, not of those with notes.
  ASSERT_EQ(song["notes"].size(), 12u);
  size_t count = 0;
  for (size_t b = 0; b < song["notes"].size(); ++b) {
    const json& sec = song["notes"][b];
    EXPECT_EQ(sec["lengthInSteps"], 16);
    EXPECT_EQ(sec["changeBPM"].get<bool>(), b == 6) << b;
    EXPECT_EQ(sec["bpm"], b < 6 ? 150 : 190);
    for (const auto& e : sec["sectionNotes"]) {
      ASSERT_EQ(e.size(), 3u);
      EXPECT_GE(e[1].get<int>(), 0);
      // The lane stays within 0 to 3 whichever side sings, so the side has to come from the
      // section and not from the lane number.
      EXPECT_LE(e[1].get<int>(), 3);
      ++count;
    }
  }
  EXPECT_EQ(count, normal.NoteCount());
}

TEST(Charts, TrackFormatReadsBackAfterItsKeysAreExpanded) {
  auto s = Fixture();
  Chart hard = MakeChart(s.score, s.arrangement, s.tempo, Difficulty::Hard);
  std::string text = TrackFormatJson(hard, s.score);
  // The loader's expansion, in its order, over the whole text.
  const std::vector<std::pair<std::string, std::string>> keys{
      {"a1", "singer"}, {"b1", "start_time"}, {"c1", "min_length"}, {"d1", "max_length"}, {"e1", "num_note"},
      {"f1", "mustHitSection"}, {"g1", "track_1"}, {"h1", "note_id"}, {"i1", "sub_size_y"}, {"k1", "size_y"},
      {"l1", "extra_notes"}, {"n1", "length"}, {"o1", "notes"}, {"p1", "num"}, {"q1", "note_tag"}};
  // Each search restarts at the beginning and ends because no replacement contains its own key.
  // Values are rewritten as well as names, so a title or id containing one of these pairs would be
  // altered too.
  for (const auto& [from, to] : keys)
    for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
  json root = json::parse(text);
  EXPECT_EQ(root["num_note"].get<size_t>(), hard.NoteCount());
  EXPECT_EQ(root["bpm"], 150);
  std::vector<double> starts, expected;
  std::set<std::string> segments;
  int bpmChanges = 0;
  for (const auto& seg : root["track_1"]) {
    segments.insert(seg["segment_name"].get<std::string>());
    for (const auto& group : seg["notes"])
      for (const auto& n : group) {
        starts.push_back(n["start_time"].get<double>());
        EXPECT_EQ(n["mustHitSection"].is_boolean(), true);
        EXPECT_GE(n["note_id"].get<int>(), 0);
        // The tempo is written only on a note where it changes. The fixture changes once, so
        // exactly one note carries the key, with 190.
        if (n.contains("bpm")) {
          ++bpmChanges;
          EXPECT_EQ(n["bpm"], 190);
        }
      }
  }
  for (const auto& sec : hard.sections)
    for (const auto& n : sec.notes) expected.push_back(n.timeMs / 1000);
  ASSERT_EQ(starts.size(), expected.size());
  for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], expected[i], 1e-6);
  EXPECT_EQ(bpmChanges, 1);
  // Intro and ending have no notes and therefore no segment.
  EXPECT_EQ(segments, (std::set<std::string>{"verse", "chorus"}));
}

TEST(Events, MarkTheFormInTheEventsLayout) {
  auto s = Fixture();
  json root = json::parse(EventsJson(MakeEvents(s.score, s.arrangement, s.tempo)));
  const std::set<std::string> names{"Add Camera Zoom", "Screen Shake", "Change Scroll Speed", "Play Animation",
                                    "Lyric", "Change Character"};
  std::map<std::string, std::vector<double>> at;
  double prev = -1;
  for (const auto& group : root.at("song").at("events")) {
    double t = group[0].get<double>();
    // Strictly rising times mean that events at the same moment must share one group, as the zoom,
    // shake and scroll change at the chorus do.
    EXPECT_GT(t, prev);
    prev = t;
    for (const auto& e : group[1]) {
      ASSERT_EQ(e.size(), 3u);
      EXPECT_TRUE(names.count(e[0].get<std::string>())) << e[0];
      EXPECT_TRUE(e[1].is_string() && e[2].is_string());
      at[e[0]].push_back(t);
    }
  }
  // Six bars of four 400 ms beats at 150 bpm put the chorus at 9600 ms. Event times are whole
  // milliseconds, hence the rounding in the comparisons.
  const double chorusMs = s.tempo.BarStart(6) * 1000;  // the chorus starts where the tempo rises
  EXPECT_EQ(at["Add Camera Zoom"].front(), std::round(chorusMs));
  EXPECT_EQ(at["Screen Shake"], std::vector<double>{std::round(chorusMs)});
  EXPECT_EQ(at["Change Scroll Speed"], std::vector<double>{std::round(chorusMs)});
  EXPECT_EQ(at["Play Animation"].size(), 1u);
}

TEST(Events, ZoomsComeBackABeatLaterAndGuestsLeaveAfterTheBridge) {
  std::vector<std::string> errors;
  std::string err;
  auto cast = LoadCast(std::string(GAME_SONG_SCORES_DIR) + "/singers.json", err);
  ASSERT_TRUE(cast) << err;
  int guests = 0, lyrics = 0;
  std::map<std::string, std::string> songOfLine;  // every caption line belongs to one song
  for (const Score& score : LoadScores(GAME_SONG_SCORES_DIR, errors)) {
    auto s = Prepare(score, *cast, err);
    ASSERT_TRUE(s) << err;
    const auto events = MakeEvents(s->score, s->arrangement, s->tempo);
    std::vector<const SongEvent*> in, back, changes;
    for (const auto& e : events) {
      // A first value of "0" marks the return of a zoom; any other value is the pulse itself. The
      // pointers stay valid because events is const and outlives the lists.
      if (e.name == "Add Camera Zoom") (e.value1 == "0" ? back : in).push_back(&e);
      if (e.name == "Change Character") changes.push_back(&e);
      if (e.name == "Lyric") {
        ++lyrics;
        EXPECT_TRUE(e.value1.empty()) << score.id;
        EXPECT_FALSE(score.lyrics.empty()) << score.id << " has lines of its own";
        EXPECT_NE(std::find(score.lyrics.begin(), score.lyrics.end(), e.value2), score.lyrics.end())
            << score.id << ": " << e.value2;
        // emplace keeps an existing entry, so the iterator names the song that used the line
        // first. Repeating a line within one song passes; using it in another fails.
        auto [it, fresh] = songOfLine.emplace(e.value2, score.id);
        EXPECT_TRUE(fresh || it->second == score.id) << "\"" << e.value2 << "\" in " << it->second << " and " << score.id;
      }
    }
    ASSERT_EQ(in.size(), back.size()) << score.id << ": every pulse returns";
    for (std::size_t i = 0; i < in.size(); ++i) {
      // The beat comes from the opening tempo. At 150 bpm it is 400 ms, so a return may follow its
      // pulse by at most 800 ms.
      const double beatMs = 60000.0 / s->tempo.BpmAtBar(0);
      EXPECT_GT(back[i]->timeMs, in[i]->timeMs) << score.id;
      EXPECT_LE(back[i]->timeMs - in[i]->timeMs, 2 * beatMs) << score.id;
    }
    // In pairs: the guest comes in, the opponent comes back.
    ASSERT_EQ(changes.size() % 2, 0u) << score.id;
    // The even count asserted above is what makes reading i + 1 safe from running past the end.
    for (std::size_t i = 0; i < changes.size(); i += 2) {
      EXPECT_EQ(changes[i]->value1, "op");
      EXPECT_NE(changes[i]->value2, "Characters/" + score.opponentId);
      EXPECT_NE(changes[i]->value2, "Characters/" + score.heroId);
      EXPECT_TRUE(changes[i]->value2.starts_with("Characters/")) << "the stage object's name";
      EXPECT_EQ(changes[i + 1]->value2, "Characters/" + score.opponentId);
      EXPECT_LT(changes[i]->timeMs, changes[i + 1]->timeMs);
      ++guests;
    }
  }
  // Without these two checks the loops above could pass having met no guest and no caption at all.
  EXPECT_GT(guests, 0) << "some song has a bridge";
  EXPECT_GT(lyrics, 0);
}

TEST(Events, EverySongZoomsOnItsChorusesAndSetsOneScrollSpeedAtATime) {
  std::vector<std::string> errors;
  std::string err;
  auto cast = LoadCast(std::string(GAME_SONG_SCORES_DIR) + "/singers.json", err);
  ASSERT_TRUE(cast) << err;
  for (const Score& score : LoadScores(GAME_SONG_SCORES_DIR, errors)) {
    auto s = Prepare(score, *cast, err);
    ASSERT_TRUE(s) << err;
    json root = json::parse(EventsJson(MakeEvents(s->score, s->arrangement, s->tempo)));
    std::set<double> zooms;
    for (const auto& group : root["song"]["events"]) {
      // Counted anew for each group: a group is one moment, and two scroll speeds set there would
      // contradict each other.
      int scrolls = 0;
      for (const auto& e : group[1]) {
        scrolls += e[0] == "Change Scroll Speed";
        if (e[0] == "Add Camera Zoom") zooms.insert(group[0].get<double>());
      }
      EXPECT_LE(scrolls, 1) << score.id << " at " << group[0];
    }
    for (int bar = 0; bar < s->tempo.TotalBars(); ++bar) {
      const auto& info = s->arrangement.bars[bar];
      // Only the first bar of each chorus needs a zoom, and later choruses count as much as the
      // first. The bar time is rounded the same way as the event times, so the lookup in the set
      // can be exact.
      if (info.sectionStart && s->score.sections[info.section].name == "chorus") {
        EXPECT_TRUE(zooms.count(std::round(s->tempo.BarStart(bar) * 1000))) << score.id << " bar " << bar;
      }
    }
  }
}

}  // namespace
}  // namespace songs
