/*
 * Compares the expansion of short chart keys done in one pass with the slower way of replacing one
 * key after another. Fixed cases pin down both, and random text then uses the slow way as the
 * reference for the other variants, which return a string, a padded string or fill a buffer.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "songdata/chart/ChartAbbreviations.h"

namespace game {
namespace {

struct ExpansionCase {
  const char* input;
  const char* expected;
};

// Replacements run in key order, so the end of one result can form a later key: "b11" becomes
// "start_time1", whose "e1" then turns into "num_note". A key whose turn has passed stays, which
// is why "e11" ends as "num_note1".
TEST(ChartAbbreviations, ExpandsEveryKeyChainsAndLeavesTheRest) {
  const ExpansionCase cases[] = {
      {"a1", "singer"},        {"b1", "start_time"},    {"c1", "min_length"},      {"d1", "max_length"},
      {"e1", "num_note"},      {"f1", "mustHitSection"}, {"g1", "track_1"},        {"h1", "note_id"},
      {"i1", "sub_size_y"},    {"k1", "size_y"},        {"l1", "extra_notes"},     {"n1", "length"},
      {"o1", "notes"},         {"p1", "num"},           {"q1", "note_tag"},        {"j1", "j1"},
      {"m1", "m1"},            {"r1", "r1"},            {"{\"h1\":\"a1b\"}", "{\"note_id\":\"singerb\"}"},
      {"b11", "start_timnum_note"}, {"c11", "min_lengtnote_id"}, {"d11", "max_lengtnote_id"},
      {"f11", "mustHitSectiolength"}, {"f111", "mustHitSectiolength1"}, {"b111", "start_timnum_note1"},
      {"e11", "num_note1"},    {"h11", "note_id1"},     {"g11", "track_11"},       {"a", "a"},
      {"1", "1"},              {"", ""},                {"xo1o1", "xnotesnotes"},
  };
  for (const ExpansionCase& c : cases) {
    EXPECT_EQ(ExpandAbbreviations(c.input, AbbreviationTable::Full), c.expected) << c.input;
    EXPECT_EQ(ExpandAbbreviationsByReplacing(c.input, AbbreviationTable::Full), c.expected) << c.input;
    EXPECT_EQ(ExpandedLength(c.input, AbbreviationTable::Full), std::string(c.expected).size()) << c.input;
  }
}

TEST(ChartAbbreviations, TableWithoutQ1KeepsQ1) {
  EXPECT_EQ(ExpandAbbreviations("q1h1", AbbreviationTable::WithoutQ1), "q1note_id");
  EXPECT_EQ(ExpandAbbreviations("q1h1", AbbreviationTable::Full), "note_tagnote_id");
}

TEST(ChartAbbreviations, OnePassEqualsFifteenReplacementsOnRandomText) {
  // With 1 as the sole digit, keys and chains come up often, and the fixed seed repeats the same
  // texts on each run.
  const std::string alphabet = "abcdefghijklmnopq1_\"";
  std::mt19937 random(20261230);
  std::string reused;
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 24, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    for (AbbreviationTable table : {AbbreviationTable::Full, AbbreviationTable::WithoutQ1}) {
      const std::string expected = ExpandAbbreviationsByReplacing(text, table);
      ASSERT_EQ(ExpandAbbreviations(text, table), expected) << text;
      simdjson::padded_string padded = ExpandAbbreviationsPadded(text, table);
      ASSERT_EQ(std::string_view(padded.data(), padded.size()), expected) << text;
      // The buffer still holds the previous result, so leftovers would show. After the returned
      // length exactly four spaces must follow, the padding asked for.
      const std::size_t length = ExpandAbbreviationsInto(text, table, reused, 4);  // the room of the last round
      ASSERT_EQ(std::string_view(reused).substr(0, length), expected) << text;
      ASSERT_EQ(reused.substr(length), "    ") << text;
    }
  }
}

}  // namespace
}  // namespace game
