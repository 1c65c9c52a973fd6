// Bounded parsing: deep and oversize texts are refused before a tree is built; parse errors
// are messages, not exceptions.
#include "platform/json/JsonParse.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Tries the parser's limits and its error reporting with generated and broken texts. Nest builds
// the bracket towers, JsonNestingDepth measures them from the text alone, and ParseJson must
// refuse whatever exceeds its depth or byte limit with a message that names the reason.
std::string Nest(int depth, char open = '[', char close = ']') {
  return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

TEST(JsonParse, DepthCountsBracketsOutsideStrings) {
  // The result is the deepest point reached, not the final level. Stray closers do not go below
  // zero, so "]]]][[" gives 2. An escaped quote keeps a string open, while an escaped backslash
  // does not, so the brackets after "\\" count.
  struct Row {
    std::string text;
    int depth;
  } rows[] = {
      {"1", 0},
      {"[]", 1},
      {R"({"a":[1,{"b":[]}]})", 4},
      {R"({"a":"[[[[[["})", 1},
      {R"({"a":"\"[[[["})", 1},
      {R"(["\\", [[]]])", 3},
      {"]]]][[", 2},
      {Nest(10000), 10000},
  };
  for (const auto& r : rows) EXPECT_EQ(JsonNestingDepth(r.text), r.depth) << r.text.substr(0, 40);
}

TEST(JsonParse, DeepNestingIsRefusedWithoutBuildingATree) {
  // 129 is one over the default limit. The last text is never closed, yet the complaint must be
  // about depth, which shows that the limit is applied before the syntax.
  for (const std::string& text : {Nest(10000), Nest(10000, '{', '}'), Nest(129), std::string(100000, '[')}) {
    auto tree = ParseJson(text);
    ASSERT_FALSE(tree);
    EXPECT_NE(tree.error().find("deep"), std::string::npos) << tree.error();
  }
  EXPECT_TRUE(ParseJson(Nest(128)));
  EXPECT_TRUE(ParseJson(Nest(5), {.maxDepth = 5}));
  EXPECT_FALSE(ParseJson(Nest(6), {.maxDepth = 5}));
}

TEST(JsonParse, OversizeTextIsRefused) {
  const std::string big = "[" + std::string(2000, ' ') + "]";
  auto tree = ParseJson(big, {.maxBytes = 1000});
  ASSERT_FALSE(tree);
  EXPECT_NE(tree.error().find("limit"), std::string::npos) << tree.error();
  // Two brackets and 2000 spaces make exactly 2002 bytes, and the limit is inclusive.
  EXPECT_TRUE(ParseJson(big, {.maxBytes = 2002}));
}

TEST(JsonParse, ErrorsAreMessagesTable) {
  // Besides broken syntax, the list has invalid UTF-8 and 1e400, which is well formed but too
  // large for a double.
  for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "tru", "\"\xff\xfe\"", "1e400", "{\"a\":1}}", "nul\0l"}) {
    auto tree = ParseJson(bad);
    EXPECT_FALSE(tree) << bad;
    EXPECT_FALSE(tree.error().empty()) << bad;
  }
}

TEST(JsonParse, DumpReplacesInvalidUtf8InsteadOfThrowing) {
  nlohmann::json tree = {{"name", std::string("bad \xff byte")}};
  std::string text;
  EXPECT_NO_THROW(text = DumpJson(tree));
  // The replaced text has to be valid JSON again, not merely produced without an exception.
  EXPECT_TRUE(ParseJson(text)) << text;
}

}  // namespace
}  // namespace platform
