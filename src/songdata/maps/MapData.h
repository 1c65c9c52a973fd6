// MapData: the root component of a song's map (stage, characters, sounds, tuning). For now
// it carries the chart texts a map may bring; the rest of the map follows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class MapData : public engine::Component {
 public:
  /// Chart texts in the order easy, normal, hard; empty for most maps (the song's own charts
  /// are used then).
  std::vector<std::string> noteDatas;
};

}  // namespace game
