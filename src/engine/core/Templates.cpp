/*
 * Looks up a builder by name, creates an object of that name and runs the builder on it between
 * BeginBuild and EndBuild; the overload taking a position builds first and places the object
 * afterwards.
 */
#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Templates::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log().error("template '{}' is not registered", name);
    return nullptr;
  }
  Scene& scene = parent ? parent->scene() : world_.activeScene();
  world_.BeginBuild();
  GameObject& obj = scene.Create(name, parent);
  detail::SafeCall("template builder", [&] { it->second(obj); });
  world_.EndBuild(obj);
  return &obj;
}

GameObject* Templates::Instantiate(const std::string& name, Vec3 position, float rotationZ, GameObject* parent) {
  GameObject* obj = Instantiate(name, parent);
  if (obj) {
    // Set after the builder has run, so these replace any position or rotation it gave the object.
    obj->transform().SetPosition(position);
    obj->transform().SetEulerAngles({0, 0, rotationZ});
  }
  return obj;
}

}  // namespace engine
