// Durability: a child process writes and saves in a loop and is killed with SIGKILL at
// random moments. Every reopen must hold a whole save, at least as new as the last one the
// child reported, with every key exactly as that save left it.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "platform/files/TempFolder.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/SqlitePreferences.h"

namespace platform {
namespace {

constexpr int kChurnKeys = 40;

/// Step `i` of the writer; the store after steps 1..i is a function of i alone.
void Step(IPreferences& p, int i) {
  p.SetInt("counter", i);
  p.SetString("text", fmt::format("value-{}", i));
  p.SetFloat("half", static_cast<float>(i) * 0.5f);
  p.SetString(fmt::format("key-{}", i % kChurnKeys), std::string(static_cast<std::size_t>(i * 37 % 3000), 'x'));
  if (i % 3 == 0) p.DeleteKey(fmt::format("key-{}", (i + kChurnKeys / 2) % kChurnKeys));
  if (i % 97 == 0) p.SetInt(fmt::format("rare-{}", i), i);
}

[[noreturn]] void Writer(const std::filesystem::path& file, int reportFd) {
  engine::Log().set_level(spdlog::level::off);
  auto store = SqlitePreferences::Open(file);
  for (int i = store->GetInt("counter", 0) + 1;; ++i) {
    Step(*store, i);
    if (!store->Save()) _exit(3);
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
    store->SetInt("unsaved", i);  // only a later save may carry it
  }
}

/// Every key the store should hold after steps 1..n.
void ExpectStateOf(int n, const IPreferences& got) {
  MemoryPreferences expected;
  for (int i = 1; i <= n; ++i) Step(expected, i);
  for (int k = 0; k < kChurnKeys; ++k) {
    const std::string key = fmt::format("key-{}", k);
    ASSERT_EQ(got.HasKey(key), expected.HasKey(key)) << key << " at counter " << n;
    ASSERT_EQ(got.GetString(key, "?"), expected.GetString(key, "?")) << key << " at counter " << n;
  }
  for (int i = 97; i <= n; i += 97) ASSERT_EQ(got.GetInt(fmt::format("rare-{}", i), -1), i);
  ASSERT_EQ(got.GetString("text"), expected.GetString("text"));
  ASSERT_EQ(got.GetFloat("half", -1), expected.GetFloat("half", -1));
  // Set after save n, it can only have reached the file with a later save.
  ASSERT_LT(got.GetInt("unsaved", -1), n) << "a write after the last save reached the file";
}

TEST(PrefsDurability, KilledAtRandomMomentsKeepsEverySavedValue) {
  testsupport::TempFolder tmp;
  const auto file = tmp / "prefs.db";
  std::mt19937 rng(20261230);
  std::uniform_int_distribution<int> pause(0, 40);
  int reported = 0;
  for (int round = 0; round < 16; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      Writer(file, fds[1]);
    }
    close(fds[1]);
    int saved = 0;
    // Odd rounds let the writer land a save first, so every round moves on even on a slow
    // machine; even rounds may also kill it while it opens and recovers the store.
    if (round % 2 == 1 && read(fds[0], &saved, sizeof saved) == sizeof saved) reported = std::max(reported, saved);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
    while (read(fds[0], &saved, sizeof saved) == sizeof saved) reported = std::max(reported, saved);
    close(fds[0]);

    auto store = SqlitePreferences::Open(file);
    ASSERT_TRUE(store->persistent());
    ASSERT_TRUE(store->movedAside().empty()) << "round " << round;
    const int counter = store->GetInt("counter", 0);
    ASSERT_GE(counter, reported) << "a reported save was lost in round " << round;
    ASSERT_LE(counter, reported + 1) << "at most the save in flight may land unreported";
    ExpectStateOf(counter, *store);
    reported = counter;
  }
  RecordProperty("saves", reported);
  EXPECT_GE(reported, 8) << "the writer hardly ran; the test proved little";
}

}  // namespace
}  // namespace platform
