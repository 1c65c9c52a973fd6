// The fast parser against the plain one, on fixtures and on the generated charts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BaselineChartParser.h"
#include "platform/files/DataFolders.h"
#include "songdata/chart/ChartParse.h"

namespace game {
namespace {

// Both parsers must succeed first, since two failed charts would compare equal by being empty. A
// failed ASSERT leaves this helper alone, so the calling loop still goes on to the next chart.
void ExpectSameChart(const std::string& text, const std::string& name) {
  const Chart fast = ParseChart(text);
  const Chart plain = baseline::ParseChart(text);
  ASSERT_TRUE(fast.ok()) << name << ": " << fast.error;
  ASSERT_TRUE(plain.ok()) << name << ": " << plain.error;
  // Compares order as well as content, so notes with the same start time must be sorted alike.
  EXPECT_EQ(fast.notes, plain.notes) << name;
  EXPECT_EQ(fast.bpm, plain.bpm) << name;
  EXPECT_EQ(fast.numNote, plain.numNote) << name;
  EXPECT_EQ(fast.minLength, plain.minLength) << name;
  EXPECT_FLOAT_EQ(fast.offsetSpeed, plain.offsetSpeed) << name;
  // Presence has to match before the level records are dereferenced below.
  ASSERT_EQ(fast.level.has_value(), plain.level.has_value()) << name;
  if (fast.level) {
    EXPECT_EQ(*fast.level, *plain.level) << name << ": sections or text fields differ";
  }
}

// The fixtures gather awkward shapes: equal times, an empty entry, an entry without a length, null
// and nested tags, and a note holding further notes. The third states a count of 3 but has four
// notes, so both must keep the stated count. In the last, two notes share time 3 and must stay in
// the order 1, 0.
TEST(ChartAgreement, FixturesGiveIdenticalNotes) {
  const char* fixtures[] = {
      R"({"song":{"bpm":120.5,"speed":1.3,"notes":[{"mustHitSection":true,"changeBPM":true,"bpm":130,
          "sectionNotes":[[0,1,0],[250,2,500,"tag"],[500,-1,"Hey","a","b"],[250,6,0,12],[250,7,0,1.5]]},
          {"sectionNotes":[[750,3,0,[1,{"a":2,"b":[true,null]}]],[750,0,0,null],[],[100.25,5]]},
          {"mustHitSection":false,"sectionNotes":[[100,2,0]],"changeBPM":true,"bpm":99}]}})",
      R"({"song":{"notes":[]},"x":"sectionNotes"})",
      R"({"a1":"x","bpm":90,"c1":3,"d1":1.5,"e1":3,"speed_offset":-0.5,"g1":[
          {"b1":0,"o1":[[{"b1":2.5,"f1":true,"h1":6,"n1":0.5,"q1":"fire","bpm":140,"midi":60},
          {"b1":1.25,"h1":1,"n1":0,"o1":[{"h1":0,"b1":1}],"l1":[]}]]},
          {"o1":[[{"b1":1.25,"h1":2,"q1":{"k":["v",1]}}],[{"b1":0.5,"h1":4,"q1":7,"bpm":null,"midi":null}]]}]})",
      R"({"track_1":[{"notes":[[{"start_time":3,"note_id":1}],[{"start_time":3,"note_id":0}]]}]})",
  };
  int index = 0;
  for (const char* text : fixtures) ExpectSameChart(text, "fixture " + std::to_string(index++));
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode hands the parsers the bytes as stored, with no change to line ends.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ChartAgreement, GeneratedChartsParseAlikeInBothParsers) {
  const std::filesystem::path assets = platform::InstalledAssetsFolder();
  if (!std::filesystem::is_directory(assets / "Level")) GTEST_SKIP() << "no generated charts in " << assets;
  int charts = 0;
  for (const char* folder : {"Level", "LevelTrack"}) {
    // Only the Level folder is required; without LevelTrack the test goes on with the section
    // charts.
    if (!std::filesystem::is_directory(assets / folder)) continue;
    for (const auto& file : std::filesystem::directory_iterator(assets / folder)) {
      if (file.path().extension() != ".json") continue;
      const std::string text = ReadFile(file.path());
      ExpectSameChart(text, file.path().string());
      // Agreement alone could hide charts that both parsers read as empty, so each one must also
      // have notes, a tempo and no warnings.
      const Chart chart = ParseChart(text);
      EXPECT_FALSE(chart.notes.empty()) << file.path();
      EXPECT_GT(chart.bpm, 0) << file.path();
      EXPECT_TRUE(chart.warnings.empty()) << file.path();
      ++charts;
    }
  }
  // At least four charts must have been read, so nearly empty folders do not pass.
  EXPECT_GT(charts, 3);
}

// The same song is stored in both formats, one in seconds and one in milliseconds, which checks
// the two reading paths against each other and not just against the plain parser.
TEST(ChartAgreement, TrackAndSectionCopiesOfAChartHoldTheSameNotes) {
  const std::filesystem::path assets = platform::InstalledAssetsFolder();
  const std::filesystem::path track = assets / "LevelTrack" / "rainy-window-study.json";
  const std::filesystem::path section = assets / "Level" / "rainy-window-study.json";
  if (!std::filesystem::exists(track) || !std::filesystem::exists(section)) GTEST_SKIP() << "no generated charts";
  const Chart fromTrack = ParseChart(ReadFile(track));
  const Chart fromSection = ParseChart(ReadFile(section));
  ASSERT_TRUE(fromTrack.ok()) << fromTrack.error;
  ASSERT_TRUE(fromSection.ok()) << fromSection.error;
  EXPECT_EQ(fromTrack.bpm, fromSection.bpm);
  // Stops the test on a difference, because the loop below uses one index for both lists.
  ASSERT_EQ(fromTrack.notes.size(), fromSection.notes.size());
  EXPECT_EQ(fromTrack.numNote, static_cast<int>(fromTrack.notes.size()));
  for (std::size_t i = 0; i < fromTrack.notes.size(); ++i) {
    const BoxBaseData& a = fromTrack.notes[i];
    const BoxBaseData& b = fromSection.notes[i];
    EXPECT_NEAR(a.start_time, b.start_time, 1e-3) << i;  // the track format rounds seconds
    EXPECT_NEAR(a.length, b.length, 1e-3) << i;
    EXPECT_EQ(a.note_id, b.note_id) << i;
    EXPECT_EQ(a.mustHitSection, b.mustHitSection) << i;
  }
}

}  // namespace
}  // namespace game
