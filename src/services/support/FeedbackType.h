// FeedbackType: what a player's feedback is about. It goes to the support service as its
// number; the feedback form lists the names in value order.
#pragma once

#include <array>
#include <string_view>

namespace game {

enum class FeedbackType { Others = 0, Bug = 1, NewFeature = 2 };

/// The names shown in the feedback form's drop-down, index = value.
inline constexpr std::array<std::string_view, 3> kFeedbackTypeNames = {"Others", "Bug", "NewFeature"};

}  // namespace game
