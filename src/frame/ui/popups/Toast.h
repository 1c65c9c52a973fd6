// Toast: one line of text on a rounded strip that rises for a moment and goes. On the root of
// the object made from the template "Toast" (see PopupTemplates). A showing starts at the
// anchored height startPosition, is fitted to its text two fixed steps later (real time, so
// also while the game is paused), is drawn above the toasts before it, rises 50 units over
// 2.5 s (out-quadratic, real time) fading out over the last kFadeSeconds (when its root has a
// CanvasGroup), then deactivates, goes back to its cache and calls onDone.
// A toast destroyed before the rise ends (its screen went) calls nothing. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class IToastCache;

class Toast : public engine::Component {
 public:
  static constexpr float kRise = 50;
  static constexpr float kRiseSeconds = 2.5f;
  static constexpr float kFadeSeconds = 0.6f;
  /// Room around the text on each axis, in canvas units.
  static constexpr float kPadding = 10;
  /// The widest a strip gets, in canvas units (the canvas is 640 wide); longer text wraps.
  static constexpr float kMaxWidth = 600;

  float startPosition = -400;
  std::string infoText;

  /// Shows `text`. `cache` takes the object back at the end (it must outlive the showing, or
  /// be a component: a cache that is gone by then is skipped). onDone may be empty.
  void showToast(IToastCache* cache, const std::string& text, std::function<void()> onDone);
  /// The end of a showing: deactivate, back to the cache, onDone.
  void OnComplete();
  /// Strip = label size + kPadding on each axis, no wider than kMaxWidth (the label wraps).
  void FitToText();

  /// The label found at the last showing; null before one.
  engine::ui::Text* label() const;

 private:
  void FindParts();
  engine::Handle<engine::ui::Text> label_;
  engine::Handle<engine::ui::RectTransform> rect_;
  IToastCache* cache_ = nullptr;
  engine::Handle<engine::Component> cacheOwner_;  // set when the cache is a component
  bool cacheIsComponent_ = false;
  std::function<void()> onDone_;
};

}  // namespace game
