// AlphaLoading: the see-through background that fades in and out around short waits inside a
// scene (ads, song preparation, chart generation, map loading), with a creeping percent (see
// LoadingPercent). Made from the template "AlphaLoadingCanvas" when asked for, kept across
// scene loads, and destroyed at the end of each fade-out: the next Instance() makes a fresh
// one at 0 %. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineRunner.h"
#include "frame/loading/LoadingPercent.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace game {

class AlphaLoading : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "AlphaLoadingCanvas";

  /// The overlay; made from the template when none exists (null, logged, when the template
  /// is not registered).
  static AlphaLoading* Instance();
  /// The live overlay, or null; never creates one.
  static AlphaLoading* Existing();

  /// The background; its group alpha fades (the dimmed picture below keeps its own colour).
  engine::Handle<engine::ui::CanvasGroup> bg;
  engine::Handle<engine::ui::Text> loadingText;
  /// Seconds after which an overlay that was never ended fades out by itself.
  int maxTimeDestroy = 999999;

  /// Shows the percent, restarts the self-destroy timer, sets the background transparent and
  /// fades it in over `seconds`. The percent keeps its value (a second start continues),
  /// except on an overlay fading out after its end, which starts over at 0.
  /// A custom text of an earlier start is dropped; a fade-out under way is called off.
  void StartLoading(float seconds);
  /// Fades out over `seconds`, percent 100, and destroys the overlay when the fade ends.
  void EndLoading(float seconds);
  void FadeOut(float seconds);
  void ShowCustomLoadingText(const std::string& text);

  int percent() const { return progress_.percent; }
  bool isCustomText() const { return progress_.isCustomText; }
  float elapsed() const { return elapsed_; }
  float backgroundAlpha() const;
  const std::string& shownText() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetText(std::string text);
  LoadingPercent progress_;
  float elapsed_ = 0;
  engine::RoutineHandle destroy_;
};

}  // namespace game
