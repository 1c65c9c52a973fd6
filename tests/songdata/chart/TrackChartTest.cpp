/*
 * Feeds track charts, with long and with abbreviated keys, to ParseChart and in places straight to
 * ParseTrackChart, and checks the notes, root values, warnings and refusals. A track holds
 * segments, a segment holds lists of notes, and the result is one flat list ordered by time. The
 * tests also fix what tells this format from others, how a missing note count is repaired and how
 * deep the JSON may nest.
 */
#include <gtest/gtest.h>

#include <string>

#include "songdata/chart/ChartParse.h"

namespace game {
namespace {

TEST(TrackChart, AbbreviatedChartGivesNotesAndRootValues) {
  // The note at 2.5 is written before the one at 1.25, so the order of the result shows the sort.
  // The earlier note leaves out its tag, bpm and midi, which must then be empty, -1 and 0.
  const std::string text = R"({"a1":"x","bpm":90,"c1":3,"d1":1.5,"e1":3,"speed_offset":0.5,"g1":[
      {"b1":0,"end_time":9,"o1":[[{"b1":2.5,"f1":true,"h1":6,"n1":0.5,"q1":"fire","bpm":140,"midi":60},
                                  {"b1":1.25,"f1":false,"h1":1,"n1":0,"o1":[{"h1":0,"b1":1}],"l1":[]}]]}]})";
  Chart chart = ParseChart(text);
  ASSERT_TRUE(chart.ok()) << chart.error;
  // Only the section format fills level; a track chart leaves it empty.
  EXPECT_FALSE(chart.level);
  EXPECT_EQ(chart.bpm, 90);
  EXPECT_EQ(chart.minLength, 3);
  EXPECT_EQ(chart.numNote, 3);
  EXPECT_FLOAT_EQ(chart.offsetSpeed, 0.5f);
  ASSERT_EQ(chart.notes.size(), 2u);  // sub-notes are not kept
  const BoxBaseData& tap = chart.notes[0];
  EXPECT_FLOAT_EQ(tap.start_time, 1.25f);
  EXPECT_EQ(tap.note_id, 1);
  EXPECT_EQ(tap.bpm, -1);
  EXPECT_EQ(tap.midi, 0);
  EXPECT_EQ(tap.note_tag, "");
  const BoxBaseData& hold = chart.notes[1];
  EXPECT_EQ(hold.note_tag, "fire");
  EXPECT_EQ(hold.bpm, 140);
  EXPECT_EQ(hold.midi, 60);
  EXPECT_TRUE(hold.mustHitSection);
  EXPECT_TRUE(hold.IsLongNote());
}

TEST(TrackChart, TagsLoseEveryQuote) {
  // Each pair is the JSON written and the tag expected. Unlike section charts, which keep the raw
  // text, every double quote goes, the escaped one too: "a\"b" loses three quotes and keeps its
  // backslash. Nested values also lose the spaces between tokens, and null gives an empty tag.
  const char* tags[][2] = {{R"("a\"b")", R"(a\b)"}, {"12", "12"}, {"null", ""}, {R"({"k": [1, "v"]})", "{k:[1,v]}"}};
  for (auto& tag : tags) {
    Chart chart = ParseChart(std::string(R"({"num_note":1,"track_1":[{"notes":[[{"note_tag":)") + tag[0] + "}]]}]}");
    ASSERT_TRUE(chart.ok()) << tag[0] << ": " << chart.error;
    ASSERT_EQ(chart.notes.size(), 1u);
    EXPECT_EQ(chart.notes[0].note_tag, tag[1]) << tag[0];
  }
}

TEST(TrackChart, NumNoteIsKeptOrRepaired) {
  std::string notes;
  // Start times run down from 12 to 1, so the authored order is the exact reverse of the sorted
  // one.
  for (int i = 0; i < 12; ++i) notes += (i ? "," : "") + std::string(R"({"start_time":)") + std::to_string(12 - i) + "}";
  struct Case {
    const char* numNote;
    int expected;
    bool warns;
  };
  // A written count of zero or more is kept even when it disagrees with the 12 notes present. A
  // missing, negative or null count is replaced by the real number and leaves a warning. Each text
  // brings its own trailing comma, so the empty one still yields valid JSON.
  const Case cases[] = {{R"("num_note":10,)", 10, false}, {R"("num_note":0,)", 0, false}, {"", 12, true},
                        {R"("num_note":-4,)", 12, true}, {R"("num_note":null,)", 12, true}};
  for (const Case& c : cases) {
    Chart chart = ParseChart(std::string("{") + c.numNote + R"("track_1":[{"notes":[[)" + notes + "]]}]}");
    ASSERT_TRUE(chart.ok()) << c.numNote << chart.error;
    EXPECT_EQ(chart.numNote, c.expected) << c.numNote;
    EXPECT_EQ(!chart.warnings.empty(), c.warns) << c.numNote;
    ASSERT_EQ(chart.notes.size(), 12u);
    EXPECT_FLOAT_EQ(chart.notes.front().start_time, 1);
  }
}

TEST(TrackChart, AnEmptyTrackGivesNoNotesAndNoTrackIsRefused) {
  // Having the key is what makes it a track chart; an empty or null value is a chart without
  // notes, not an error.
  for (const char* text : {R"({"track_1":[]})", R"({"track_1":null})"}) {
    Chart chart = ParseChart(text);
    ASSERT_TRUE(chart.ok()) << text << chart.error;
    EXPECT_TRUE(chart.notes.empty()) << text;
  }
  const char* noTrack = R"({"bpm":100,"num_note":0})";
  EXPECT_FALSE(ParseChart(noTrack).ok());
  // Called directly, because ParseChart picks a reader first and could refuse the text before this
  // one sees it.
  EXPECT_FALSE(ParseTrackChart(noTrack).ok()) << "refused by the track reader itself too";
}

TEST(TrackChart, EqualTimesAcrossSegmentsKeepAuthoredOrder) {
  // Ties occur between segments and between the lists of one segment. In authored order the ids at
  // time 1 are 1, 2, 4 and those at time 2 are 0, 3, so joining the two groups gives the expected
  // list.
  const std::string text = R"({"num_note":5,"track_1":[
      {"notes":[[{"start_time":2,"note_id":0},{"start_time":1,"note_id":1}]]},
      {"notes":[[{"start_time":1,"note_id":2}],[{"start_time":2,"note_id":3},{"start_time":1,"note_id":4}]]}]})";
  Chart chart = ParseChart(text);
  ASSERT_TRUE(chart.ok()) << chart.error;
  std::vector<int> ids;
  for (const BoxBaseData& note : chart.notes) ids.push_back(note.note_id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 4, 0, 3}));
}

}  // namespace
// The reader bounds the nesting itself (no pass of its own over the text): values the game
// skips, and a tag it keeps, may nest to the limit of 64 levels and no further, through both
// entry points, whichever level of the chart holds them.
TEST(TrackChart, NestingIsBoundedWhereverTheDeepValueSits) {
  // nested(3) gives "[[[]]]": the innermost array is empty and counts as a level.
  const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  struct Case {
    const char* where;
    // Objects and arrays both count. For a note member these are the root, the track array, the
    // segment, its outer list, its inner list and the note, which makes 6.
    int ownLevels;  // levels of the chart around the deep value
    std::string (*text)(const std::string& deep);
  };
  const Case cases[] = {
      {"a root member", 1, [](const std::string& d) { return R"({"track_1":[],"x":)" + d + "}"; }},
      {"a segment member", 3, [](const std::string& d) { return R"({"track_1":[{"x":)" + d + R"(,"notes":[]}]})"; }},
      {"a note member", 6,
       [](const std::string& d) { return R"({"g1":[{"o1":[[{"b1":1,"x":)" + d + "}]]}]}"; }},
      {"a note's tag", 6, [](const std::string& d) { return R"({"g1":[{"o1":[[{"b1":1,"q1":)" + d + "}]]}]}"; }},
  };
  for (const Case& c : cases) {
    // With 6 levels around it, the deep value gets 58 to land exactly on 64, and 59 in the next
    // line to pass it by one.
    const std::string atLimit = c.text(nested(64 - c.ownLevels));
    const std::string past = c.text(nested(65 - c.ownLevels));
    // Both entry points share this signature. A call through a function pointer cannot use default
    // arguments, so the options are passed as {}.
    for (Chart (*parse)(std::string_view, const ChartOptions&) : {&ParseChart, &ParseTrackChart}) {
      const Chart ok = parse(atLimit, {});
      EXPECT_TRUE(ok.ok()) << c.where << ": " << ok.error;
      const Chart refused = parse(past, {});
      EXPECT_NE(refused.error.find("nested deeper than 64"), std::string::npos) << c.where << ": " << refused.error;
      // A refusal must not hand back the notes read before the deep value was met.
      EXPECT_TRUE(refused.notes.empty()) << c.where;
    }
  }
}

// Only the root's keys as written make a track chart; the one-pass read must not take one
// from a key written with an escape, or from a deeper object.
TEST(TrackChart, OnlyTheRootsPlainKeysMakeATrackChart) {
  // These are raw strings, so the escapes reach the parser undecoded. Decoded, the first and third
  // would spell track_1 and g1, and the second has a plain key one level too deep.
  const char* refused[] = {
      R"({"tr\u0061ck_1":[]})",
      R"({"x":{"track_1":[]}})",
      R"({"\u0067\u0031":[]})",
  };
  for (const char* text : refused) {
    const Chart chart = ParseChart(text);
    EXPECT_NE(chart.error.find("neither"), std::string::npos) << text << ": " << chart.error;
  }
  // The reverse case: a key of the other spelling in a deeper object must not disturb a chart
  // whose root key is right.
  EXPECT_TRUE(ParseChart(R"({"track_1":[],"x":{"g1":1}})").ok());
}

}  // namespace game
