// Scene: owns its GameObjects. The active scene is replaced on every scene load; the
// persistent scene ("DontDestroyOnLoad") holds the objects marked to survive loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
 public:
  Scene(std::string name, World& world) : name_(std::move(name)), world_(world) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  World& world() const { return world_; }

  /// Creates an active object at the root, or under `parent` (which must be in this scene).
  GameObject& Create(std::string name, GameObject* parent = nullptr);

  const std::vector<GameObject*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }
  /// First object with this name (roots first, then depth first); null when absent.
  GameObject* Find(std::string_view name) const;
  /// Seconds (scaled) since this scene was activated.
  double loadedAt = 0;

 private:
  friend class World;
  friend class GameObject;

  std::string name_;
  World& world_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
