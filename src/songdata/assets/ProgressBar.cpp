/*
 * Pushes the stored fraction to the slider and, as text, to the label, passing over whichever of
 * them is not there.
 */
#include "songdata/assets/ProgressBar.h"

#include <fmt/format.h>

namespace game {

std::string ProgressBar::Label(float fraction, int megabytes) {
  // 0.4567 becomes 45.67 and prints as 45.7.
  const std::string t = fmt::format("{:.1f}", static_cast<double>(fraction) * 100.0);
  return megabytes != 0 ? fmt::format("{}% - {}MB", t, megabytes) : fmt::format("{}%", t);
}

void ProgressBar::Refresh() {
  if (auto* s = slider.get()) s->SetValue(percentComplete);
  if (auto* l = percentLabel.get()) l->SetText(Label(percentComplete, totalDownloadSizeInMB));
}

}  // namespace game
