// Libraries opened while the game runs: a function found by name works, and a missing library
// or function leaves an error that names it.
#include "engine/core/SharedLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedLibraryTest, BindsWhatTheLibraryHasAndNamesWhatIsMissing) {
  struct Case {
    const char* soname;
    const char* function;
    bool opens, binds;
    const char* errorNames;  // in error(), when something is missing
  };
  const Case cases[] = {
      {"libm.so.6", "cbrt", true, true, ""},
      {"libm.so.6", "no_such_function", true, false, "no_such_function"},
      {"libnot-installed.so.3", "cbrt", false, false, "libnot-installed.so.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.soname) + " " + c.function);
    engine::SharedLibrary library(c.soname);
    EXPECT_EQ(library.ok(), c.opens);
    double (*fn)(double) = nullptr;
    EXPECT_EQ(library.Bind(fn, c.function), c.binds);
    if (c.binds) {
      ASSERT_TRUE(fn);
      EXPECT_DOUBLE_EQ(fn(27.0), 3.0);
      EXPECT_EQ(library.error(), "");
    } else {
      EXPECT_FALSE(fn);
      EXPECT_NE(library.error().find(c.errorNames), std::string::npos) << library.error();
    }
  }
}

}  // namespace
