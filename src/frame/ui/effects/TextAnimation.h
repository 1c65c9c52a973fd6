// TextAnimation: a typewriter text (the battle's in-song captions). Play shows the object and
// types the text in at 0.05 s per visible character (rich-text tags are shown whole and do not
// count), then hides the object, at once or `timeDisplayBeforeHide` seconds later. A new Play
// cancels the pending hide and the typing still running. Game time. Main thread only.
#pragma once
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {
class Text;
}

namespace game {

class TextAnimation final : public engine::Component {
 public:
  static constexpr float kSecondsPerCharacter = 0.05f;

  /// The text typed into; without one Play only shows the object (logged once).
  engine::Handle<engine::ui::Text> textUI;
  bool isPlayAnimation = true;
  bool autoHideWhenFinish = true;
  /// Seconds the finished text stays before the object hides (0: hides at once).
  int timeDisplayBeforeHide = 0;

  void Play(const std::string& text);
  /// Typing seconds for `text`: visible characters x kSecondsPerCharacter.
  static float TypingSeconds(const std::string& text);

  bool hidePending() const { return hide_.running(); }

 private:
  void AutoHide();
  engine::RoutineHandle hide_;
  engine::TweenHandle typing_;
  bool warnedNoText_ = false;
};

}  // namespace game
