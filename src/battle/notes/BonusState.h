// BonusState: the rating of a press on a note. A miss is not a rating; misses are counted
// apart. The values are fixed (they index counters and are stored in play records).
#pragma once

namespace game {

enum class BonusState { PERFECT = 0, GOOD = 1, COOL = 2, BAD = 3 };

}  // namespace game
