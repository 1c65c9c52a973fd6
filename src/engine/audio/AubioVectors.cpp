#include "engine/audio/AubioVectors.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace engine::aubio {
namespace {

using Loaded = BoundLibrary<Functions>;

const Loaded& Library() {
  // Kept for the whole run: an analyser may be freed on the way out after this file's statics.
  static const Loaded* loaded = [] {
    auto* l = new Loaded(AUBIO_SONAME);
#define ENGINE_AUBIO_BIND(name) l->Bind(l->functions.name, #name);
    ENGINE_AUBIO_FUNCTIONS(ENGINE_AUBIO_BIND)
#undef ENGINE_AUBIO_BIND
    if (!l->error.empty()) Log().error("audio analysis: {}; no beats, onsets or spectrum are found", l->error);
    return l;
  }();
  return *loaded;
}

}  // namespace

bool Available() { return Library().error.empty(); }

const Functions& Fn() { return Library().functions; }

}  // namespace engine::aubio
