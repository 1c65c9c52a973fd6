// Cutting a label's text to one line: after the last whole word that fits, else between letters.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextLayout.h"
#include "frame/ui/layout/OneLineText.h"

namespace {

// Ten units a letter, the ellipsis one letter.
float Measure(const std::string& s) { return 10.0f * static_cast<float>(engine::ui::Utf8Length(s)); }

TEST(OneLineTextTest, CutsAfterTheLastWholeWordThatFits) {
  struct Case {
    const char* text;
    float width;
    const char* shown;
  };
  const Case cases[] = {
      {"one two three", 200, "one two three"},
      {"one two three", 85, "one two\xE2\x80\xA6"},
      {"one two three", 75, "one\xE2\x80\xA6"},
      {"Static Crush - Vela", 150, "Static Crush\xE2\x80\xA6"},  // no dangling separator
      {"abcdefghij", 55, "abcd\xE2\x80\xA6"},                     // one word: between letters
      {"abcdefghij klm", 55, "abcd\xE2\x80\xA6"},
      {"Đường dài", 45, "Đườ\xE2\x80\xA6"},                        // letters, not bytes
      {"ab", 5, "\xE2\x80\xA6"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::OneLineText::Elide(c.text, c.width, Measure), c.shown) << c.text;
}

}  // namespace
