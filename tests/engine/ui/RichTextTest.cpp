// Rich-text tags: colours (nested, with alpha, by name), bold, and broken tags kept as text.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::ui::ParseRichText;
using engine::ui::TextRun;

// Feeds marked-up strings to ParseRichText and compares the runs it returns, each a piece of text
// with an optional colour and a bold flag. Valid tags vanish from the text and set the style of
// what they enclose. Tags that cannot be matched or read stay in the text as typed.
TEST(RichTextTest, NestedColoursAndBold) {
  const auto runs = ParseRichText("a<color=#FF0000>b<color=#00FF0080>c</color>d<b>e</b></color>f");
  // Closing the inner colour brings back the outer one, so "d" is red again, and bold keeps the
  // colour around it.
  const std::vector<TextRun> expected = {
      {"a", std::nullopt, false},
      {"b", Color::fromHex(0xFF0000), false},
      {"c", Color::fromHex(0x00FF0080, true), false},
      {"d", Color::fromHex(0xFF0000), false},
      {"e", Color::fromHex(0xFF0000), true},
      {"f", std::nullopt, false},
  };
  EXPECT_EQ(runs, expected);
}

TEST(RichTextTest, BrokenTagsStayText) {
  struct Case {
    const char* source;
    std::vector<TextRun> expected;
  };
  // G is no hex digit, and three-digit colours are not accepted. An empty source gives no runs at
  // all, not one empty run.
  const Case cases[] = {
      {"<color=#FF0000>never closed", {{"<color=#FF0000>never closed", std::nullopt, false}}},
      {"closed </color> alone", {{"closed </color> alone", std::nullopt, false}}},
      {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", std::nullopt, false}}},
      {"<color=#FFF>short</color>", {{"<color=#FFF>short</color>", std::nullopt, false}}},
      {"1 < 2 > 0", {{"1 < 2 > 0", std::nullopt, false}}},
      {"<b>bold <color=red>red</b></color>",
       // </b> arrives while the colour is innermost: it and the never-closed <b> stay text.
       {{"<b>bold ", std::nullopt, false}, {"red</b>", Color::fromHex(0xFF0000), false}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.source), c.expected) << c.source;
}

TEST(RichTextTest, QuotedAndNamedColours) {
  const auto runs = ParseRichText("<color=\"#0000FF\">q</color><color=yellow>y</color>");
  // ASSERT, because the lines below index both runs.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, Color::fromHex(0x0000FF));
  EXPECT_EQ(runs[1].color, Color::fromHex(0xFFFF00));
}

}  // namespace
