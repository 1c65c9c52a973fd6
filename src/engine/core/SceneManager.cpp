/*
 * Keeps builders, extensions and preparations by scene name, and swaps scenes in Activate, the one
 * place here where the active scene is replaced and built. LoadScene reaches it directly outside a
 * frame; inside one it goes through pending_ and ApplyPending. Background loads wait in loads_,
 * gain progress in StepLoads and are activated by ApplyPending. Names are checked when a load is
 * requested and builders are never removed, so Activate uses its lookup unchecked.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager(World& world, Time& time) : world_(world), time_(time) {}

void SceneManager::Register(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
}

void SceneManager::Extend(const std::string& name, Builder extension) {
  extensions_[name].push_back(std::move(extension));
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Log().error("scene '{}' is not registered", name);
    return false;
  }
  if (inFrame_) {
    // Only one name is held, so the last request made in a frame wins.
    pending_ = name;
  } else {
    Activate(name);
  }
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!IsRegistered(name)) {
    Log().error("scene '{}' is not registered", name);
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>(name);
  loads_.push_back(op);
  return op;
}

bool SceneManager::DiscardLoad(const std::shared_ptr<SceneLoadOperation>& op) {
  auto it = std::find(loads_.begin(), loads_.end(), op);
  if (!op || it == loads_.end()) return false;
  loads_.erase(it);
  return true;
}

bool SceneManager::ReloadScene() { return LoadScene(activeSceneName()); }

const std::string& SceneManager::activeSceneName() const { return world_.activeScene().name(); }

void SceneManager::Prepare(const std::string& name, std::function<bool()> ready) {
  preparations_.erase(name);
  AddPreparation(name, std::move(ready));
}

void SceneManager::AddPreparation(const std::string& name, std::function<bool()> ready) {
  if (ready) preparations_[name].push_back(std::move(ready));
}

void SceneManager::StepLoads() {
  // Building a scene is quick, so "loading" is two frames of progress up to the hold point,
  // once its preparation (if any) is done.
  for (auto& op : loads_) {
    if (!op->prepared_) {
      bool ready = true;
      if (auto it = preparations_.find(op->scene_); it != preparations_.end()) {
        std::vector<bool>& done = op->partsReady_;
        // Preparations added while the load is still waiting get a false entry here and are asked
        // too.
        done.resize(it->second.size(), false);
        for (std::size_t i = 0; i < done.size(); ++i) {
          if (done[i]) continue;
          bool answer = false;
          // A preparation that throws is logged and given up: the scene still loads.
          if (!detail::SafeCall("scene preparation", [&] { answer = it->second[i](); })) answer = true;
          done[i] = answer;
          ready = ready && done[i];
        }
      }
      op->prepared_ = ready;
    }
    // Without preparations the steps give 0.45, then 0.9. A load still waiting stays at 0.45 and
    // reaches 0.9 in the step its last preparation answers true.
    op->progress_ = std::min(op->prepared_ ? 0.9f : 0.45f, op->progress_ + 0.45f);
  }
}

void SceneManager::ApplyPending() {
  if (!pending_.empty()) {
    // pending_ is emptied before Activate runs, so a LoadScene made by a builder or listener
    // during this activation is kept for the next call.
    Activate(std::exchange(pending_, {}));
    return;
  }
  // The oldest background load that may activate goes first, one per frame.
  auto it = std::find_if(loads_.begin(), loads_.end(), [](const auto& op) {
    return op->progress_ >= 0.9f && op->allowSceneActivation;
  });
  if (it == loads_.end()) return;
  auto op = *it;
  // Removed before activating, because callbacks run by Activate may change loads_ and invalidate
  // the iterator; the copied pointer keeps the operation alive.
  loads_.erase(it);
  Activate(op->scene_);
  op->progress_ = 1.0f;
  op->done_ = true;
}

void SceneManager::Activate(std::string name) {  // by value: the old scene (and its name) goes away
  sceneUnloading.Invoke(activeSceneName());
  // Copied before the replacement, since the name belongs to the scene about to go.
  previous_ = activeSceneName();
  Scene& scene = world_.ReplaceActiveScene(name);
  scene.loadedAt = time_.time;
  time_.timeSinceLevelLoad = 0;
  auto it = builders_.find(name);
  world_.BeginBuild();
  detail::SafeCall("scene builder", [&] { it->second(scene); });
  if (auto ext = extensions_.find(name); ext != extensions_.end()) {
    // Each extension has its own guard, so one that throws does not keep the later ones from
    // running.
    for (auto& extension : ext->second) detail::SafeCall("scene extension", [&] { extension(scene); });
  }
  world_.EndBuild(scene);
  Log().info("scene '{}' loaded at frame {}", name, time_.frameCount);
  sceneLoaded.Invoke(name);
}

}  // namespace engine
