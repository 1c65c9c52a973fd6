// Everything a parse gives (notes, chart numbers, the level record, the error), as a checksum
// per chart, against the figures the parser gave before its reading was made faster: fixtures
// good and bad, and generated charts of every size in both formats, in order and not.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ChartSamples.h"
#include "songdata/chart/ChartParse.h"

namespace game {
namespace {

// The root and the song object add two levels to the given depth, so 62 makes a text nested 64
// deep and 63 one nested 65 deep.
std::string Nested(int depth) { return R"({"song":{"notes":[],"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}}"; }

// The sample chart with its sections in reverse order: every note out of place.
std::string Reversed(int notes) {
  std::string text = chartsamples::SectionChart(notes);
  // The nine characters of the searched text are skipped, so open stands just after the bracket,
  // where the first section begins.
  const std::size_t open = text.find("\"notes\":[") + 9;
  // The last such run closes the notes array, the song and the root, in that order.
  const std::size_t close = text.rfind("]}}");
  std::vector<std::string> sections;
  int depth = 0;
  std::size_t start = open;
  // Cuts out each outermost object by counting braces, which drops the commas between them. Braces
  // inside strings would be counted too, so this depends on sample text that has none there.
  for (std::size_t i = open; i < close; ++i) {
    // At depth 0 the comma expression first notes where the section starts and then yields the 1
    // to add.
    if (text[i] == '{') depth += depth == 0 ? (start = i, 1) : 1;
    else if (text[i] == '}' && --depth == 0) sections.push_back(text.substr(start, i + 1 - start));
  }
  std::string out = text.substr(0, open);
  // The index is unsigned, so it is tested before it is lowered and the loop ends after section 0,
  // the one that gets no comma behind it.
  for (std::size_t i = sections.size(); i-- > 0;) out += sections[i] + (i ? "," : "");
  return out + text.substr(close);
}

struct Row {
  std::string name;
  std::string text;
  std::uint64_t checksum;
};

// Rows with equal figures say something about the parser. "deep 64" matches "fixture empty", as
// the ignored nested value leaves no trace. "bad: deep and broken" matches "bad: deep 65": its
// last five characters are cut off, yet the result is that of the depth limit. An escaped "song"
// key matches the row with neither format, so root keys are compared as written. The reversed
// chart must give the figure of "section 1000", which needs its notes sorted back into place.
std::vector<Row> Rows() {
  using chartsamples::SectionChart;
  using chartsamples::TrackChart;
  return {
      {"fixture section", R"({"song":{"bpm":120.5,"speed":1.3,"notes":[{"mustHitSection":true,"changeBPM":true,"bpm":130,
          "sectionNotes":[[0,1,0],[250,2,500,"tag"],[500,-1,"Hey","a","b"],[250,6,0,12],[250,7,0,1.5]]},
          {"sectionNotes":[[750,3,0,[1,{"a":2,"b":[true,null]}]],[750,0,0,null],[],[100.25,5]]},
          {"mustHitSection":false,"sectionNotes":[[100,2,0]],"changeBPM":true,"bpm":99}]}})", 13791782323724079006ull},
      {"fixture texts", R"({"song":{"player1":"a\"b","player2":{"x":[1, 2]},"stage":12.50,"song":null,"speed":null,
          "notes":[{"sectionBeats":4,"typeOfSection":1,"partnerSection":true,"altAnim":true,"sectionNotes":[[1,2,3]]}]}})", 13046283634001111101ull},
      {"fixture empty", R"({"song":{"notes":[]},"x":"sectionNotes"})", 15291876712878084546ull},
      {"fixture track", R"({"a1":"x","bpm":90,"c1":3,"d1":1.5,"e1":3,"speed_offset":-0.5,"g1":[
          {"b1":0,"o1":[[{"b1":2.5,"f1":true,"h1":6,"n1":0.5,"q1":"fire","bpm":140,"midi":60},
          {"b1":1.25,"h1":1,"n1":0,"o1":[{"h1":0,"b1":1}],"l1":[]}]]},
          {"o1":[[{"b1":1.25,"h1":2,"q1":{"k":["v",1]}}],[{"b1":0.5,"h1":4,"q1":7,"bpm":null,"midi":null}]]}]})", 13971815084014273531ull},
      {"fixture track full keys", R"({"track_1":[{"notes":[[{"start_time":3,"note_id":1}],[{"start_time":3,"note_id":0}]]}]})", 9336328852866646082ull},
      {"bad: garbage", "garbage", 5585401745925266501ull},
      {"bad: empty", "", 5585401745925266501ull},
      {"bad: truncated", R"({"song":{"notes":[{"sectionNotes":[[0,1,0],[25)", 18372087872134265373ull},
      {"bad: text after the end", R"({"song":{"notes":[]}} {})", 7347416176633067037ull},
      {"bad: both formats", R"({"song":{"notes":[]},"g1":[]})", 6958715472301755590ull},
      {"bad: neither format", R"({"songs":{"notes":[]}})", 5585401745925266501ull},
      {"bad: escaped root key", R"({"so\u006eg":{"notes":[]}})", 5585401745925266501ull},
      {"bad: not a number", R"({"song":{"notes":[{"sectionNotes":[[0,"x",0]]}]}})", 9821516103481518209ull},
      {"bad: number out of range", R"({"song":{"notes":[{"sectionNotes":[[1e400,1,0]]}]}})", 13478849940928283234ull},
      {"bad: time too large", R"({"song":{"notes":[{"sectionNotes":[[1e300,1,0]]}]}})", 14320467608813455479ull},
      {"bad: note id out of range", R"({"song":{"notes":[{"sectionNotes":[[0,3e9,0]]}]}})", 12825083248396444050ull},
      {"bad: entry not an array", R"({"song":{"notes":[{"sectionNotes":[7]}]}})", 720175372677070076ull},
      {"bad: flag not a bool", R"({"song":{"notes":[{"mustHitSection":1,"sectionNotes":[]}]}})", 2777868898097486144ull},
      {"bad: broken inside a skipped value", R"({"song":{"notes":[],"x":[1,2,}]}})", 8144891051252705973ull},
      {"deep 64", Nested(62), 15291876712878084546ull},
      {"bad: deep 65", Nested(63), 1327698190437029702ull},
      {"bad: deep and broken", Nested(70).substr(0, Nested(70).size() - 5), 1327698190437029702ull},
      {"section 0", SectionChart(0), 12791680876601000694ull},
      {"section 1", SectionChart(1), 13498222036346810924ull},
      {"section 100", SectionChart(100), 14822104886885960024ull},
      {"section 1000", SectionChart(1000), 3140056633360564248ull},
      {"section 10000", SectionChart(10000), 17524570492762332681ull},
      {"section 1000 reversed", Reversed(1000), 3140056633360564248ull},
      {"track 1", TrackChart(1), 4357228438377481492ull},
      {"track 100", TrackChart(100), 591963251118821371ull},
      {"track 1000", TrackChart(1000), 5461344180795793043ull},
      {"track 10000", TrackChart(10000), 4454820091333163011ull},
  };
}

TEST(ChartChecksum, EveryChartGivesWhatItGaveBefore) {
  for (const Row& row : Rows()) {
    const Chart chart = ParseChart(row.text);
    const std::uint64_t got = chartsamples::ChartChecksum(chart);
    // EXPECT lets the loop go on, so one run lists each row that changed, with its note count and
    // error.
    EXPECT_EQ(got, row.checksum) << row.name << " (" << chart.notes.size() << " notes, error \"" << chart.error
                                 << "\")";
    // Setting this variable to anything, even empty text, prints the name and new figure of each
    // row whether it matched or not. The chart text is not printed, so the output replaces the
    // figures in the table and not whole rows.
    if (std::getenv("CHART_CHECKSUM_PRINT"))
      std::printf("      {\"%s\", %lluull},  // %s\n", row.name.c_str(), static_cast<unsigned long long>(got),
                  chart.error.c_str());
  }
}

}  // namespace
}  // namespace game
