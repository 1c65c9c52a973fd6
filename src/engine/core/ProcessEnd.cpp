/*
 * Flushes the logs and C streams, then exits at once unless the compiler's AddressSanitizer macros
 * made this a leak-checked build.
 */
#include "engine/core/ProcessEnd.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakCheckedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLeakCheckedBuild = true;
#else
constexpr bool kLeakCheckedBuild = false;
#endif
#else
constexpr bool kLeakCheckedBuild = false;
#endif

}  // namespace

bool EndProcessSkipsTeardown() { return !kLeakCheckedBuild; }

void EndProcess(int status) {
  Log().flush();
  Debug().flush();
  // Null flushes every open output stream; _exit would discard whatever they still buffer.
  std::fflush(nullptr);
  if (EndProcessSkipsTeardown()) _exit(status);
}

}  // namespace engine
