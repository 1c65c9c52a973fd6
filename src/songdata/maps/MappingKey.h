// MappingKey: a text rule of the animation importer. `key` lists comma-separated words that
// must all occur in a text, `notKey` words none of which may occur (empty: no restriction);
// a matching text maps to `mappingKey`. Comparison ignores letter case; words are trimmed.
// A notKey with an empty part (a trailing comma) fails every text, since the empty word
// occurs everywhere. Plain value, any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct MappingKey {
  std::string key = "idle";
  std::string notKey;
  std::string mappingKey;

  /// Every word of key occurs in the text, and no word of notKey.
  bool IsMap(std::string_view text) const;
  /// The first word of key occurs in the text, and no word of notKey.
  bool IsMapFirstElement(std::string_view text) const;
};

/// The importer's pick for an animation name: the first key for which IsMap holds, else the
/// first for which IsMapFirstElement holds, else none.
std::optional<std::size_t> PickMappingKey(const std::vector<MappingKey>& keys, std::string_view animationName);

}  // namespace game
