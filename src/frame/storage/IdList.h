// Lists of ids as the preferences hold them: one text with the ids joined by ",".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The entries of `text` split at ","; empty entries are dropped.
std::vector<std::string> SplitIdList(std::string_view text);
/// The ids joined by ",".
std::string JoinIdList(const std::vector<std::string>& ids);
/// `ids` without repeats, first occurrence kept, order otherwise unchanged.
std::vector<std::string> WithoutDuplicates(const std::vector<std::string>& ids);

}  // namespace game
