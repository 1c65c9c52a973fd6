/*
 * Converts between a list of ids and the comma-joined text, and removes repeats; a comma inside an
 * id is not escaped, so such an id comes back split into pieces.
 */
#include "frame/storage/IdList.h"

#include <algorithm>

namespace game {

std::vector<std::string> SplitIdList(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    if (comma > start) out.emplace_back(text.substr(start, comma - start));
    // The last piece sets start to size + 1, which ends the loop: "a,,b" yields a, skips the empty
    // piece and yields b.
    start = comma + 1;
  }
  return out;
}

std::string JoinIdList(const std::vector<std::string>& ids) {
  std::string out;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) out += ',';
    out += ids[i];
  }
  return out;
}

std::vector<std::string> WithoutDuplicates(const std::vector<std::string>& ids) {
  std::vector<std::string> out;
  for (const auto& id : ids)
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  return out;
}

}  // namespace game
