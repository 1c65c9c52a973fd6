// Scenes by name. A scene is code: a builder function registered under the scene's name that
// creates its objects in a fresh, empty scene. Loading replaces the active scene; objects
// moved to the persistent scene survive. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Scene;
class World;
struct Time;

/// A background scene load. Progress climbs to 0.9 (not past the scene's preparation, see
/// SceneManager::Prepare) and stays there while activation is held (allowSceneActivation
/// false); once allowed, the scene is activated at the end of a frame and isDone turns true.
class SceneLoadOperation {
 public:
  explicit SceneLoadOperation(std::string scene) : scene_(std::move(scene)) {}
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return scene_; }

 private:
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  bool prepared_ = false;
  std::vector<bool> partsReady_;  // which of the scene's preparations have answered true
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager(World& world, Time& time);

  /// Sets the scene's builder. A scene has one builder; later layers add their parts with
  /// Extend instead of registering it again.
  void Register(const std::string& name, Builder builder);
  /// Adds to a scene: every extension of `name` runs after its builder, in the order the
  /// extensions were added. An extension may come before the scene is registered; it applies
  /// once the scene is, and a builder that replaces a placeholder's keeps them. Extending
  /// alone does not make a scene loadable.
  void Extend(const std::string& name, Builder extension);
  bool IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }
  /// What a background load of `name` does before the scene may activate: `ready` is called
  /// once a frame while the load is under way (the first call starts the work, e.g. pictures
  /// decoding on workers) until it answers true; the load's progress stays below 0.9 until
  /// then. A scene loaded at once (LoadScene) is built without waiting. A later call replaces
  /// every preparation of the scene (null: none is left).
  void Prepare(const std::string& name, std::function<bool()> ready);
  /// Another preparation of `name`, beside those it has: a background load waits until each of
  /// them has answered true (each is asked once a frame until it has, never again after).
  void AddPreparation(const std::string& name, std::function<bool()> ready);

  /// Loads at the end of the current frame (at once when no frame is running). Unknown names
  /// are logged and refused.
  bool LoadScene(const std::string& name);
  /// Starts a background load; null (and a log line) for an unknown name.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  /// Gives up a background load that has not activated: it never will. False when `op` is
  /// null, already done or not one of ours.
  bool DiscardLoad(const std::shared_ptr<SceneLoadOperation>& op);
  /// Loads the active scene again.
  bool ReloadScene();

  const std::string& activeSceneName() const;
  /// The scene that was active before the last activation ("Empty", the world's starting
  /// scene, for the first one; empty before any).
  const std::string& previousSceneName() const { return previous_; }

  /// Raised after a scene has been built and activated, with its name.
  Event<const std::string&> sceneLoaded;
  /// Raised just before the active scene is torn down (preferences are saved here).
  Event<const std::string&> sceneUnloading;

  // Engine steps.
  void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
  /// True while a frame runs (a LoadScene now waits for the end of the frame).
  bool inFrame() const { return inFrame_; }
  /// Advances background loads (once a frame, after routines).
  void StepLoads();
  /// Carries out a pending load (end of frame, before the destroy step).
  void ApplyPending();

 private:
  void Activate(std::string name);

  World& world_;
  Time& time_;
  std::map<std::string, Builder> builders_;
  std::map<std::string, std::vector<Builder>> extensions_;
  std::map<std::string, std::vector<std::function<bool()>>> preparations_;
  std::string pending_;
  std::string previous_;
  std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
  bool inFrame_ = false;
};

}  // namespace engine
