// Charts that cannot be read give no notes and one error saying what and where.
#include <gtest/gtest.h>

#include <string>

#include "songdata/chart/ChartParse.h"

namespace game {
namespace {

// Holds four notes, three in the first section and one in the second. The entry with note id -1
// has text where a length would stand, and the last entry has a nested tag, so cuts fall inside
// many kinds of value.
const std::string kSection =
    R"({"song":{"bpm":120,"speed":1.1,"notes":[{"mustHitSection":true,"changeBPM":true,"bpm":130,)"
    R"("sectionNotes":[[0,1,0],[250,2,500,"tag"],[500,-1,"Hey","a","b"]]},{"sectionNotes":[[750,3,0,[1,{"x":2}]]]}]}})";
// Uses the abbreviated keys and holds three notes in one segment, two in the first group and one
// in the second.
const std::string kTrack =
    R"({"bpm":90,"c1":0,"e1":3,"speed_offset":0,"g1":[{"o1":[[{"b1":1,"f1":true,"h1":0,"n1":0,"q1":"x"},)"
    R"({"b1":2,"f1":false,"h1":1,"n1":0.5,"bpm":100}],[{"b1":3,"h1":2,"midi":60,"n1":0}]]}]})";

// A rejected chart must be empty as well as marked failed: no notes, no level record and a count
// of 0. The needle is a piece of the expected message; the default empty needle is found in any
// text, so such cases check the rejection alone.
void ExpectRejected(const std::string& text, const std::string& needle = "") {
  Chart chart = ParseChart(text);
  // The nested cases run to thousands of characters, so failures show just the first 80.
  const std::string shown = text.substr(0, 80);
  EXPECT_FALSE(chart.ok()) << shown;
  EXPECT_TRUE(chart.notes.empty()) << shown;
  EXPECT_FALSE(chart.level) << shown;
  EXPECT_EQ(chart.numNote, 0) << shown;
  EXPECT_NE(chart.error.find(needle), std::string::npos) << chart.error << " lacks " << needle;
}

// The truncation and zero byte tests damage these two texts, so their rejections mean something
// only if the undamaged texts parse.
TEST(BadChart, GoodFixturesParse) {
  Chart section = ParseChart(kSection);
  ASSERT_TRUE(section.ok()) << section.error;
  EXPECT_EQ(section.notes.size(), 4u);
  Chart track = ParseChart(kTrack);
  ASSERT_TRUE(track.ok()) << track.error;
  EXPECT_EQ(track.notes.size(), 3u);
}

// Both fixtures end with the brace that closes the root, so each shorter prefix, down to the empty
// text, is incomplete JSON. The loop stops before the full length, which is valid.
TEST(BadChart, TruncatedAtEveryOffsetIsRejected) {
  for (const std::string* text : {&kSection, &kTrack}) {
    for (std::size_t length = 0; length < text->size(); ++length) {
      std::string cut = text->substr(0, length);
      ExpectRejected(cut);  // cut before "sectionNotes", it is read as a track chart: still rejected
    }
  }
}

// Each case pairs a text with a piece of the message it must give. Places count from 0, so a fault
// in the first entry of the second section reads "section 1, entry 0". The numbers sit at or past
// the limits of their types: 2147483648 and -2147483649 are one outside int, 3E39 is above the
// largest float, and 1e400 does not fit a double.
TEST(BadChart, MalformedTextIsRejected) {
  // The brackets balance, so this is well-formed JSON and its depth alone is the reason to refuse
  // it.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  const char* cases[][2] = {
      {"", ""},
      {"not json", ""},
      {"[1,2,3]", ""},
      {R"({"sectionNotes":1} trailing)", ""},
      {R"({"sectionNotes":1} 5)", ""},
      {R"({"track_1":[]} {})", "text after"},
      {R"({"song":{"bpm":1e400,"notes":[]},"sectionNotes":0})", ""},
      {R"({"song":{"bpm":-2147483649,"notes":[]},"sectionNotes":0})", "bpm"},
      {R"({"song":{"bpm":3e9,"notes":[]},"sectionNotes":0})", "bpm"},
      {R"({"song":[],"sectionNotes":0})", "\"song\""},
      {R"({"song":{"notes":{}},"sectionNotes":0})", "\"notes\""},
      {R"({"song":{"notes":[1]},"sectionNotes":0})", "section 0"},
      {R"({"song":{"notes":[{"sectionNotes":{}}]}})", "\"sectionNotes\""},
      {R"({"song":{"notes":[{"sectionNotes":[[0,0,0],5]}]}})", "section 0, entry 1"},
      {R"({"song":{"notes":[{},{"sectionNotes":[["0",0,0]]}]}})", "section 1, entry 0: time"},
      {R"({"song":{"notes":[{"sectionNotes":[[0,true,0]]}]}})", "note id"},
      {R"({"song":{"notes":[{"sectionNotes":[[0,2147483648,0]]}]}})", "note id"},
      {R"({"song":{"notes":[{"sectionNotes":[[0,1,{}]]}]}})", "length"},
      {R"({"song":{"notes":[{"sectionNotes":[[1e300,1,0]]}]}})", "time"},
      {R"({"song":{"notes":[{"mustHitSection":1,"sectionNotes":[]}]}})", "mustHitSection"},
      {R"({"song":{"speed":"fast","notes":[]},"sectionNotes":0})", "speed"},
      {R"({"track_1":{}})", "track_1"},
      {R"({"track_1":[[]]})", "segment 0"},
      {R"({"track_1":[{"notes":[{}]}]})", "segment 0, group 0"},
      {R"({"track_1":[{"notes":[[{"start_time":1},7]]}]})", "segment 0, group 0, note 1"},
      {R"({"track_1":[{"notes":[[{"start_time":"1"}]]}]})", "start_time"},
      {R"({"track_1":[{"notes":[[{"note_id":-2147483649}]]}]})", "note_id"},
      {R"({"track_1":[{"notes":[[{"length":3E39}]]}]})", "length"},
      {R"({"track_1":[],"bpm":"90"})", "bpm"},
      {R"({"track_1":[],"num_note":10000000000})", "num_note"},  // "1e10" would hold the key "e1"
      {R"({"track_1":[],"speed_offset":3.5E39})", "speed_offset"},
      {R"({"track_1":[{"notes":[[{"mustHitSection":"yes"}]]}]})", "mustHitSection"},
      // Whole numbers past int: refused before any conversion.
      {R"({"song":{"notes":[{"sectionNotes":[[0,1e30,0]]}]}})", "note id"},
      {R"({"song":{"notes":[{"sectionNotes":[[0,-1e30,0]]}]}})", "note id"},
      {R"({"song":{"notes":[{"bpm":1e30,"sectionNotes":[]}]}})", "bpm"},
      {R"({"song":{"bpm":-1e30,"notes":[]}})", "bpm"},
      {R"({"song":{"notes":[{"sectionNotes":[[-1e300,1,0]]}]}})", "time"},
      {R"({"track_1":[{"notes":[[{"note_id":1e30}]]}]})", "note_id"},
      {R"({"track_1":[{"notes":[[{"midi":-1e30}]]}]})", "midi"},
      {R"({"track_1":[],"min_length":1e30})", "min_length"},
      {R"({"track_1":[{"notes":[[{"start_time":-1e300}]]}]})", "start_time"},
      {R"({"song":{"notes":[{"sectionNotes":[[NaN,1,0]]}]}})", ""},
      {R"({"track_1":[{"notes":[[{"length":Infinity}]]}]})", ""},
  };
  for (auto& c : cases) ExpectRejected(c[0], c[1]);
  // Depth is tried as the whole text, under a root key and inside a note's tag. The text in the
  // second call has no format key at its root either, so there the message is left open.
  ExpectRejected(deep, "nested");
  ExpectRejected(R"({"sectionNotes":)" + deep + "}");
  ExpectRejected(R"({"song":{"notes":[{"sectionNotes":[[0,1,0,)" + deep + "]]}]}}");
}

// Only whole key names directly under the root object count: "song" means a section chart,
// "track_1" or its short form "g1" a track chart. Both together, neither, or a root that is not an
// object give Unknown. Words inside strings, deeper members and near misses such as "songs" have
// no say.
TEST(BadChart, TheRootsMembersPickTheFormat) {
  struct Case {
    const char* text;
    ChartFormat format;
  };
  const Case cases[] = {
      {R"({"song":{"notes":[]},"x":"track_1"})", ChartFormat::Section},      // a word inside a string
      {R"({"x":"sectionNotes","track_1":[]})", ChartFormat::Track},          // was read as a section chart
      {R"({"track_1":[],"x":{"song":{},"sectionNotes":[]}})", ChartFormat::Track},  // deeper members
      {R"({"g1":[]})", ChartFormat::Track},                                  // abbreviated
      {R"( { "song" : {} } )", ChartFormat::Section},
      {R"({"song":{},"track_1":[]})", ChartFormat::Unknown},
      {R"([{"song":{}}])", ChartFormat::Unknown},
      {R"({"songs":{},"track":[]})", ChartFormat::Unknown},
      {R"({})", ChartFormat::Unknown},
      {R"({"sectionNotes":[]})", ChartFormat::Unknown},
      {R"("song")", ChartFormat::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetectChartFormat(c.text), c.format) << c.text;
    // The parser has to refuse what detection cannot place, and its message must point to the
    // root. The other rows check detection alone.
    if (c.format == ChartFormat::Unknown) ExpectRejected(c.text, "at the top");
  }
}

TEST(BadChart, TextThatIsNotJsonAnywhereIsRejected) {
  // Each is broken only in a part the game does not read; the same text mended parses.
  struct Case {
    const char* broken;
    const char* mended;
  };
  const Case cases[] = {
      {R"({"song":{"notes":[]},"extra":[1,2,tru]})", R"({"song":{"notes":[]},"extra":[1,2,true]})"},
      {R"({"song":{"notes":[],"unknown":nul}})", R"({"song":{"notes":[],"unknown":null}})"},
      {R"({"song":{"notes":[{"sectionNotes":[[0,1,0,"t",1.2.3]]}]}})", R"({"song":{"notes":[{"sectionNotes":[[0,1,0,"t",1.2]]}]}})"},
      {R"({"song":{"notes":[{"sectionNotes":[[0,-1,[fals],"a"]]}]}})", R"({"song":{"notes":[{"sectionNotes":[[0,-1,[false],"a"]]}]}})"},
      {R"({"song":{"notes":[{"sectionNotes":[[0,1,0,[1,{"x":nope}]]]}]}})", R"({"song":{"notes":[{"sectionNotes":[[0,1,0,[1,{"x":0}]]]}]}})"},
      {R"({"song":{"notes":[{"x":-,"sectionNotes":[]}]}})", R"({"song":{"notes":[{"x":-1,"sectionNotes":[]}]}})"},
      {R"({"song":{"player1":[1,],"notes":[]}})", R"({"song":{"player1":[1],"notes":[]}})"},
      {R"({"song":{"notes":[]},"x":"\u12"})", R"({"song":{"notes":[]},"x":"\u1234"})"},
      {R"({"track_1":[{"x":[01],"notes":[]}]})", R"({"track_1":[{"x":[1],"notes":[]}]})"},
      {R"({"track_1":[],"a1":{"k":falsey}})", R"({"track_1":[],"a1":{"k":false}})"},
      {R"({"track_1":[{"notes":[[{"h1":0,"zz":[1 2]}]]}]})", R"({"track_1":[{"notes":[[{"h1":0,"zz":[1,2]}]]}]})"},
      {R"({"track_1":[{"notes":[[{"h1":0,"q1":{"a":tru}}]]}]})", R"({"track_1":[{"notes":[[{"h1":0,"q1":{"a":true}}]]}]})"},
  };
  // The mended twin differs just in the broken token, so its success shows that the token, and not
  // an unusual layout around it, caused the rejection. A parser that steps over values it does not
  // need could miss these faults, for example [fals] in the length slot of note id -1, which is
  // not read as a length.
  for (const Case& c : cases) {
    ExpectRejected(c.broken);
    const Chart mended = ParseChart(c.mended);
    EXPECT_TRUE(mended.ok()) << c.mended << ": " << mended.error;
  }
}

TEST(BadChart, NulBytesAreRejected) {
  for (const std::string* text : {&kSection, &kTrack}) {
    // Tries the opening brace, an early spot in the first key, the middle and the closing brace.
    // Offset 5 is the "g" of "song" in the section text and the quote after "bpm" in the track
    // text.
    for (std::size_t at : {std::size_t{0}, std::size_t{5}, text->size() / 2, text->size() - 1}) {
      std::string broken = *text;
      broken[at] = '\0';
      ExpectRejected(broken);
    }
    // A zero byte after a complete document counts as text too. The string is built with a length
    // because a plain "\0" literal would append nothing.
    ExpectRejected(*text + std::string(1, '\0'));
  }
}

}  // namespace
}  // namespace game
