// Test entry point: quiet logging (warnings and errors only) and headless SDL drivers.
//
// A test process killed by SIGTERM shows in ctest only as "Subprocess terminated": nothing in
// the game or the tests sends one, and ctest ends a test that runs out of time with SIGKILL
// (reported as a timeout). So a SIGTERM comes from outside, and the process says who sent it
// (its pid and command line, from the kernel's record of the signal) before it ends as it
// would have.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Log.h"

namespace {

// Only calls that are safe in a signal handler (no formatting library, no allocation).
void Write(const char* text, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(STDERR_FILENO, text, length);
    if (n <= 0) return;
    text += n;
    length -= static_cast<std::size_t>(n);
  }
}

void WriteText(const char* text) {
  std::size_t n = 0;
  while (text[n]) ++n;
  Write(text, n);
}

/// Decimal digits of `value` at the end of `out` (at least 12 chars); returns where they start.
char* Digits(long value, char* end) {
  char* at = end;
  *--at = '\0';
  do {
    *--at = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && at > end - 12);
  return at;
}

void NameTheSender(int signal, siginfo_t* info, void*) {
  char number[24];
  WriteText("\n*** SIGTERM from pid ");
  WriteText(Digits(info->si_pid, number + sizeof number));
  WriteText(": ");
  char path[40] = "/proc/";
  char* p = path + 6;
  for (const char* d = Digits(info->si_pid, number + sizeof number); *d;) *p++ = *d++;
  for (const char* s = "/cmdline"; *s;) *p++ = *s++;
  *p = '\0';
  if (const int fd = ::open(path, O_RDONLY); fd >= 0) {
    char line[512];
    const ssize_t n = ::read(fd, line, sizeof line);
    ::close(fd);
    for (ssize_t i = 0; i < n; ++i)
      if (line[i] == '\0') line[i] = ' ';
    if (n > 0) Write(line, static_cast<std::size_t>(n));
  } else {
    WriteText("(gone)");
  }
  WriteText("\n");
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
  struct sigaction action {};
  action.sa_sigaction = NameTheSender;
  action.sa_flags = SA_SIGINFO | SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::SetLogLevel(spdlog::level::warn);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
