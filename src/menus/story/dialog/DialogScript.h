// Dialogue scripts: the text a story dialogue box reads, as rows and as the speaker, expression
// and words of one row. Two formats:
//   line format  one row a line, ":speaker:expression:text" or ":speaker:text"; blank lines go
//   JSON format  {"dialogue": [{"portrait": .., "expression": .., "text": ..}]}, chosen when the
//                text begins with '{'; each element becomes a row of the line format
// A script has expressions when every row holds at least three colons. Pure functions, so the
// box and its tests share them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::dialog {

/// Scripts longer than this are cut here (at a character boundary) before they are read.
inline constexpr std::size_t kMaxScriptBytes = 64 * 1024;
/// Rows shorter than this are never shown.
inline constexpr std::size_t kMinRowLength = 4;

struct Script {
  std::vector<std::string> rows;
  bool hasExpression = false;
};

struct Row {
  std::string speaker;
  std::string expression;
  std::string text;
};

/// The rows of a script's text (invalid UTF-8 replaced by U+FFFD); none when the text is JSON
/// that does not parse, which counts as a missing script.
std::optional<Script> ParseScript(std::string_view text);

/// Speaker, expression and text of a row. The speaker is split off once; with expressions the
/// expression next, and the rest is the text, colons and all.
Row ParseRow(std::string_view row, bool hasExpression);

/// `text` with every byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace game::dialog
