// How an AND/OR group combines its targets.
#pragma once

namespace game {

enum class ConditionMode { AND = 0, OR = 1 };

}  // namespace game
