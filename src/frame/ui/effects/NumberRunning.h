// NumberRunning: a text that counts from one number to another, one step a frame, then calls
// back. The step is (to - from) / (duration / frame time) truncated, at least 1 toward `to`.
// A run whose duration is 0 or less finishes at once (the text shows `to` and onDone runs in
// the call); while the game is paused (frame time 0) the step is 1 toward `to`, so a counter
// never gets an infinite or undefined step. Main thread only.
#pragma once
#include <functional>
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class NumberRunning final : public engine::Component {
 public:
  /// Where the number is written; the text on this object when left empty.
  engine::Handle<engine::ui::Text> text;
  double numFrom = 0;
  double numTo = 0;
  std::string prefix;
  std::string suffix;
  /// Kept for screens that set it; the run's duration is the one given to startRun.
  float timeRun = 0;
  /// Group the digits by three ("1,234,567").
  bool isDotFormat = false;

  void Start() override;
  void Update() override;

  /// Counts from `from` to `to` over `duration` game seconds; `onDone` runs once at the end
  /// (at once when from = to, the text being written in the next frame).
  void startRun(double from, double to, float duration, std::function<void()> onDone = {});
  /// Writes `value` straight to the text (no prefix or suffix).
  void setText(const std::string& value);
  void setPrefix(std::string p) { prefix = std::move(p); }
  void setSuffic(std::string s) { suffix = std::move(s); }

  bool running() const { return running_; }
  int step() const { return step_; }
  /// The text as it is written for `value` (prefix, number, suffix).
  std::string Format(double value) const;

 private:
  void Finish();
  void Write();
  engine::ui::Text* TextOrLog();

  bool running_ = false;
  int step_ = 0;
  std::function<void()> onDone_;
  bool warnedNoText_ = false;
};

/// The per-frame step of a run: (to - from) / (duration / frameTime) truncated toward zero,
/// clamped to the int range; +1 / -1 toward `to` when that is 0 or when frameTime is 0.
/// Only meaningful for from != to and duration > 0.
int RunStep(double from, double to, float duration, float frameTime);

}  // namespace game
