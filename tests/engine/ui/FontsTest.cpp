// The UI's fonts: each file is read once and every size opens from those bytes; each size and
// outline opens once; a missing file is named once and draws nothing.
#include "engine/ui/Fonts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

TEST(FontsTest, EachFileIsReadOnceAndEachSizeOpenedOnce) {
  if (!TTF_WasInit()) {
    ASSERT_EQ(TTF_Init(), 0);
  }
  const fs::path dir = fs::temp_directory_path() / ("fonts-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(engine::ui::FontLibrary::kRegularPath, dir / "regular.ttf", fs::copy_options::overwrite_existing);
  testsupport::LogCapture log;
  {
    engine::ui::FontLibrary fonts(dir / "regular.ttf", dir / "bold.ttf");  // no bold file
    TTF_Font* small = fonts.Get(false, 20);
    ASSERT_TRUE(small);
    fs::remove(dir / "regular.ttf");  // later sizes come from the bytes read for the first
    struct Case {
      int size, outline;
      bool same;  // as the first font
    };
    const Case cases[] = {{20, 0, true}, {32, 0, false}, {20, 2, false}, {0, 0, false}, {1, 0, false}};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.size) + " px, outline " + std::to_string(c.outline));
      TTF_Font* font = fonts.Get(false, c.size, c.outline);
      ASSERT_TRUE(font);
      EXPECT_EQ(font == small, c.same);
    }
    EXPECT_EQ(fonts.openCount(), 4u);  // 20, 32, 20 outlined, and 1 (what 0 px clamps to)
    EXPECT_FALSE(fonts.Get(true, 20));
    EXPECT_FALSE(fonts.Get(true, 40));
    EXPECT_EQ(log.Count("bold.ttf"), 1);
  }
  fs::remove_all(dir);
}

}  // namespace
