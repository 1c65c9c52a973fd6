// The log file: a folder or a FIFO where it belongs is refused with a warning (the open of a
// FIFO would wait for a reader for ever), and logging goes on to the console.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

TEST(LogFile, AFolderOrFifoInItsPlaceIsRefusedWithoutWaiting) {
  for (const char* kind : {"folder", "FIFO", "symlink loop"}) {
    std::string pattern = (fs::temp_directory_path() / "tempo-clash-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const fs::path file = folder / "game.log";
    if (kind == std::string("folder")) {
      fs::create_directory(file);
    } else if (kind == std::string("FIFO")) {
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    } else {
      fs::create_symlink("game.log", file);
    }
    const std::size_t sinks = engine::Log().sinks().size();
    {
      testsupport::LogCapture log;
      engine::OpenLogFile(file);
      EXPECT_TRUE(log.Contains("not a regular file")) << kind;
    }
    EXPECT_EQ(engine::Log().sinks().size(), sinks) << kind << ": no file sink added";
    fs::remove_all(folder);
  }
}

}  // namespace
