/*
 * Runs one fade overlay from its creation on demand to its own destruction. Instance and Awake
 * register it in a shared handle; StartLoading fades the group in, Update creeps the percent and
 * watches the time limit, and FadeOut starts the closing fade together with a timed destroy. A
 * StartLoading during that fade cancels the destroy and reuses the overlay.
 */
#include "frame/loading/AlphaLoading.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

engine::TweenHandle FadeGroup(engine::ui::CanvasGroup& group, float to, float seconds) {
  // Ends a fade still running on the group, so that two tweens do not write its alpha at once.
  engine::tween::Kill(group);
  return engine::tween::OnTarget<float>(
      group, [](engine::ui::CanvasGroup& g) { return g.GetAlpha(); },
      [](engine::ui::CanvasGroup& g, float a) { g.SetAlpha(a); }, to, seconds);
}

engine::Handle<AlphaLoading>& Registered() {
  static engine::Handle<AlphaLoading> instance;
  return instance;
}

// Takes a handle, as the overlay may be gone before the wait is over.
engine::Routine DestroyAfter(engine::Handle<AlphaLoading> self, float seconds) {
  co_await engine::Seconds(seconds);
  if (AlphaLoading* a = self.get()) engine::Engine::Get().world().Destroy(&a->gameObject());
}

}  // namespace

AlphaLoading* AlphaLoading::Existing() { return Registered().get(); }

AlphaLoading* AlphaLoading::Instance() {
  if (AlphaLoading* live = Registered().get()) return live;
  auto& engine = engine::Engine::Get();
  engine::GameObject* go = engine.templates().Instantiate(kTemplateName);
  if (!go) {
    engine::Log().error("fade overlay: no template '{}'", kTemplateName);
    return nullptr;
  }
  engine.world().DontDestroyOnLoad(*go);
  auto* overlay = go->GetComponent<AlphaLoading>();
  if (!overlay) {
    engine::Log().error("fade overlay: template '{}' has no AlphaLoading", kTemplateName);
    engine.world().Destroy(go);
    return nullptr;
  }
  Registered() = engine::Handle<AlphaLoading>(overlay);
  return overlay;
}

void AlphaLoading::Awake() {
  // An overlay that wakes while another is registered destroys itself; the first keeps its place,
  // and OnDestroy leaves that registration alone.
  if (AlphaLoading* other = Registered().get(); other && other != this) {
    engine::Engine::Get().world().Destroy(&gameObject());
    return;
  }
  Registered() = engine::Handle<AlphaLoading>(this);
}

void AlphaLoading::OnDestroy() {
  if (Registered().get() == this) Registered() = nullptr;
}

void AlphaLoading::StartLoading(float seconds) {
  // Taken up again while fading out after its end: it starts over at 0 %, as the fresh
  // overlay that would follow it does.
  if (destroy_.running()) progress_.percent = 0;
  // Must follow the running() check above, which needs the routine's state before the stop. A
  // destroy left pending would remove the overlay during the new loading.
  StopRoutine(destroy_);
  progress_.isCustomText = false;
  SetText(progress_.Text());
  elapsed_ = 0;
  if (engine::ui::CanvasGroup* group = bg.get()) {
    group->SetAlpha(0);
    FadeGroup(*group, 1.0f, seconds);
  }
}

void AlphaLoading::EndLoading(float seconds) { FadeOut(seconds); }

void AlphaLoading::FadeOut(float seconds) {
  if (engine::ui::CanvasGroup* group = bg.get()) FadeGroup(*group, 0.0f, seconds);
  progress_.percent = 100;
  if (!progress_.isCustomText) SetText(progress_.Text());
  // A repeated end replaces the pending destroy, so the delay matches the latest fade.
  StopRoutine(destroy_);
  destroy_ = StartRoutine(DestroyAfter(engine::Handle<AlphaLoading>(this), seconds));
}

void AlphaLoading::ShowCustomLoadingText(const std::string& text) {
  progress_.isCustomText = true;
  SetText(text);
}

void AlphaLoading::Update() {
  progress_.Advance(engine::Engine::Get().random());
  if (!progress_.isCustomText) SetText(progress_.Text());
  elapsed_ += engine::Engine::Get().time().deltaTime;
  // Time counts from the last StartLoading. Without the running() check, each frame past the limit
  // would restart both the fade and the destroy timer, and the overlay would never go.
  if (elapsed_ > static_cast<float>(maxTimeDestroy) && !destroy_.running()) FadeOut(0.5f);
}

float AlphaLoading::backgroundAlpha() const { return bg ? bg->GetAlpha() : 0.0f; }

const std::string& AlphaLoading::shownText() const {
  static const std::string kNone;
  return loadingText ? loadingText->text() : kNone;
}

void AlphaLoading::SetText(std::string text) {
  if (engine::ui::Text* t = loadingText.get()) t->SetText(std::move(text));
}

}  // namespace game
