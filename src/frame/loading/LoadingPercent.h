// The percent both loading overlays show. It is not tied to real progress: every frame it
// creeps up by a random step (0 most of the time, else 1 to 5), never past 99 on its own,
// and only an explicit end sets 100. A caller may show its own text instead.
#pragma once

#include <array>
#include <string>

namespace engine {
class Random;
}

namespace game {

struct LoadingPercent {
  static constexpr std::array<int, 18> kProgressSteps{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
  static constexpr const char* kPercentSuffix = "%";

  int percent = 0;
  bool isCustomText = false;

  /// One frame of creep: while at most 98, add a random step and cap at 99.
  void Advance(engine::Random& random);
  /// The number followed by "%".
  std::string Text() const;
};

}  // namespace game
