/*
 * Creeps the percent by steps drawn from a table and formats it.
 */
#include "frame/loading/LoadingPercent.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

void LoadingPercent::Advance(engine::Random& random) {
  if (percent > 98) return;
  const int step = kProgressSteps[random.Range(0, static_cast<int>(kProgressSteps.size()))];
  // 97 plus a step of 5 makes 102, cut to 99.
  percent = std::min(percent + step, 99);
}

std::string LoadingPercent::Text() const { return std::to_string(percent) + kPercentSuffix; }

}  // namespace game
