/*
 * Helpers shared by the filters: one narrows a context to its play record, the others build
 * condition texts.
 */
#include "progression/achievements/filters/BaseAchievementFilter.h"

#include "platform/text/Numbers.h"

namespace game {

const PlaySession* RecordOf(const IAchievementContext* context) {
  const auto* play = dynamic_cast<const PlaySessionContext*>(context);
  return play ? play->session.get() : nullptr;
}

std::string NumberText(int value) { return std::to_string(value); }
std::string NumberText(float value) { return platform::FormatInvariant(value); }

std::string ReplaceAll(std::string text, std::string_view keyword, std::string_view value) {
  if (keyword.empty()) return text;
  // The search resumes behind the inserted value, so a value containing the keyword is not
  // replaced again: "a" by "aa" in "ba" gives "baa" and ends.
  for (std::size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + value.size()))
    text.replace(at, keyword.size(), value);
  return text;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out.append(separator);
    out.append(parts[i]);
  }
  return out;
}

}  // namespace game
