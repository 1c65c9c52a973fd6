/*
 * Keeps the distinct lanes pressed during a play and renders the record as one line of log text.
 */
#include "frame/views/PlaySession.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>

namespace game {

void PlaySession::OnPressedLane(int lane) {
  if (std::find(pressedLanes.begin(), pressedLanes.end(), lane) == pressedLanes.end()) pressedLanes.push_back(lane);
}

std::string PlaySession::ToString() const {
  // Cut to whole seconds, since %S would otherwise print the clock's fractional digits as well.
  const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(date);
  // GetGameMode() is virtual, so a two-player record logs TwoJamber here.
  return fmt::format(
      "accuracy: {}, miss {}, rating {}, date {:%Y-%m-%d %H:%M:%S}, difficulty {}, week {}, game mode {}, clear week {}, "
      "song id {}, pressed lane {}, try week {}",
      accuracy, missCount, rating, seconds, game::ToString(difficulty), week, game::ToString(GetGameMode()),
      clearWeek ? "True" : "False", songId, PressedLaneCount(), tryWeek ? "True" : "False");
}

}  // namespace game
