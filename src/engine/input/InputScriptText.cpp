/*
 * Turns a plain-text script into input steps, one per line: a frame number, a verb and its
 * arguments, with # starting a comment. The loader reads the whole file and passes it to the
 * parser, which cuts it into lines and words and has the verb's rule build the action. A line that
 * does not fit is logged and skipped while the rest still load. Words are views into the line, and
 * some rules measure distances between them, so both must come from the same text.
 */
#include "engine/input/InputScriptText.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Carriage return counts as a blank, so files with Windows line ends parse the same.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

template <typename T>
std::optional<T> Number(std::string_view w) {
  T v{};
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // The whole word must be used up: "12px" stops at p and is refused rather than read as 12.
  if (ec != std::errc{} || end != w.data() + w.size()) return std::nullopt;
  return v;
}

std::optional<Vec2> Point(const std::vector<std::string_view>& w, std::size_t at) {
  if (w.size() < at + 2) return std::nullopt;
  const auto x = Number<float>(w[at]), y = Number<float>(w[at + 1]);
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

/// The action of a line's words after the frame; none when they do not make one.
std::optional<InputAction> Action(const std::vector<std::string_view>& w, std::string_view line) {
  if (w.size() < 2) return std::nullopt;
  const std::string_view verb = w[1];
  const std::size_t n = w.size();
  const auto finger = [&]() { return n >= 3 ? Number<int>(w[2]) : std::nullopt; };
  if (verb == "touch_down" || verb == "touch_move") {
    const auto id = finger();
    const auto p = Point(w, 3);
    // Exactly five words: frame, verb, finger, x, y. Extra words refuse the line instead of being
    // ignored.
    if (!id || !p || n != 5) return std::nullopt;
    return verb == "touch_down" ? InputAction::TouchDown(*id, *p) : InputAction::TouchMove(*id, *p);
  }
  if (verb == "touch_up" || verb == "touch_cancel") {
    const auto id = finger();
    if (!id || n != 3) return std::nullopt;
    return verb == "touch_up" ? InputAction::TouchUp(*id) : InputAction::TouchCancel(*id);
  }
  if (verb == "key_down" || verb == "key_up") {
    if (n < 3) return std::nullopt;
    // Key names may hold spaces ("Left Shift"): the rest of the line is the name.
    const std::string name(w[2].data(), static_cast<std::size_t>(w[n - 1].data() + w[n - 1].size() - w[2].data()));
    // The name runs from the third word to the end of the last, so inner spaces survive and
    // trailing blanks do not. The copy gives SDL the terminated string it needs.
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return verb == "key_down" ? InputAction::KeyDown(key) : InputAction::KeyUp(key);
  }
  if (verb == "mouse_down" || verb == "mouse_move") {
    const auto p = Point(w, 2);
    if (!p) return std::nullopt;
    if (verb == "mouse_move") return n == 4 ? std::optional(InputAction::MouseMove(*p)) : std::nullopt;
    // The button may be left out and is then 0 (left). Six or more words also get 0 here, but the
    // n > 5 test below refuses them.
    const auto button = n == 5 ? Number<int>(w[4]) : std::optional<int>(0);
    if (!button || n > 5 || *button < 0 || *button > 2) return std::nullopt;
    return InputAction::MouseDown(*p, *button);
  }
  if (verb == "mouse_up") {
    const auto button = n == 3 ? Number<int>(w[2]) : std::optional<int>(0);
    if (!button || n > 3 || *button < 0 || *button > 2) return std::nullopt;
    return InputAction::MouseUp(*button);
  }
  if (verb == "focus_lost" && n == 2) return InputAction::FocusLost();
  if (verb == "text" && n >= 3) {
    // Everything after the verb and one space, spaces inside and at the end included.
    const std::size_t at = static_cast<std::size_t>(verb.data() + verb.size() - line.data()) + 1;
    // For "5 text hi" the verb starts at 2 and is 4 long, so the typed part starts at 7. A second
    // space after the verb would be typed. Having a third word guarantees that this start lies
    // inside the line.
    std::string_view typed = line.substr(at);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t' || typed.back() == '\r')) typed.remove_suffix(1);
    return InputAction::TypeText(std::string(typed));
  }
  if (verb == "press" && n == 3) return InputAction::PressNamed(std::string(w[2]));
  return std::nullopt;
}

}  // namespace

InputScript ParseInputScript(std::string_view text, const std::string& origin) {
  InputScript script;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    ++lineNumber;
    // Cut before any verb is looked at, so typed text cannot hold a #: "text a#b" types "a".
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto words = Words(line);
    // Blank and comment-only lines are passed over silently but have already been counted, so
    // warnings give the file's own line numbers.
    if (words.empty()) continue;
    const auto frame = Number<uint64_t>(words[0]);
    const auto action = Action(words, line);
    if (!frame || !action) {
      Log().warn("{}:{}: cannot read input step '{}', skipped", origin, lineNumber, line);
      continue;
    }
    // Steps keep the order of the file; nothing here sorts them by frame.
    script.push_back({*frame, *action});
  }
  return script;
}

InputScript LoadInputScriptFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log().error("cannot open input script {}", path.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The temporary text lasts until parsing returns, and the steps own copies of their strings, so
  // no view outlives it.
  return ParseInputScript(text.str(), path.string());
}

}  // namespace engine
