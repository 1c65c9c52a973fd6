/*
 * Opens the libav* libraries at run time and fills the table of function pointers that the video
 * code calls through. The first call to Available() or Fn() does the loading, and later calls
 * share that one result, success or failure.
 */
#include "engine/video/LibAv.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace engine::av {
namespace {

// The sonames of the ABI the headers describe.
std::vector<std::string> Sonames() {
  // The major versions come from the headers compiled against, so the struct layouts match; a
  // major of 59 asks for "libavutil.so.59". Libraries that others depend on come first.
  return {"libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR),
          "libswresample.so." + std::to_string(LIBSWRESAMPLE_VERSION_MAJOR),
          "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
          "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
          "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR)};
}

struct Loaded {
  std::vector<std::unique_ptr<SharedLibrary>> libraries;
  Functions functions;
  std::string error;
};

// Returns an object even on failure, with the first problem in its error. A library that does not
// open ends the load before any function is bound, leaving the whole table null.
Loaded* Load() {
  auto* loaded = new Loaded;
  for (const std::string& soname : Sonames()) {
    auto library = std::make_unique<SharedLibrary>(soname);
    if (!library->ok()) {
      loaded->error = library->error();
      return loaded;
    }
    loaded->libraries.push_back(std::move(library));
  }
  // Each function from whichever of the libraries has it.
  auto bind = [loaded](auto& fn, const char* name) {
    for (const auto& library : loaded->libraries)
      if (library->Bind(fn, name)) return;
    if (loaded->error.empty()) loaded->error = std::string("the video libraries have no function ") + name;
  };
// Expands to one bind call per listed function, so a new entry in the header's list is bound
// without a change here.
#define ENGINE_LIBAV_BIND(name) bind(loaded->functions.name, #name);
  ENGINE_LIBAV_FUNCTIONS(ENGINE_LIBAV_BIND)
#undef ENGINE_LIBAV_BIND
  if (loaded->error.empty()) loaded->functions.av_log_set_level(AV_LOG_FATAL);
  return loaded;
}

const Loaded& Libraries() {
  // Kept for the whole run: decoders on workers may still call in while the game shuts down.
  static const Loaded* loaded = [] {
    Loaded* l = Load();
    if (!l->error.empty()) Log().error("video: {}; videos neither play nor record", l->error);
    return l;
  }();
  return *loaded;
}

}  // namespace

bool Available(std::string* why) {
  const Loaded& loaded = Libraries();
  if (why && !loaded.error.empty()) *why = loaded.error;
  return loaded.error.empty();
}

// This loads too but cannot report failure, and the table may then hold null pointers.
const Functions& Fn() { return Libraries().functions; }

}  // namespace engine::av
