/*
 * Picks an animation's rule by plain substring search, so a word also matches inside a longer one.
 * Rule lists and names are lower-cased and trimmed before they meet. PickMappingKey tries the
 * strict test over the whole list, then the looser first-word test; both end in the same notKey
 * check.
 */
#include "songdata/maps/MappingKey.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string Trimmed(std::string_view text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

/// Lower-cased, trimmed parts of a comma-separated list; empty parts are kept.
std::vector<std::string> Parts(std::string_view list) {
  std::vector<std::string> parts;
  const std::string lower = Lower(list);
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = lower.find(',', start);
    // On the last part comma is npos, and npos - start still exceeds what is left, so substr stops
    // at the end: "a, b" gives "a" and "b".
    parts.push_back(Trimmed(std::string_view(lower).substr(start, comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

bool Occurs(const std::string& text, const std::string& word) { return text.find(word) != std::string::npos; }

bool NoneOccurs(const std::string& text, const std::string& notKey) {
  // Parts("") returns one empty word, which occurs in every text; without this return an empty
  // notKey would reject everything.
  if (notKey.empty()) return true;
  const auto parts = Parts(notKey);
  return std::none_of(parts.begin(), parts.end(), [&](const std::string& w) { return Occurs(text, w); });
}

}  // namespace

bool MappingKey::IsMap(std::string_view text) const {
  const std::string subject = Trimmed(Lower(text));
  const auto parts = Parts(key);
  if (!std::all_of(parts.begin(), parts.end(), [&](const std::string& w) { return Occurs(subject, w); })) return false;
  return NoneOccurs(subject, notKey);
}

bool MappingKey::IsMapFirstElement(std::string_view text) const {
  const std::string subject = Trimmed(Lower(text));
  // Parts returns at least one element, even for an empty key, so front() is valid.
  if (!Occurs(subject, Parts(key).front())) return false;
  return NoneOccurs(subject, notKey);
}

std::optional<std::size_t> PickMappingKey(const std::vector<MappingKey>& keys, std::string_view animationName) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].IsMap(animationName)) return i;
  // A separate pass, so a full match later in the list beats an earlier partial one: for
  // "idle_right", keys "idle,left" and "right" give index 1, not 0.
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].IsMapFirstElement(animationName)) return i;
  return std::nullopt;
}

}  // namespace game
