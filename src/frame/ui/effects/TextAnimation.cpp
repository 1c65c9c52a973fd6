/*
 * Types a caption into a label and then hides the object. Play cancels what an earlier call left
 * pending, then either starts a tween whose completion calls AutoHide or sets the whole text and
 * calls AutoHide itself. hide_ and typing_ keep the two pending steps so that the next Play can
 * stop them.
 */
#include "frame/ui/effects/TextAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/core/DelayedCall.h"

namespace game {

float TextAnimation::TypingSeconds(const std::string& text) {
  // "<b>Hi</b>" has two visible characters and so takes 0.1 s.
  return static_cast<float>(engine::TypedText(text, true).visibleLength()) * kSecondsPerCharacter;
}

void TextAnimation::Play(const std::string& text) {
  gameObject().SetActive(true);
  // A hide left from the previous caption would otherwise switch the object off in the middle of
  // the new one.
  StopRoutine(hide_);
  typing_.Kill();
  engine::ui::Text* label = textUI.get();
  if (!label) {
    if (!warnedNoText_) engine::Log().warn("TextAnimation on '{}' has no text to type into", gameObject().name());
    warnedNoText_ = true;
    return;
  }
  if (!isPlayAnimation) {
    label->SetText(text);
    AutoHide();
    return;
  }
  label->SetText("");
  // The callback holds a handle instead of the bare pointer because the component may be gone when
  // the tween completes.
  engine::Handle<TextAnimation> self(this);
  typing_ = engine::tween::TypeText(*label, text, TypingSeconds(text), true)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self] {
                  if (TextAnimation* a = self.get()) a->AutoHide();
                });
}

void TextAnimation::AutoHide() {
  if (!autoHideWhenFinish) return;
  if (timeDisplayBeforeHide <= 0) {
    gameObject().SetActive(false);
    return;
  }
  engine::Handle<engine::GameObject> object(&gameObject());
  hide_ = StartRoutine(DelayedCall::Run(static_cast<float>(timeDisplayBeforeHide), [object] {
    if (engine::GameObject* o = object.get()) o->SetActive(false);
  }));
}

}  // namespace game
