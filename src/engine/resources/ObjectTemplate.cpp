/*
 * Builds live objects from stored builders, and wraps builders registered by path as shared
 * templates. The lookup by path alone goes through the running engine's registry to the overload
 * that takes one.
 */
#include "engine/resources/ObjectTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace engine {

GameObject* ObjectTemplate::Instantiate(GameObject* parent) const {
  if (!Engine::Exists()) {
    Log().error("template '{}': no engine to instantiate it in", name_);
    return nullptr;
  }
  World& world = Engine::Get().world();
  Scene& scene = parent ? parent->scene() : world.activeScene();
  // The object is created and filled between BeginBuild and EndBuild, so its Awake waits for the
  // whole tree. SafeCall catches a throwing builder, so EndBuild is still reached.
  world.BeginBuild();
  GameObject& object = scene.Create(name_, parent);
  if (builder_) detail::SafeCall("template builder", [&] { builder_(object); });
  world.EndBuild(object);
  return &object;
}

ObjectTemplatePtr LoadResourceTemplate(const Templates& templates, const std::string& path) {
  const Templates::Builder* builder = templates.Find(path);
  if (!builder) return nullptr;
  return std::make_shared<const ObjectTemplate>(path, *builder);
}

ObjectTemplatePtr LoadResourceTemplate(const std::string& path) {
  if (!Engine::Exists()) return nullptr;
  return LoadResourceTemplate(Engine::Get().templates(), path);
}

}  // namespace engine
