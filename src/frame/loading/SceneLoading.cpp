/*
 * Runs the loading overlay and closes it when a new scene leaves it up. StartLoading shows it, and
 * EndLoading hides it after a short wait. Around a scene change, OnSceneActivating notes whether
 * the overlay is up and at which generation, OnSceneLoaded arms a watch, and Update ends the
 * loading once kSceneEndTimeout has passed. StartLoading, EndLoading and ShowCustomLoadingText
 * each raise generation_, which calls the watch off.
 */
#include "frame/loading/SceneLoading.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

engine::Handle<SceneLoading>& Registered() {
  static engine::Handle<SceneLoading> instance;
  return instance;
}

// The callback runs before the wait, so ahead of the hiding. The handle is looked up again after
// the wait because the overlay may be gone by then.
engine::Routine HideRoutine(engine::Handle<SceneLoading> self, std::function<void()> onHide) {
  if (onHide) onHide();
  engine::Log().info("On hide sceneloading");
  co_await engine::Seconds(SceneLoading::animTime);
  if (SceneLoading* s = self.get()) {
    if (s->bg) s->bg->SetActive(false);
    if (s->content) s->content->SetActive(false);
  }
}

}  // namespace

SceneLoading* SceneLoading::Existing() { return Registered().get(); }

SceneLoading* SceneLoading::Instance() {
  if (SceneLoading* live = Registered().get()) return live;
  auto& engine = engine::Engine::Get();
  engine::GameObject* go = engine.templates().Instantiate(kTemplateName);
  if (!go) {
    engine::Log().error("loading overlay: no template '{}'", kTemplateName);
    return nullptr;
  }
  engine.world().DontDestroyOnLoad(*go);
  auto* overlay = go->GetComponent<SceneLoading>();
  if (!overlay) {
    engine::Log().error("loading overlay: template '{}' has no SceneLoading", kTemplateName);
    engine.world().Destroy(go);
    return nullptr;
  }
  Registered() = engine::Handle<SceneLoading>(overlay);
  return overlay;
}

void SceneLoading::Awake() {
  // A live overlay that registered first keeps its place.
  if (!Registered().get()) Registered() = engine::Handle<SceneLoading>(this);
  Watch();
}

void SceneLoading::Watch() {
  engine::SceneManager& scenes = engine::Engine::Get().scenes();
  unloading_ = scenes.sceneUnloading.Subscribe([this](const std::string&) { OnSceneActivating(); });
  loaded_ = scenes.sceneLoaded.Subscribe([this](const std::string& scene) { OnSceneLoaded(scene); });
}

// The old scene goes: what shows now was left up by the scene change (a loading the new
// scene starts while it is built is its own).
void SceneLoading::OnSceneActivating() {
  activatingWhileShown_ = showing();
  watchedGeneration_ = generation_;
}

void SceneLoading::OnSceneLoaded(const std::string& scene) {
  // An empty name means no watch: only an overlay that was up when the old scene went is watched.
  watchedScene_ = activatingWhileShown_ ? scene : std::string();
  watchedFor_ = 0;
  activatingWhileShown_ = false;
}

void SceneLoading::OnDestroy() {
  if (Registered().get() == this) Registered() = nullptr;
}

void SceneLoading::StartLoading() {
  ++generation_;
  StopRoutine(hide_);  // a hide still pending from the last loading must not hide this one
  progress_.percent = 0;
  progress_.isCustomText = false;
  SetText(progress_.Text());
  SetShown(true);
  if (engine::ui::Image* image = loadingImage.get(); image && !loadingSprites.empty()) {
    const int n = static_cast<int>(loadingSprites.size());
    // The upper bound is exclusive: three pictures give indexes 0 to 2.
    image->sprite = loadingSprites[engine::Engine::Get().random().Range(0, n)];
  }
}

void SceneLoading::EndLoading() {
  ++generation_;
  progress_.percent = 100;
  if (!progress_.isCustomText) SetText(progress_.Text());
  // A second end replaces the pending hide, so the wait starts over.
  StopRoutine(hide_);
  hide_ = StartRoutine(HideRoutine(engine::Handle<SceneLoading>(this), onHide));
}

void SceneLoading::ShowCustomLoadingText(const std::string& text) {
  ++generation_;  // someone is reporting on this wait (a download): not left over
  progress_.isCustomText = true;
  SetText(text);
}

void SceneLoading::Update() {
  if (!watchedScene_.empty()) {
    // A newer call or a hidden overlay means someone took care of the wait. With generation 4
    // noted at the unload, a StartLoading makes it 5 and the watch is dropped.
    if (generation_ != watchedGeneration_ || !showing()) {
      watchedScene_.clear();
    } else if ((watchedFor_ += engine::Engine::Get().time().unscaledDeltaTime) >= kSceneEndTimeout) {
      engine::Log().warn("loading overlay: scene '{}' never ended the loading screen; ending it", watchedScene_);
      // Cleared after the warning has used the name, so the timeout fires once per watch.
      watchedScene_.clear();
      EndLoading();
    }
  }
  // After an end the percent stays at 100, since Advance leaves values above 98 alone.
  progress_.Advance(engine::Engine::Get().random());
  if (!progress_.isCustomText) SetText(progress_.Text());
}

bool SceneLoading::showing() const { return bg && bg->activeSelf(); }

const std::string& SceneLoading::shownText() const {
  // Static, so the returned reference stays valid when there is no text.
  static const std::string kNone;
  return loadingText ? loadingText->text() : kNone;
}

void SceneLoading::SetShown(bool shown) {
  if (bg) bg->SetActive(shown);
  if (content) content->SetActive(shown);
}

void SceneLoading::SetText(std::string text) {
  if (engine::ui::Text* t = loadingText.get()) t->SetText(std::move(text));
}

}  // namespace game
