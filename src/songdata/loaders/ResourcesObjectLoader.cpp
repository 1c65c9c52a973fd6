/*
 * Builds an object from a resource template and hands it to the load call, which decides between
 * success and failure.
 */
#include "songdata/loaders/ResourcesObjectLoader.h"

#include "engine/core/Log.h"

namespace game {

engine::Routine ResourcesObjectLoader::LoadWith(LoadCallPtr call) {
  engine::Debug().debug("START LOAD OBJECT FROM RESOUCE: {}", resourcePath);
  const engine::ObjectTemplatePtr made = resourcePath.empty() ? nullptr : engine::LoadResourceTemplate(resourcePath);
  engine::Component* component = nullptr;
  if (!made) engine::Log().error("Couldn't not load object from {}", resourcePath);
  else component = call->Take(*made, "resource " + resourcePath);
  if (component) engine::Log().info("loaded {} from the resources: {}", call->query().typeName, resourcePath);
  // A missing template and a Take that gives no component both end in Fail; a step is yielded only
  // when the call returned one.
  std::any step = component ? call->Succeed(*component) : call->Fail("no object at " + resourcePath);
  if (step.has_value()) co_yield step;
}

}  // namespace game
