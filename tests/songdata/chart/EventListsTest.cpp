// Chart events read from both layouts into NoteEventData records.
#include <gtest/gtest.h>

#include <string>

#include "songdata/chart/EventLists.h"

namespace game {
namespace {

// One row of expected values, in the order the tables list them. isTriggered has no column because
// ExpectEvent requires it to be false for each record just read.
struct Expected {
  int noteId;
  const char* tag;
  const char* name;
  const char* value1;
  const char* value2;
  float time;
  bool mustHit;
};

void ExpectEvent(const NoteEventData& e, const Expected& x) {
  EXPECT_EQ(e.noteId, x.noteId);
  EXPECT_EQ(e.noteTag, x.tag);
  EXPECT_EQ(e.eventName, x.name);
  EXPECT_EQ(e.eventValue1, x.value1);
  EXPECT_EQ(e.eventValue2, x.value2);
  EXPECT_FLOAT_EQ(e.time, x.time);
  EXPECT_EQ(e.mustHitSection, x.mustHit);
  EXPECT_FALSE(e.isTriggered);
}

// Puts the entries into the first of three sections. That section gives no side, so its events
// must read as mustHit false. The last section adds a Lyric at 9 seconds, so a list of n entries
// is expected to give n + 1 events.
std::string Sections(const std::string& entries) {
  return R"({"song":{"notes":[{"sectionNotes":[)" + entries + R"(]},{"mustHitSection":true,"sectionNotes":[]},)"
         R"({"sectionNotes":[[9000,-1,"Lyric","la"]],"mustHitSection":true}]}})";
}

TEST(SectionEvents, EntriesWithThreeFourAndFivePositions) {
  const std::string text = Sections(
      R"([1500,-1,"Add Camera Zoom","0.015",0.030],)"
      R"([2500,-1,"Play Animation","hey"],)"
      R"([3500,4,"Screen Shake"],)"
      R"([4500,-2,12.50,true,{"a": [1, 2]}],)"
      R"([5500,-1,"say \"hi\"",null,"x\ty"],)"
      R"([6500,-1])");
  // Changes the tag alone. When on, the tag is name, first value and second value joined with "-",
  // and missing values leave their dashes: [6500,-1] gives "--". When off, it is the raw text of
  // the third position with the quote marks taken out, so an escaped quote leaves its backslash
  // behind, while eventName is properly decoded.
  struct Case {
    bool convert;
    Expected events[7];
  };
  // Numbers keep their spelling: 0.030 stays "0.030" and 12.50 stays "12.50". null becomes an
  // empty value, and an object is written back without spaces. The entry with id 4 is kept, since
  // this reader does not filter by sign as ReadChartEvents does.
  const Case cases[] = {
      {false,
       {{-1, "Add Camera Zoom", "Add Camera Zoom", "0.015", "0.030", 1.5f, false},
        {-1, "Play Animation", "Play Animation", "hey", "", 2.5f, false},
        {4, "Screen Shake", "Screen Shake", "", "", 3.5f, false},
        {-2, "12.50", "12.50", "true", R"({"a":[1,2]})", 4.5f, false},
        {-1, R"(say \hi\)", R"(say "hi")", "", "x\ty", 5.5f, false},
        {-1, "", "", "", "", 6.5f, false},
        {-1, "Lyric", "Lyric", "la", "", 9.f, true}}},
      {true,
       {{-1, "Add Camera Zoom-0.015-0.030", "Add Camera Zoom", "0.015", "0.030", 1.5f, false},
        {-1, "Play Animation-hey-", "Play Animation", "hey", "", 2.5f, false},
        {4, "Screen Shake--", "Screen Shake", "", "", 3.5f, false},
        {-2, R"(12.50-true-{"a":[1,2]})", "12.50", "true", R"({"a":[1,2]})", 4.5f, false},
        {-1, "say \"hi\"--x\ty", R"(say "hi")", "", "x\ty", 5.5f, false},
        {-1, "--", "", "", "", 6.5f, false},
        {-1, "Lyric-la-", "Lyric", "la", "", 9.f, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.convert ? "convert on" : "convert off");
    EventList list = ReadSectionEvents(text, c.convert);
    ASSERT_TRUE(list.ok()) << list.error;
    // Six entries plus the closing Lyric. It has to be an ASSERT, because the loop below indexes
    // seven records.
    ASSERT_EQ(list.events.size(), 7u);  // the empty section adds nothing
    for (std::size_t i = 0; i < 7; ++i) {
      SCOPED_TRACE(i);
      ExpectEvent(list.events[i], c.events[i]);
    }
  }
}

// The side can follow the entries in the text, so a reader going front to back must not settle
// mustHitSection until the section has ended.
TEST(SectionEvents, SideWrittenAfterTheEntriesStillApplies) {
  EventList list = ReadSectionEvents(R"({"song":{"notes":[{"sectionNotes":[[0,-1,"a"]],"mustHitSection":true}]}})",
                                     false);
  ASSERT_EQ(list.events.size(), 1u);
  EXPECT_TRUE(list.events[0].mustHitSection);
}

TEST(ChartEvents, OnlyTheEntriesWithANegativeIdOfASongsChart) {
  // Four entries, of which those with ids 1 and 5 are notes. The ids -1 and -2 remain, at 0.75 and
  // 1.0 seconds, each with the side of its own section.
  const std::string chart = R"({"song":{"bpm":120,"speed":1,"notes":[)"
                            R"({"mustHitSection":false,"sectionNotes":[[500,1,0],[750,-1,"Change Scroll Speed","2",""]]},)"
                            R"({"mustHitSection":true,"sectionNotes":[[1000,5,250,"\"alt\""],[1000,-2,"Lyric","","Hi"]]}]}})";
  EventList list = ReadChartEvents(chart, false);
  ASSERT_TRUE(list.ok()) << list.error;
  ASSERT_EQ(list.events.size(), 2u) << "the notes are not events";
  ExpectEvent(list.events[0], {-1, "Change Scroll Speed", "Change Scroll Speed", "2", "", 0.75f, false});
  ExpectEvent(list.events[1], {-2, "Lyric", "Lyric", "", "Hi", 1.f, true});

  // A track-format chart carries no events, and is no error.
  for (const char* text : {R"({"track_1":[{"notes":[]}],"bpm":100})", ""}) {
    SCOPED_TRACE(text);
    EventList none = ReadChartEvents(text, false);
    EXPECT_TRUE(none.ok()) << none.error;
    EXPECT_TRUE(none.events.empty());
  }
}

TEST(EventFile, TwoGroupsInFileOrder) {
  // Each group is a time followed by a list of [name, value, value], so the events of one group
  // share its time: 2750.5 ms gives 2.7505 seconds twice. The layout has no id or side; the
  // records get -1 and true, and their tags are joined as with convert on.
  const char* text = R"({"song":{"events":[
      [1000,[["Add Camera Zoom","0.015","0.03"],["Screen Shake",2,0.50]]],
      [2750.5,[["Lyric"],["Play Animation","hey",null]]]]}})";
  EventList list = ReadEventFile(text);
  ASSERT_TRUE(list.ok()) << list.error;
  ASSERT_EQ(list.events.size(), 4u);
  const Expected expected[] = {
      {-1, "Add Camera Zoom-0.015-0.03", "Add Camera Zoom", "0.015", "0.03", 1.f, true},
      {-1, "Screen Shake-2-0.50", "Screen Shake", "2", "0.50", 1.f, true},
      {-1, "Lyric--", "Lyric", "", "", 2.7505f, true},
      {-1, "Play Animation-hey-", "Play Animation", "hey", "", 2.7505f, true},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectEvent(list.events[i], expected[i]);
  }
}

TEST(EventLists, BadTextGivesNoRecordsAndTheError) {
  struct Case {
    const char* text;
    bool section;  // read as the section layout, else as the events file
    const char* error;
  };
  // Several rows put a good event before the bad part. It must not survive: an error empties the
  // whole list. Groups are counted from 0 in the messages, so "group 1" is the second one.
  const Case cases[] = {
      {"", true, "section events"},
      {R"({"song":{"notes":[{"sectionNotes":[[0,-1,"a"],["late",-1]]}]}})", true, "time is not a number"},
      {R"({"song":{"notes":[{"sectionNotes":[[0,-1,"a"]]}]}} x)", true, "section events: "},
      {R"({"song":{"notes":{"sectionNotes":[]}}})", true, "\"notes\" is not an array"},
      {R"({"song":{"events":[[0,[["a"]]],[1,"b"]]}})", false, "group 1: the group's events are not an array"},
      {R"({"song":{"events":[[0,[["a"]]],[1,[7]]]}})", false, "event is not an array"},
      {R"({"song":[]})", false, "\"song\" is not an object"},
      {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]", false, "nested deeper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EventList list = c.section ? ReadSectionEvents(c.text, false) : ReadEventFile(c.text);
    EXPECT_TRUE(list.events.empty());
    // Looks for a part of the message, so the text around it may change without breaking the row.
    EXPECT_NE(list.error.find(c.error), std::string::npos) << list.error;
  }
}

TEST(EventLists, MissingListsGiveNoRecordsWithoutError) {
  // A missing or null member counts as no list and is fine. A member of the wrong type, such as
  // "song" given as an array, is an error in the test above.
  for (const char* text : {R"({})", R"({"song":{}})", R"({"song":{"notes":null,"events":null}})"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(ReadSectionEvents(text, false).ok());
    EXPECT_TRUE(ReadSectionEvents(text, false).events.empty());
    EXPECT_TRUE(ReadEventFile(text).ok());
    EXPECT_TRUE(ReadEventFile(text).events.empty());
  }
}

}  // namespace
}  // namespace game
