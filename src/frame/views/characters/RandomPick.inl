// RandomPick's body (declared in Triggers.h).
#pragma once

#include <algorithm>

#include "frame/util/RandomUtils.h"

namespace game {

template <typename T>
std::vector<T> RandomPick(const std::vector<T>& items, int& count) {
  if (count < 1) return items;
  std::vector<T> list = items;
  RandomUtils::Shuffle(list);
  count = std::min(count, static_cast<int>(list.size()));
  list.resize(static_cast<std::size_t>(count));
  return list;
}

}  // namespace game
