// SceneLoading: the opaque loading screen that hides a scene change, a pack download or the
// home screen's preload. One overlay for the whole launch, made from the template
// "SceneLoadingCanvas" the first time it is asked for and kept across scene loads. It shows a
// random loading picture and a creeping percent (see LoadingPercent).
//
// Each screen's controller ends the overlay its scene change left up. As a safety net, when a
// scene is activated while the overlay shows and, kSceneEndTimeout seconds (real time, hitches
// capped) after, the overlay still shows and nobody has started, ended or written on it since,
// the overlay ends itself and logs a warning naming the scene. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineRunner.h"
#include "engine/render/Sprite.h"
#include "frame/loading/LoadingPercent.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class SceneLoading : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "SceneLoadingCanvas";
  /// Seconds between EndLoading and the overlay disappearing.
  static constexpr float animTime = 0.2f;
  /// Seconds a newly activated scene has to end the overlay its scene change left up.
  static constexpr float kSceneEndTimeout = 5.0f;

  /// The overlay; made from the template when none exists (null, logged, when the template
  /// is not registered).
  static SceneLoading* Instance();
  /// The live overlay, or null; never creates one.
  static SceneLoading* Existing();

  engine::Handle<engine::GameObject> bg;
  engine::Handle<engine::GameObject> content;
  engine::Handle<engine::ui::Text> loadingText;
  /// May be empty: then no picture is set.
  engine::Handle<engine::ui::Image> loadingImage;
  std::vector<engine::SpritePtr> loadingSprites;
  /// Runs at every EndLoading (also when the overlay is already hidden).
  std::function<void()> onHide;

  /// Percent 0, the moving percent again (a custom text of an earlier loading is dropped),
  /// shows the overlay with a random picture of loadingSprites (any of them).
  void StartLoading();
  /// Percent 100, onHide, and the overlay hides animTime seconds later.
  void EndLoading();
  /// Shows `text` in place of the percent until the next StartLoading.
  void ShowCustomLoadingText(const std::string& text);

  bool showing() const;
  int percent() const { return progress_.percent; }
  bool isCustomText() const { return progress_.isCustomText; }
  const std::string& shownText() const;

  /// The scene the safety net waits on (empty when it waits on none).
  const std::string& watchedScene() const { return watchedScene_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetShown(bool shown);
  void SetText(std::string text);
  void Watch();
  void OnSceneActivating();
  void OnSceneLoaded(const std::string& scene);

  LoadingPercent progress_;
  engine::RoutineHandle hide_;
  /// Grows at every StartLoading, EndLoading and ShowCustomLoadingText.
  uint64_t generation_ = 0;
  /// Safety net: the generation when the last scene was activated with the overlay up.
  uint64_t watchedGeneration_ = 0;
  bool activatingWhileShown_ = false;
  std::string watchedScene_;
  float watchedFor_ = 0;
  engine::Connection unloading_, loaded_;
};

}  // namespace game
