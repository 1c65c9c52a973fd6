// DevCommands: the commands of the developer console. Each has a name, a description and an
// argument kind (a whole number, a text, or none); Execute parses one typed line, runs the
// command and returns what the console prints. An unknown command or a bad argument prints a
// message and runs nothing. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class DevArg { None, Int, Text };

class DevCommands {
 public:
  /// A handler answers what the console prints (empty: "ok").
  using IntHandler = std::function<std::string(int)>;
  using TextHandler = std::function<std::string(const std::string&)>;
  using PlainHandler = std::function<std::string()>;

  struct Command {
    std::string name, description;
    DevArg arg = DevArg::None;
    IntHandler onInt;
    TextHandler onText;
    PlainHandler onPlain;
  };

  /// Adds (or replaces) a command.
  void Register(std::string name, std::string description, IntHandler fn);
  void Register(std::string name, std::string description, TextHandler fn);
  void Register(std::string name, std::string description, PlainHandler fn);

  /// Runs one line ("uw 3", "dct 31/12/2026 23:59:00", "drt"); returns the console's answer.
  std::string Execute(std::string_view line) const;
  /// "name: description" lines, in registration order.
  std::vector<std::string> Help() const;
  const Command* Find(std::string_view name) const;
  const std::vector<Command>& commands() const { return commands_; }

 private:
  void Add(Command c);
  std::vector<Command> commands_;
};

/// Parses a whole number (optional sign, digits only, in int range).
bool ParseWholeNumber(std::string_view text, int& out);

}  // namespace game
