// Fuzz target: any bytes as a dialogue script. The rows are valid UTF-8, never blank, within
// the size cap, and every row splits into a speaker and a text without failing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "menus/story/dialog/DialogScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto script = game::dialog::ParseScript(text);
  if (!script) return 0;
  std::size_t bytes = 0;
  for (const auto& row : script->rows) {
    if (row.empty() || row.find('\n') != std::string_view::npos) std::abort();
    if (game::dialog::ValidUtf8(row) != row) std::abort();
    bytes += row.size();
    const auto parsed = game::dialog::ParseRow(row, script->hasExpression);
    if (parsed.speaker.size() + parsed.expression.size() + parsed.text.size() >= row.size()) std::abort();
  }
  // JSON rows gain their colons, and replaced bytes grow to three: bounded all the same.
  if (bytes > game::dialog::kMaxScriptBytes * 3 + 3 * script->rows.size()) std::abort();
  return 0;
}
