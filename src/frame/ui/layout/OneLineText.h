// Keeps a label on one line: the whole text at `maxSize` when it fits the label's width,
// else at the largest smaller size down to `minSize` that fits, else at `minSize` cut after
// the last whole word that fits, followed by "…" (a single word too long is cut between
// letters). The label never wraps, so a name is never broken in the middle. Set the text with
// SetText (not on the label itself); it is refitted when the text or the width changes.
// Without the UI system (no fonts) the label keeps the whole text. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class OneLineText final : public engine::Component {
 public:
  int maxSize = 30;
  int minSize = 16;

  void SetText(std::string text);
  const std::string& fullText() const { return full_; }
  void Awake() override;
  void LateUpdate() override;
  /// Fits now (the screens call it after a layout change; LateUpdate does it every frame).
  void Fit();

  /// The longest "words…" prefix of `text` (or, for a first word too long, "letters…") that
  /// `measure` finds no wider than `width`; `text` itself when it fits.
  static std::string Elide(const std::string& text, float width, const std::function<float(const std::string&)>& measure);

 private:
  std::string full_;
  std::string fittedText_;
  float fittedWidth_ = -1;
};

}  // namespace game
