// A child process rewrites a checked save in a loop and is killed with SIGKILL at random
// moments; the save on the disk is always whole and at least as new as the last write the
// child reported.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "platform/files/CheckedFile.h"
#include "platform/files/TempFolder.h"

namespace platform {
namespace {

/// Save number `i`: its number first, then a body whose length changes from save to save.
std::string Save(int i) { return std::to_string(i) + "\n" + std::string(static_cast<std::size_t>(i * 7919 % 300'000), 'a' + i % 26); }

int SaveNumber(const std::string& payload) { return std::stoi(payload.substr(0, payload.find('\n'))); }

[[noreturn]] void Writer(const std::filesystem::path& path, int first, int reportFd) {
  engine::Log().set_level(spdlog::level::off);
  Files files;
  for (int i = first;; ++i) {
    if (!WriteChecked(files, path, Save(i))) _exit(3);
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
  }
}

TEST(KilledWriter, TheSaveIsAlwaysWhole) {
  testsupport::TempFolder tmp;
  const auto path = tmp / "gamedata.dat";
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pause(0, 30);
  int reported = 0;
  for (int round = 0; round < 12; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      Writer(path, reported + 1, fds[1]);
    }
    close(fds[1]);
    int n = 0;
    if (round % 2 == 1 && read(fds[0], &n, sizeof n) == sizeof n) reported = std::max(reported, n);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    while (read(fds[0], &n, sizeof n) == sizeof n) reported = std::max(reported, n);
    close(fds[0]);

    const CheckedRead read = ReadChecked(Files(), path);
    if (reported == 0 && read.state == CheckedState::Missing) continue;
    ASSERT_EQ(read.state, CheckedState::Ok) << "round " << round << ": " << read.error;
    const int onDisk = SaveNumber(read.payload);
    ASSERT_GE(onDisk, reported) << "a reported save was lost";
    ASSERT_LE(onDisk, reported + 1);
    ASSERT_TRUE(read.payload == Save(onDisk)) << "save " << onDisk << " is not whole";
    reported = onDisk;
  }
  EXPECT_GE(reported, 6);
}

}  // namespace
}  // namespace platform
