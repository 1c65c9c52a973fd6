#include "frame/ui/popups/Toast.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ui/popups/IToastCache.h"

namespace game {

engine::ui::Text* Toast::label() const { return label_.get(); }

void Toast::FindParts() {
  engine::GameObject& go = gameObject();
  engine::ui::Text* text = go.GetComponent<engine::ui::Text>();
  if (!text) text = go.GetComponentInChildren<engine::ui::Text>();
  label_ = engine::Handle<engine::ui::Text>(text);
  rect_ = engine::Handle<engine::ui::RectTransform>(go.GetComponent<engine::ui::RectTransform>());
}

void Toast::showToast(IToastCache* cache, const std::string& text, std::function<void()> onDone) {
  cache_ = cache;
  auto* owner = dynamic_cast<engine::Component*>(cache);
  cacheOwner_ = engine::Handle<engine::Component>(owner);
  cacheIsComponent_ = owner != nullptr;
  onDone_ = std::move(onDone);
  infoText = text;
  FindParts();
  engine::ui::RectTransform* rt = rect_.get();
  if (rt) rt->SetAnchoredPosition({0, startPosition});
  if (engine::ui::Text* label = label_.get()) label->SetText(text);

  engine::tween::Kill(gameObject());  // a fit or a rise left from the last showing
  engine::Handle<Toast> self(this);
  const float fitDelay = 2 * engine::Engine::Get().time().fixedDeltaTime;
  engine::tween::DelayedCall(fitDelay, [self] {
    if (Toast* t = self.get()) t->FitToText();
  })
      .SetRealTime()
      .SetTarget(gameObject());
  gameObject().SetAsLastSibling();
  if (!rt) {
    OnComplete();
    return;
  }
  // Real time: a toast shown while the game is paused still rises and ends. It fades out over
  // the end of the rise, so it does not vanish at once.
  if (auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>()) {
    group->SetAlpha(1);
    engine::tween::OnTarget<float>(
        *group, [](engine::ui::CanvasGroup& g) { return g.GetAlpha(); },
        [](engine::ui::CanvasGroup& g, float a) { g.SetAlpha(a); }, 0.0f, kFadeSeconds)
        .SetDelay(kRiseSeconds - kFadeSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetRealTime()
        .SetId(gameObject());
  }
  engine::tween::AnchorPosY(*rt, startPosition + kRise, kRiseSeconds)
      .SetEase(engine::Ease::OutQuad)
      .SetRealTime()
      .SetId(gameObject())
      .OnComplete([self] {
        if (Toast* t = self.get()) t->OnComplete();
      });
}

void Toast::FitToText() {
  engine::ui::RectTransform* rt = rect_.get();
  engine::ui::Text* label = label_.get();
  if (!rt || !label) return;
  engine::Vec2 size = label->preferredSize();
  const bool wraps = size.x + kPadding > kMaxWidth;
  // One line is drawn unbroken (a rectangle of exactly its width could break it when
  // rounded to pixels); a longer text wraps at the widest strip.
  label->horizontalOverflow = wraps ? engine::ui::HorizontalWrapMode::Wrap : engine::ui::HorizontalWrapMode::Overflow;
  if (wraps) size = label->preferredSizeWrapped(kMaxWidth - kPadding);
  // An empty text still gets a strip one line high.
  if (size.y <= 0) size = {0, static_cast<float>(label->fontSize) * 1.2f};
  size.x = std::min(size.x, kMaxWidth - kPadding);
  if (auto* labelRect = label->gameObject().GetComponent<engine::ui::RectTransform>(); labelRect && labelRect != rt)
    labelRect->SetSizeDelta(size);
  rt->SetSizeDelta({size.x + kPadding, size.y + kPadding});
}

void Toast::OnComplete() {
  gameObject().SetActive(false);
  const bool cacheGone = cacheIsComponent_ && !cacheOwner_.get();
  if (cache_ && !cacheGone) cache_->backToCache(gameObject());
  cache_ = nullptr;
  if (auto done = std::exchange(onDone_, nullptr)) done();
}

}  // namespace game
