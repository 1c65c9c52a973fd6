/*
 * Sets an environment variable before the renderer opens and withdraws it when another renderer
 * turns up. set_ carries the count from the constructor to Settle, and 0 there means the variable
 * is not this object's to touch.
 */
#include "engine/render/RasteriserThreads.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

constexpr const char* kVariable = "LP_NUM_THREADS";

bool IsLlvmpipe(std::string_view glRenderer) {
  std::string lower(glRenderer);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("llvmpipe") != std::string::npos;
}

}  // namespace

RasteriserThreads::RasteriserThreads(int cpus) {
  if (std::getenv(kVariable)) return;  // the player's choice
  set_ = std::clamp(cpus, 1, kMost);
  setenv(kVariable, std::to_string(set_).c_str(), 1);
}

int RasteriserThreads::Settle(std::string_view glRenderer) {
  if (set_ == 0) return 0;
  if (!IsLlvmpipe(glRenderer)) {
    unsetenv(kVariable);
    set_ = 0;
  }
  return set_;
}

}  // namespace engine
