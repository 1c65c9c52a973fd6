// The log file: a folder or a FIFO where it belongs is refused with a warning (the open of a
// FIFO would wait for a reader for ever), and logging goes on to the console.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

TEST(LogFile, AFolderOrFifoInItsPlaceIsRefusedWithoutWaiting) {
  for (const char* kind : {"folder", "FIFO", "symlink loop"}) {
    // mkdtemp replaces the X's in place, so the pattern must be a writable string, and the
    // folder's path is read from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "tempo-clash-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const fs::path file = folder / "game.log";
    if (kind == std::string("folder")) {
      fs::create_directory(file);
    } else if (kind == std::string("FIFO")) {
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    } else {
      // The relative target is looked up in the link's own folder, so the link points at itself
      // and following it never reaches a file.
      fs::create_symlink("game.log", file);
    }
    // Both counts are taken while no capture is alive, so a sink belonging to the capture can't
    // blur the comparison.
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

TEST(LogFile, ADeveloperRunsDebugLinesGoToTheFileToo) {
  std::string pattern = (fs::temp_directory_path() / "tempo-clash-log-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  // The "logs" folder doesn't exist yet, so opening the file has to create it.
  const fs::path file = folder / "logs" / "game.log";
  const std::size_t mainSinks = engine::Log().sinks().size();
  const std::size_t debugSinks = engine::Debug().sinks().size();
  engine::OpenLogFile(file);
  ASSERT_EQ(engine::Log().sinks().size(), mainSinks + 1);
  ASSERT_EQ(engine::Debug().sinks().size(), debugSinks + 1);
  // The file is already open here, so only the switched-off channel can keep this line out of it.
  engine::Debug().debug("unheard while the channel is off");
  engine::SetDebugLogging(true);
  engine::Debug().debug("push SongClearedActivity 1234");
  engine::SetDebugLogging(false);
  // Buffered lines must be on disk before the file is read back.
  engine::Debug().flush();
  // The loggers outlive the test, so the sinks it added are taken off again. This relies on new
  // sinks going to the end of the list.
  engine::Log().sinks().pop_back();
  engine::Debug().sinks().pop_back();
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("[debug] push SongClearedActivity 1234"), std::string::npos) << text;
  EXPECT_EQ(text.find("unheard"), std::string::npos) << text;
  fs::remove_all(folder);
}

}  // namespace
