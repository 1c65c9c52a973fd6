// Reading scores and the music theory under them: bad scores are refused with a message
// that says where, chords and scales map to the right pitches, and the tempo map places
// steps across tempo changes and swing.
#include <gtest/gtest.h>

#include "score/Score.h"
#include "score/Singers.h"
#include "score/TempoMap.h"
#include "score/Theory.h"

namespace songs {
namespace {

// Base text for the score tests, which edit exact substrings of it, so a change in spacing or
// wording here must be repeated in their cases. In "chords" a space separates bars and '-' splits
// one bar in two; a rhythm string has 16 characters, one per sixteenth.
const char* kGood = R"({
  "id": "fixture", "title": "Fixture", "style": "electro-pop", "hero": "h", "opponent": "o",
  "key": "A", "mode": "minor", "tempo": [{"bar": 0, "bpm": 120}, {"bar": 2, "bpm": 60}],
  "sections": [
    {"name": "intro", "bars": 2, "chords": "Am C-G"},
    {"name": "verse", "bars": 4, "chords": "F", "sing": "trade", "phrase": 2, "rhythm": ["x.x.x-------...."]}
  ]})";

TEST(Score, ReadsAGoodScore) {
  std::string err;
  auto s = ParseScore(kGood, "fixture.json", err);
  ASSERT_TRUE(s) << err;
  EXPECT_EQ(s->TotalBars(), 6);
  // Pitch classes count semitones from C = 0, so A is 9.
  EXPECT_EQ(s->keyTonic, 9);
  ASSERT_EQ(s->sections[0].chords.size(), 2u);
  EXPECT_EQ(s->sections[0].chords[1].size(), 2u);  // "C-G": two chords in one bar
  EXPECT_EQ(s->sections[1].first, Singer::Opponent);
  EXPECT_TRUE(s->hasVocal);
  EXPECT_FALSE(s->pack);
}

TEST(Score, RefusesBadScoresNamingTheFault) {
  // One edit to kGood: the first occurrence of from becomes to, and message must appear in the
  // error.
  struct Case {
    std::string from, to, message;
  };
  // Each case breaks one rule, so the message can be tied to it. For example, a phrase of 3 does
  // not divide 4 bars, and a tempo change at bar 9 lies beyond the score's 6 bars. The last case
  // drops a comma to break the JSON itself.
  const std::vector<Case> cases{
      {R"("chords": "Am C-G")", R"("chords": "Am Hm")", "bad chord symbol \"Hm\""},
      {R"("chords": "Am C-G")", R"("chords": "Am C-G-F")", "one or two chords"},
      {R"(["x.x.x-------...."])", R"(["x.x.x"])", "must be 16 of x - ."},
      {R"(["x.x.x-------...."])", R"(["-.x.x-------...."])", "cannot start with a hold"},
      {R"("phrase": 2)", R"("phrase": 3)", "\"phrase\" must divide \"bars\""},
      {R"({"bar": 0, "bpm": 120})", R"({"bar": 1, "bpm": 120})", "tempo bars must start at 0"},
      {R"({"bar": 2, "bpm": 60})", R"({"bar": 9, "bpm": 60})", "past the last bar"},
      {R"("bpm": 60)", R"("bpm": 900)", "40..300 bpm"},
      {R"("mode": "minor")", R"("mode": "lydianish")", "unknown \"mode\""},
      {R"("mode": "minor")", R"("mode": "minor", "lyrics": "la la la")", "\"lyrics\" must be a list"},
      {R"("mode": "minor")", R"("mode": "minor", "lyrics": ["la", ""])", "non-empty text"},
      {R"("id": "fixture")", R"("id": "Fixture 1")", "lower-case letters"},
      {R"("sing": "trade")", R"("sing": "both")", "\"sing\" must be"},
      {R"("bars": 4)", R"("bars": "four")", "wrong type"},
      {R"("title": "Fixture",)", R"("title": "Fixture")", "not valid JSON"},
  };
  for (const auto& c : cases) {
    std::string text = kGood;
    auto at = text.find(c.from);
    // Stops when the fixture no longer holds the text to replace; otherwise replace() would throw
    // on npos.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    std::string err;
    EXPECT_FALSE(ParseScore(text, "fixture.json", err)) << c.to;
    EXPECT_NE(err.find("fixture.json"), std::string::npos) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << "for " << c.to << " got: " << err;
  }
}

TEST(Score, ASectionThatSingsNeedsARhythm) {
  std::string text = kGood, err;
  // Includes the leading comma, so the text stays valid JSON once it is removed and the error
  // concerns the rhythm.
  const std::string rhythm = R"(, "rhythm": ["x.x.x-------...."])";
  text.replace(text.find(rhythm), rhythm.size(), "");
  EXPECT_FALSE(ParseScore(text, "f", err));
  EXPECT_NE(err.find("has no \"rhythm\""), std::string::npos) << err;
}

TEST(Theory, ChordsAndScales) {
  struct Case {
    const char* symbol;
    // Expected pitch classes from the root upward, wrapped at 12 but not sorted: Am is 9, 9 + 3 =
    // 12 -> 0, 9 + 7 = 16 -> 4.
    std::vector<int> pcs;
  };
  for (const auto& c : std::vector<Case>{{"C", {0, 4, 7}}, {"Am", {9, 0, 4}}, {"F#m7", {6, 9, 1, 4}}, {"Bbmaj7", {10, 2, 5, 9}},
                                         {"E5", {4, 11}}, {"Gsus4", {7, 0, 2}}, {"Db", {1, 5, 8}}}) {
    auto chord = ParseChord(c.symbol);
    ASSERT_TRUE(chord) << c.symbol;
    EXPECT_EQ(chord->PitchClasses(), c.pcs) << c.symbol;
  }
  for (const char* bad : {"", "H", "Cx", "Am7b5", "c"}) EXPECT_FALSE(ParseChord(bad)) << bad;
  Scale aMinor(9, *ScaleIntervals("minor"));
  // The second argument selects the octave: degrees count from the tonic nearest to that pitch.
  // Degree 2 is 57 + 3 = 60, and degree 7 wraps to the next octave, 57 + 12 = 69.
  EXPECT_EQ(aMinor.PitchOfDegree(0, 57), 57);   // A3
  EXPECT_EQ(aMinor.PitchOfDegree(2, 57), 60);   // C4
  EXPECT_EQ(aMinor.PitchOfDegree(7, 57), 69);   // an octave up
  EXPECT_EQ(aMinor.PitchOfDegree(-1, 57), 55);  // G3 below the tonic
  // A3 (57) is 5 semitones from 62 and A4 (69) is 7, so 57 wins.
  EXPECT_EQ(aMinor.PitchOfDegree(0, 62), 57);   // the tonic nearest to D4 is A3
  EXPECT_EQ(aMinor.NearestDegree(64, 57), 4);   // E4 is the fifth
  // 60 and 62 are both in the scale and equally near, so this also fixes that a tie goes down.
  EXPECT_EQ(aMinor.Snap(61), 60);               // C#4 is not in A minor
  EXPECT_FALSE(ScaleIntervals("locrianish"));
}

TEST(TempoMap, PlacesStepsAcrossTempoChangesAndSwing) {
  // Pairs are {bar, bpm}, followed by the number of bars and the swing. A sixteenth lasts 0.125 s
  // in bars 0 and 1, and 0.25 s from bar 2.
  TempoMap t({{0, 120}, {2, 60}}, 4, 0.0);
  EXPECT_DOUBLE_EQ(t.Seconds(0), 0.0);
  EXPECT_DOUBLE_EQ(t.Seconds(4), 0.5);     // one beat at 120
  EXPECT_DOUBLE_EQ(t.BarStart(2), 4.0);    // two bars of 2 s
  // Step 36 is 32 + 4: 4.0 s for the first two bars, then 4 * 0.25 s.
  EXPECT_DOUBLE_EQ(t.Seconds(36), 5.0);    // bar 2 + one beat at 60
  // Two bars of 2 s and two of 4 s.
  EXPECT_DOUBLE_EQ(t.TotalSeconds(), 12.0);
  EXPECT_DOUBLE_EQ(t.BpmAtStep(35), 60.0);
  // Four bars hold 64 steps, so step 70 is 6 steps past the end.
  EXPECT_DOUBLE_EQ(t.Seconds(70), 12.0 + 6 * 0.25);  // past the end the last tempo goes on
  TempoMap swung({{0, 120}}, 2, 0.2);
  EXPECT_DOUBLE_EQ(swung.Seconds(2), 0.25);                  // even sixteenths stay
  // Swing delays an odd sixteenth by that fraction of a step: 0.125 + 0.025 = 0.15 s.
  EXPECT_DOUBLE_EQ(swung.Seconds(1), 0.125 + 0.2 * 0.125);  // odd ones come late
  // Halfway between step 1 at 0.15 s and step 2 at 0.25 s, which gives 0.2 s.
  EXPECT_DOUBLE_EQ(swung.Seconds(1.5), (0.15 + 0.25) / 2);  // between grid points: in between
}

TEST(Cast, ReadsSingersAndRefusesBadOnes) {
  std::string err;
  auto cast = ParseCast(R"({"singers": [{"id": "a", "name": "A", "low": 50, "high": 70, "lead": "fm"}]})", "c", err);
  ASSERT_TRUE(cast) << err;
  EXPECT_EQ(cast->at("a").lead, LeadSynth::Fm);
  // The middle of the range: (50 + 70) / 2.
  EXPECT_EQ(cast->at("a").Centre(), 60);
  // 60 to 65 spans only 5 semitones, short of the 12 in an octave.
  EXPECT_FALSE(ParseCast(R"({"singers": [{"id": "a", "name": "A", "low": 60, "high": 65}]})", "c", err));
  EXPECT_NE(err.find("an octave"), std::string::npos) << err;
  EXPECT_FALSE(ParseCast(R"({"singers": [{"id": "a", "name": "A", "lead": "kazoo"}]})", "c", err));
  EXPECT_NE(err.find("kazoo"), std::string::npos) << err;
  // Malformed JSON must give an empty result and not let an exception out.
  EXPECT_FALSE(ParseCast("{", "c", err));
}

}  // namespace
}  // namespace songs
