// ProgressBar: a slider and a percent label. The label is the percent with one decimal,
// "45.7%", followed by " - 12MB" when a download size in whole megabytes is known. Setting
// either value refreshes the bar. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class ProgressBar : public engine::Component {
 public:
  int totalDownloadSizeInMB = 0;
  float percentComplete = 0;  // 0..1
  engine::Handle<engine::ui::Slider> slider;
  engine::Handle<engine::ui::Text> percentLabel;

  void PercentComplete(float fraction) {
    percentComplete = fraction;
    Refresh();
  }
  void TotalDownloadSizeInMB(int megabytes) {
    totalDownloadSizeInMB = megabytes;
    Refresh();
  }
  void Refresh();

  /// The label for a fraction and a size (0: no size).
  static std::string Label(float fraction, int megabytes);
};

}  // namespace game
