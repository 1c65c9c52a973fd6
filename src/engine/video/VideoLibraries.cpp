/*
 * Runs av::Available() on its own thread and hands back the future.
 */
#include "engine/video/VideoLibraries.h"

#include "engine/video/LibAv.h"

namespace engine {

std::future<bool> OpenVideoLibrariesAhead() {
  return std::async(std::launch::async, [] { return av::Available(); });
}

}  // namespace engine
