/*
 * Turns a download's progress into a whole percent and the overlay's text.
 */
#include "songdata/packs/PackProgressText.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

int PackDownloadPercent(float progress) {
  if (!(progress > 0)) return 0;  // also NaN
  if (progress > 1) progress = 1;
  // Truncated, not rounded: 0.999 gives 9990, then 99, so 100 appears only at full progress.
  const int basisPoints = static_cast<int>(std::trunc(static_cast<double>(progress) * 10000.0));
  return basisPoints / 100;
}

std::string PackDownloadText(float progress) {
  return fmt::format("Downloading data...{}%", PackDownloadPercent(progress));
}

}  // namespace game
