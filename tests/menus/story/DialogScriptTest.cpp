// Reading dialogue scripts: both formats, the expression rule, colons inside the text, rows
// too short to show, broken JSON, invalid UTF-8 and oversized scripts.
#include <gtest/gtest.h>

#include <string>

#include "menus/story/dialog/DialogScript.h"

namespace {

using game::dialog::ParseRow;
using game::dialog::ParseScript;

// ParseScript decides once for the whole script whether rows carry an expression, and ParseRow
// splits by that answer. One row with fewer than three colons turns expressions off for its
// neighbours too, so ":hero:happy:Yo" after ":rival:Hi" gives the text "happy:Yo".
TEST(DialogScriptTest, RowsGiveSpeakerExpressionAndText) {
  const struct {
    std::string script;
    bool expressions;
    std::size_t row;
    std::string speaker, expression, text;
  } cases[] = {
      {":hero:happy:Hi there\n:rival:angry:No", true, 0, "hero", "happy", "Hi there"},
      {":hero:happy:Hi there\n:rival:angry:No", true, 1, "rival", "angry", "No"},
      {":rival:angry:Go\n:hero:happy:Wait: what?", true, 1, "hero", "happy", "Wait: what?"},
      {":rival:Hi\n:hero:happy:Yo", false, 0, "rival", "", "Hi"},
      {":rival:Hi\n:hero:happy:Yo", false, 1, "hero", "", "happy:Yo"},
      // Three colons, but the script has none: the speaker is split off once.
      {":hero:Ok go\n:rival:Wait: what?", false, 1, "rival", "", "Wait: what?"},
      {":rival:Wait: what?", true, 0, "rival", "Wait", " what?"},
      {R"({"dialogue": [{"portrait": "hero", "expression": "sad", "text": "Hm"}]})", true, 0, "hero", "sad", "Hm"},
      // Members missing from an element give empty parts.
      {R"({"dialogue": [{"portrait": "rival"}]})", true, 0, "rival", "", ""},
      {":hero:smug:Hi\r\n:rival:sad:Ok\r\n", true, 1, "rival", "sad", "Ok"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const auto script = ParseScript(c.script);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->hasExpression, c.expressions);
    ASSERT_GT(script->rows.size(), c.row);
    const auto row = ParseRow(script->rows[c.row], script->hasExpression);
    EXPECT_EQ(row.speaker, c.speaker);
    EXPECT_EQ(row.expression, c.expression);
    EXPECT_EQ(row.text, c.text);
  }
}

// Rows of white space alone are dropped here, but ":ok" stays in the list and so still counts in
// the expression rule.
TEST(DialogScriptTest, BlankRowsAreDroppedAndBrokenJsonIsMissing) {
  const auto script = ParseScript("\n   \n:hero:happy:Hi\n\t\n:ok\n");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->rows, (std::vector<std::string>{":hero:happy:Hi", ":ok"}));
  EXPECT_FALSE(script->hasExpression);  // ":ok" has one colon

  // An empty result means there is no script, which differs from JSON that parses but has no list:
  // that is a script with no rows.
  EXPECT_FALSE(ParseScript("{\"dialogue\": [")) << "JSON that does not parse counts as missing";
  const auto noList = ParseScript(R"({"lines": []})");
  ASSERT_TRUE(noList);
  EXPECT_TRUE(noList->rows.empty());
  EXPECT_TRUE(ParseScript("")->rows.empty());
}

TEST(DialogScriptTest, InvalidUtf8ShowsReplacementAndLongScriptsAreCut) {
  // The pair \xC3\xA9 is one valid character and stays. \xFF cannot occur in UTF-8 and the last
  // \xC3 lacks its second byte, so each becomes one replacement character.
  const auto script = ParseScript(":hero:happy:caf\xC3\xA9 \xFF\xC3");
  ASSERT_TRUE(script);
  EXPECT_EQ(ParseRow(script->rows[0], true).text, "caf\xC3\xA9 \uFFFD\uFFFD");
  EXPECT_EQ(game::dialog::ValidUtf8("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD")
      << "an encoded surrogate is not text";

  // A row is 19 bytes: 12 for speaker and expression, 6 for three two-byte characters and 1 for
  // the line break. The size limit can therefore fall inside a character.
  std::string big;
  while (big.size() < game::dialog::kMaxScriptBytes * 2) big += ":hero:happy:\xC3\xA9\xC3\xA9\xC3\xA9\n";
  const auto cut = ParseScript(big);
  ASSERT_TRUE(cut);
  std::size_t bytes = 0;
  // The 1 stands for the line break that splitting removed. The last row may have had none, hence
  // the spare byte in the limit below.
  for (const auto& row : cut->rows) bytes += row.size() + 1;
  EXPECT_LE(bytes, game::dialog::kMaxScriptBytes + 1);
  for (const auto& row : cut->rows) EXPECT_EQ(row.find("\uFFFD"), std::string::npos) << "cut inside a character";
}

}  // namespace
