// ObjectTemplate: a loaded object template ("prefab") held as a value: its name and the builder
// that fills a fresh object with its components and children. The resource store's templates
// (engine::Templates, by path) and the templates inside asset bundles both come as one. The
// template itself never lives in a scene: Instantiate makes a new object every time, so callers
// own what they instantiate and a template can be shared freely. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Templates;

class ObjectTemplate {
 public:
  using Builder = std::function<void(GameObject&)>;

  ObjectTemplate(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }

  /// A new object named like the template, built under `parent` (or at the root of the
  /// active scene). Awake and OnEnable run once the whole tree exists. A builder that throws
  /// is logged and leaves what it built. Null (logged) when no engine is running.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
};

using ObjectTemplatePtr = std::shared_ptr<const ObjectTemplate>;

/// The resource store's template at `path` (a name registered with engine::Templates); null
/// when no engine runs or nothing is registered there (no log: callers say what they wanted).
ObjectTemplatePtr LoadResourceTemplate(const std::string& path);
/// The same from an explicit registry.
ObjectTemplatePtr LoadResourceTemplate(const Templates& templates, const std::string& path);

}  // namespace engine
