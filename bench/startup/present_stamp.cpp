// Preloaded (LD_PRELOAD) into each program scripts/startup-bench times: notes when the program's
// frames reach the screen, so the game and the empty window are timed the same way, to a frame
// rather than to the end of the process. Every SDL_RenderPresent, once the real one returns,
// writes "<presents so far> <wall-clock seconds>" over the file STARTUP_BENCH_STAMP names; what
// the file holds when the process is gone is its last present, the one the bench times (the
// empty window's only frame; the game's first home frame, since the bench quits it there).
// The wall clock is the one bash's $EPOCHREALTIME reads, which the script starts at launch.
// Plain C and SDL's declaration, nothing of the game; a program that never presents writes
// nothing, and without the variable the shim only passes the call on.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using PresentFn = void (*)(SDL_Renderer*);

PresentFn RealPresent() {
  static const PresentFn real = reinterpret_cast<PresentFn>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  return real;
}

void Stamp(long presents) {
  static const int fd = [] {
    const char* path = std::getenv("STARTUP_BENCH_STAMP");
    return path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  }();
  if (fd < 0) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // Fixed width, so a later stamp covers an earlier one whole.
  char line[64];
  const int n = std::snprintf(line, sizeof line, "%12ld %12lld.%09ld\n", presents, static_cast<long long>(now.tv_sec), now.tv_nsec);
  if (n > 0 && pwrite(fd, line, static_cast<size_t>(n), 0) < 0) return;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static long presents = 0;
  if (PresentFn real = RealPresent()) real(renderer);
  Stamp(++presents);
}
