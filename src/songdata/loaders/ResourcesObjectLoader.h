// Loads the resource store's template at a path (engine::Templates, e.g. "Characters/rico").
// The step routine reports in its first resumption: a path with no template logs
// "Couldn't not load object from " + path and fails.
#pragma once

#include "songdata/loaders/ObjectLoader.h"

namespace game {

class ResourcesObjectLoader final : public LoadedResourceHandle, public IResourcesObjectLoader {
 public:
  explicit ResourcesObjectLoader(std::string path) : resourcePath(std::move(path)) {}

  const std::string& ResourcePath() const override { return resourcePath; }
  engine::Routine LoadWith(LoadCallPtr call) override;

 private:
  std::string resourcePath;
};

}  // namespace game
