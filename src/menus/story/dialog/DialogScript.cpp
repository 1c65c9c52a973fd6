/*
 * Turns raw script text into rows and splits a row into its parts. ParseScript caps the length,
 * repairs the encoding, rewrites JSON as line-format rows and then splits on newlines, so both
 * formats share one row reader. The hasExpression it works out for the whole script must be handed
 * to ParseRow with each row, since a row alone does not tell an expression from text holding a
 * colon.
 */
#include "menus/story/dialog/DialogScript.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace game::dialog {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

/// Length of the valid UTF-8 sequence starting at `s[i]`, 0 when it is not one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned min = 0;
  unsigned cp = 0;
  if ((c & 0xE0) == 0xC0) n = 2, min = 0x80, cp = c & 0x1F;
  else if ((c & 0xF0) == 0xE0) n = 3, min = 0x800, cp = c & 0x0F;
  else if ((c & 0xF8) == 0xF0) n = 4, min = 0x10000, cp = c & 0x07;
  else return 0;
  // Checked before the loop, so a sequence cut off by the end of the text is refused without
  // reading past it.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past Unicode's end: C0 AF decodes to 0x2F, below
  // the two-byte minimum 0x80, so it returns 0.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool Blank(std::string_view row) {
  return std::all_of(row.begin(), row.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

std::string Member(const nlohmann::json& element, const char* name) {
  const auto it = element.find(name);
  return it != element.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The JSON format as line-format text; none when it does not parse.
std::optional<std::string> JsonRows(std::string_view text) {
  // With exceptions off, bad JSON comes back as a discarded value instead of throwing.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  std::string rows;
  const auto list = json.find("dialogue");
  // An object without a dialogue array gives an empty script, not a missing one.
  if (list == json.end() || !list->is_array()) return rows;
  for (const auto& element : *list) {
    if (!element.is_object()) continue;
    if (!rows.empty()) rows += '\n';
    // The three colons are written even when members are absent, so an empty element still becomes
    // ":::".
    rows += ":" + Member(element, "portrait") + ":" + Member(element, "expression") + ":" + Member(element, "text");
  }
  return rows;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceLength(text, i);
    if (n == 0) {
      out += kReplacement;
      // Only one byte is skipped, so a valid character right after a broken lead byte survives.
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::optional<Script> ParseScript(std::string_view text) {
  if (text.size() > kMaxScriptBytes) {
    // If the limit falls inside a character, the cut moves back to its first byte: a three-byte
    // character starting at 65535 is dropped whole rather than turned into replacement marks.
    std::size_t cut = kMaxScriptBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text = text.substr(0, cut);
  }
  // Repaired before the JSON test, because the parser refuses invalid UTF-8 and one bad byte would
  // lose the whole script.
  std::string lines = ValidUtf8(text);
  if (!lines.empty() && lines.front() == '{') {
    auto rows = JsonRows(lines);
    if (!rows) return std::nullopt;
    lines = std::move(*rows);
  }
  Script script;
  // A view into lines, which must stay unchanged during the loop; the rows are copies.
  std::string_view rest = lines;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view row = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    if (!Blank(row)) script.rows.emplace_back(row);
  }
  // One row with fewer than three colons turns expressions off for all rows; a script without rows
  // gets true.
  script.hasExpression = std::all_of(script.rows.begin(), script.rows.end(), [](const std::string& row) {
    return std::count(row.begin(), row.end(), ':') >= 3;
  });
  return script;
}

Row ParseRow(std::string_view row, bool hasExpression) {
  Row out;
  if (row.empty()) return out;
  row.remove_prefix(1);  // the leading colon
  // Takes up to the next colon, or everything left when there is none, which leaves later parts
  // empty. With expressions, ":hero:happy:Wait: what" gives "hero", "happy" and "Wait: what".
  const auto take = [&row]() {
    const std::size_t colon = row.find(':');
    std::string part(row.substr(0, colon));
    row = colon == std::string_view::npos ? std::string_view() : row.substr(colon + 1);
    return part;
  };
  out.speaker = take();
  if (hasExpression) out.expression = take();
  out.text = std::string(row);
  return out;
}

}  // namespace game::dialog
