// Charts that cannot be read give no notes and one error saying what and where.
#include <gtest/gtest.h>

#include <string>

#include "songdata/chart/ChartParse.h"

namespace game {
namespace {

const std::string kSection =
    R"({"song":{"bpm":120,"speed":1.1,"notes":[{"mustHitSection":true,"changeBPM":true,"bpm":130,)"
    R"("sectionNotes":[[0,1,0],[250,2,500,"tag"],[500,-1,"Hey","a","b"]]},{"sectionNotes":[[750,3,0,[1,{"x":2}]]]}]}})";
const std::string kTrack =
    R"({"bpm":90,"c1":0,"e1":3,"speed_offset":0,"g1":[{"o1":[[{"b1":1,"f1":true,"h1":0,"n1":0,"q1":"x"},)"
    R"({"b1":2,"f1":false,"h1":1,"n1":0.5,"bpm":100}],[{"b1":3,"h1":2,"midi":60,"n1":0}]]}]})";

void ExpectRejected(const std::string& text, const std::string& needle = "") {
  Chart chart = ParseChart(text);
  const std::string shown = text.substr(0, 80);
  EXPECT_FALSE(chart.ok()) << shown;
  EXPECT_TRUE(chart.notes.empty()) << shown;
  EXPECT_FALSE(chart.level) << shown;
  EXPECT_EQ(chart.numNote, 0) << shown;
  EXPECT_NE(chart.error.find(needle), std::string::npos) << chart.error << " lacks " << needle;
}

TEST(BadChart, GoodFixturesParse) {
  Chart section = ParseChart(kSection);
  ASSERT_TRUE(section.ok()) << section.error;
  EXPECT_EQ(section.notes.size(), 4u);
  Chart track = ParseChart(kTrack);
  ASSERT_TRUE(track.ok()) << track.error;
  EXPECT_EQ(track.notes.size(), 3u);
}

TEST(BadChart, TruncatedAtEveryOffsetIsRejected) {
  for (const std::string* text : {&kSection, &kTrack}) {
    for (std::size_t length = 0; length < text->size(); ++length) {
      std::string cut = text->substr(0, length);
      ExpectRejected(cut);  // cut before "sectionNotes", it is read as a track chart: still rejected
    }
  }
}

TEST(BadChart, MalformedTextIsRejected) {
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
      {R"({"bpm":"90"})", "bpm"},
      {R"({"num_note":10000000000})", "num_note"},  // "1e10" would hold the key "e1"
      {R"({"speed_offset":3.5E39})", "speed_offset"},
      {R"({"track_1":[{"notes":[[{"mustHitSection":"yes"}]]}]})", "mustHitSection"},
  };
  for (auto& c : cases) ExpectRejected(c[0], c[1]);
  ExpectRejected(deep, "nested");
  ExpectRejected(R"({"sectionNotes":)" + deep + "}");
  ExpectRejected(R"({"song":{"notes":[{"sectionNotes":[[0,1,0,)" + deep + "]]}]}}");
}

TEST(BadChart, NulBytesAreRejected) {
  for (const std::string* text : {&kSection, &kTrack}) {
    for (std::size_t at : {std::size_t{0}, std::size_t{5}, text->size() / 2, text->size() - 1}) {
      std::string broken = *text;
      broken[at] = '\0';
      ExpectRejected(broken);
    }
    ExpectRejected(*text + std::string(1, '\0'));
  }
}

}  // namespace
}  // namespace game
