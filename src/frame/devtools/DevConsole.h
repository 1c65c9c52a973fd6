// DevConsole: the in-game console of developer runs (`--dev`). The backquote key shows and
// hides it over every screen; a typed line is run on Return through DebugList's commands
// ("help" lists them with their descriptions) and the answers scroll above the text field.
// Outside developer runs it never opens. Main thread only.
#pragma once
#include <deque>
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace game {

class DevConsole final : public engine::Component {
 public:
  static constexpr std::size_t kLines = 14;
  /// Over every screen, popup and overlay.
  static constexpr int kSortingOrder = 30000;

  /// Creates the console (hidden, surviving scene loads) on its own overlay canvas.
  static DevConsole& Create();

  void Update() override;
  void Toggle();
  bool open() const;
  /// Runs one line and prints it with its answer; returns the answer.
  std::string Submit(const std::string& line);
  const std::deque<std::string>& lines() const { return lines_; }

 private:
  void Print(const std::string& line);
  engine::Handle<engine::GameObject> panel_;
  engine::Handle<engine::ui::InputField> field_;
  engine::Handle<engine::ui::Text> output_;
  std::deque<std::string> lines_;
};

}  // namespace game
