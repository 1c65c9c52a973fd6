/*
 * Keeps a table of named commands and runs one typed line against it. Each Register overload
 * stores a handler with the matching argument kind. Execute splits the line, looks the name up and
 * uses that kind to decide how to check the argument and which handler to call. A wrong argument
 * returns the usage text before a handler runs.
 */
#include "frame/devtools/DevCommands.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

std::string Usage(const DevCommands::Command& c) {
  const char* arg = c.arg == DevArg::Int ? " <number>" : c.arg == DevArg::Text ? " <text>" : "";
  return "usage: " + c.name + arg + " (" + c.description + ")";
}

}  // namespace

bool ParseWholeNumber(std::string_view text, int& out) {
  text = Trim(text);
  // std::from_chars accepts a leading '-' but not '+', so a plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12x" stops at the x and fails, as does a number outside int
  // range, and out keeps its old value.
  if (err != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

void DevCommands::Add(Command c) {
  auto it = std::find_if(commands_.begin(), commands_.end(), [&](const Command& k) { return k.name == c.name; });
  // Replacing in place keeps names unique and preserves the command's position in the help list.
  if (it != commands_.end()) *it = std::move(c);
  else commands_.push_back(std::move(c));
}

void DevCommands::Register(std::string name, std::string description, IntHandler fn) {
  Add({std::move(name), std::move(description), DevArg::Int, std::move(fn), {}, {}});
}
void DevCommands::Register(std::string name, std::string description, TextHandler fn) {
  Add({std::move(name), std::move(description), DevArg::Text, {}, std::move(fn), {}});
}
void DevCommands::Register(std::string name, std::string description, PlainHandler fn) {
  Add({std::move(name), std::move(description), DevArg::None, {}, {}, std::move(fn)});
}

// The result points into the vector, so a later Register that grows it can invalidate the pointer.
const DevCommands::Command* DevCommands::Find(std::string_view name) const {
  for (const Command& c : commands_)
    if (c.name == name) return &c;
  return nullptr;
}

std::vector<std::string> DevCommands::Help() const {
  std::vector<std::string> lines;
  for (const Command& c : commands_) lines.push_back(c.name + ": " + c.description);
  return lines;
}

std::string DevCommands::Execute(std::string_view line) const {
  line = Trim(line);
  if (line.empty()) return {};
  const std::size_t space = line.find_first_of(" \t");
  const std::string_view name = line.substr(0, space);
  // "dct 31/12/2026 23:59:00" gives the name "dct" and the rest "31/12/2026 23:59:00", inner space
  // kept. With no blank the rest is made empty directly, since substr(npos) would throw.
  const std::string_view rest = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
  const Command* c = Find(name);
  if (!c) return "unknown command '" + std::string(name) + "' (type help)";
  std::string answer;
  switch (c->arg) {
    case DevArg::Int: {
      int value = 0;
      if (!ParseWholeNumber(rest, value)) return Usage(*c);
      answer = c->onInt ? c->onInt(value) : std::string{};
      break;
    }
    case DevArg::Text:
      if (rest.empty()) return Usage(*c);
      answer = c->onText ? c->onText(std::string(rest)) : std::string{};
      break;
    case DevArg::None:
      if (!rest.empty()) return Usage(*c);
      answer = c->onPlain ? c->onPlain() : std::string{};
      break;
  }
  return answer.empty() ? c->name + ": ok" : answer;
}

}  // namespace game
