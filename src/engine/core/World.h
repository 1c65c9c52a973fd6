// World: the loaded scenes and the component lifecycle. It keeps every component in one
// update list (ordered by update order, then creation), and beside it, per step, those whose
// type has that step (Update, LateUpdate, FixedUpdate: detail::StepsOf). Each of these is a
// subsequence of the full list, sorted with it, so a step runs its components in the one order
// whatever their types, and never calls a step a type does not have. The start list holds, in
// the same order, the components not yet started that may start: one found unable to (its
// object inactive, as a pooled object's are, or itself disabled) waits off the list until it
// can, and one put back during the start step joins that pass when it comes after the one
// starting. It also carries out deferred destruction at the end of the frame. Main thread
// only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class RoutineRunner;

class World {
 public:
  explicit World(RoutineRunner& routines);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  /// Replaces the active scene by an empty one named `name` (destroying its objects now).
  Scene& ReplaceActiveScene(std::string name);

  /// Moves a root object (with its children) to the persistent scene.
  void DontDestroyOnLoad(GameObject& object);

  /// Marks for destruction at the end of the frame; harmless twice or on a dead object.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  /// Carries out every pending destroy now (end-of-frame step).
  void FlushDestroys();

  // Frame steps, called by the Engine in its documented order.
  void RunStarts();
  void RunUpdate();
  void RunLateUpdate();
  void RunFixedUpdate();

  /// First active-and-enabled component of type T in the loaded scenes (creation order).
  template <typename T>
  T* FindObjectOfType() const {
    for (Component* c : behaviours_)
      if (c && !c->Is(Component::kDestroyPending) && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : behaviours_)
      if (c && !c->Is(Component::kDestroyPending) && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  /// First active object with this name in the active scene, then the persistent one.
  GameObject* Find(std::string_view name) const;

  std::size_t componentCount() const;

  // Lifecycle plumbing used by GameObject and Component.
  void Register(Component& c);
  void OnHierarchyActivation(GameObject& root, bool active);
  void OnComponentEnabled(Component& c, bool enabled);
  /// Moves `object` and its descendants into `target` (re-parenting across scenes).
  void MoveToScene(GameObject& object, Scene& target);
  RoutineRunner& routines() { return routines_; }

  /// While a scene or template is being built, Awake/OnEnable wait until the whole tree
  /// exists (so Awake can find its sibling components); EndBuild runs them for `root`.
  void BeginBuild() { ++building_; }
  void EndBuild(GameObject& root);
  void EndBuild(Scene& scene);
  bool building() const { return building_ > 0; }

 private:
  /// Copies `node`'s active-and-not-destroyed state to its components' ownerLive_.
  static void MarkOwnerLive(GameObject& node);
  friend class GameObject;  // Attach wakes and enables as the world does

  static void Wake(Component& c);
  static void Enable(Component& c);
  static void Disable(Component& c);
  /// The one order of every list: update order, then creation.
  static bool RunsBefore(const Component* a, const Component* b);
  /// Puts a waiting component back on the start list once it can start.
  void ListToStart(Component& c);
  template <void (Component::*Step)()>
  void RunStep(const std::vector<Component*>& list, const char* name);
  void SortIfNeeded();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void Compact();
  void WakeTree(GameObject& node);
  void Detach(GameObject& object);

  RoutineRunner& routines_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  // Every component in update order; those registered since the last sort wait at the end in
  // registration order (sortNeeded_). The lists below hold some of the same in the same order.
  std::vector<Component*> behaviours_;
  std::vector<Component*> unstarted_;  // Start has not run; none waiting (Component::kWaiting)
  std::vector<Component*> updates_;    // types with their own Update
  std::vector<Component*> lateUpdates_;
  std::vector<Component*> fixedUpdates_;
  std::vector<Handle<GameObject>> pendingObjects_;
  std::vector<Handle<Component>> pendingComponents_;
  uint64_t nextSequence_ = 0;
  // While the start step runs: the entry starting and the end of the pass.
  std::size_t startAt_ = 0;
  std::size_t startEnd_ = 0;
  bool sortNeeded_ = false;
  bool startsUnsorted_ = false;  // only the start list is out of order (sortNeeded_: every list)
  bool hasHoles_ = false;
  int building_ = 0;
};

}  // namespace engine
