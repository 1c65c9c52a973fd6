// Ending the process at once (engine/core/ProcessEnd.h) after the game's own shutdown: a child
// process changes its preferences without saving, closes the store as the game does on its way
// out, logs a last line, leaves text in a C stream and ends. Afterwards the preferences file
// holds the change, the log its last line and the stream's file its text, the exit status is
// the one given, and the exit handlers ran only where the process ends the ordinary way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ProcessEnd.h"
#include "platform/files/TempFolder.h"
#include "platform/prefs/SqlitePreferences.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path g_handlerMarker;

std::string Contents(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

[[noreturn]] void ChangeThenEnd(const fs::path& folder, int status) {
  engine::SetLogLevel(spdlog::level::info);  // the tests run quieter
  engine::OpenLogFile(folder / "game.log");
  {
    auto store = SqlitePreferences::Open(folder / "prefs.db");
    store->SetInt("best", 40 + status);  // not saved: the store saves it as it closes
  }
  engine::Log().info("last line of run {}", status);  // info is not flushed at once
  std::FILE* stream = std::fopen((folder / "stream.txt").c_str(), "w");
  if (stream) std::fputs("buffered text", stream);  // left open
  g_handlerMarker = folder / "exit-handler-ran";
  std::atexit([] {
    if (std::FILE* marker = std::fopen(g_handlerMarker.c_str(), "w")) std::fclose(marker);
  });
  engine::EndProcess(status);
  std::exit(status);  // where EndProcess returns, the ordinary way
}

TEST(ProcessEnd, WhatWasSavedClosedOrWrittenOutlivesTheProcessAndNoTeardownRuns) {
  for (const int status : {0, 7}) {
    SCOPED_TRACE(status);
    testsupport::TempFolder tmp;
    EXPECT_EXIT(ChangeThenEnd(tmp.path(), status), ::testing::ExitedWithCode(status), "");
    auto store = SqlitePreferences::Open(tmp.path() / "prefs.db");
    EXPECT_EQ(store->GetInt("best", -1), 40 + status);
    EXPECT_NE(Contents(tmp.path() / "game.log").find("last line of run " + std::to_string(status)), std::string::npos);
    EXPECT_EQ(Contents(tmp.path() / "stream.txt"), "buffered text");
    EXPECT_EQ(fs::exists(tmp.path() / "exit-handler-ran"), !engine::EndProcessSkipsTeardown());
  }
}

}  // namespace
}  // namespace platform
