// Templates (prefabs): named builder functions that fill a fresh object with its components
// and children. Instantiate creates the object in the parent's scene (or the active one).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class World;

class Templates {
 public:
  using Builder = std::function<void(GameObject&)>;

  explicit Templates(World& world) : world_(world) {}

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) != 0; }
  /// True when some registered name begins with `prefix` ("maps/": a map is registered).
  bool HasAnyStartingWith(const std::string& prefix) const {
    auto it = builders_.lower_bound(prefix);
    return it != builders_.end() && it->first.starts_with(prefix);
  }
  /// The builder registered under `name`; null when none is.
  const Builder* Find(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
  }

  /// Under `parent` keeping the template's local transform; null (logged) for unknown names.
  GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
  /// At a world position (and z rotation in degrees), under `parent` when given.
  GameObject* Instantiate(const std::string& name, Vec3 position, float rotationZ, GameObject* parent = nullptr);

 private:
  World& world_;
  std::map<std::string, Builder> builders_;
};

}  // namespace engine
