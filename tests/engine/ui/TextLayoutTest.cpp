// Text laid out and drawn into its image: a line of one style is as wide as the font measures
// it whole (kerning across its words counts), and nothing of it is cut off at the image's
// right edge.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Fonts.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

using namespace engine::ui;

/// The rightmost column holding any ink; -1 for none.
int RightmostInk(const engine::Image& img) {
  for (int x = img.width() - 1; x >= 0; --x)
    for (int y = 0; y < img.height(); ++y)
      if (img.at(x, y).a > 0) return x;
  return -1;
}

TEST(TextLayoutTest, LastGlyphOfALineIsNeverCutOff) {
  const bool started = TTF_WasInit() == 0 && TTF_Init() == 0;
  struct TtfEnd {
    bool on;
    ~TtfEnd() {
      if (on) TTF_Quit();
    }
  } end{started};
  FontLibrary fonts;
  struct Case {
    const char* text;
    int pixelSize;
    bool bold;
  };
  const Case cases[] = {
      {"Load asset fail, please try again!", 15, false}, {"Load asset fail, please try again!", 26, true},
      {"keep playing, or start the song again.", 15, false}, {"AVAVAV WAWAWA.", 40, false}, {"f!", 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " at " << c.pixelSize);
    const TextStyle style{c.pixelSize, c.bold, 0, 1};
    const TextBlock block = LayoutText(fonts, PlainRuns(c.text), style, 0);
    if (block.lines.empty()) GTEST_SKIP() << "no font";
    int whole = 0, h = 0;
    ASSERT_EQ(TTF_SizeUTF8(fonts.Get(c.bold, c.pixelSize), c.text, &whole, &h), 0);
    EXPECT_FLOAT_EQ(block.lines.at(0).width, static_cast<float>(whole));
    const engine::Image img = RenderTextBlock(fonts, block, style, 0.5f, engine::Color::white(), engine::Color::black());
    const int ink = RightmostInk(img);
    ASSERT_GE(ink, 0);
    EXPECT_LT(ink, img.width() - 1) << "ink reaches the right edge: the line is cut";
  }
}

}  // namespace
