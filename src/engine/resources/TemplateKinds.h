// TemplateKinds: how the object templates stored in asset bundles become builders. A bundle's
// template asset is a small JSON description {"kind": "<kind>", ...}; the game registers one
// factory per kind (a stage character, a map...), which reads the rest of the description and
// whatever files of the bundle it names, and returns the builder of the template. The engine
// itself knows one kind, "empty" (an object with nothing on it). Main thread only.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/ObjectTemplate.h"

namespace engine {

class AssetBundle;

class TemplateKinds {
 public:
  /// Returns the builder, or an empty function with `error` set when the description is bad.
  using Factory = std::function<ObjectTemplate::Builder(const nlohmann::json& description, AssetBundle& bundle,
                                                        std::string& error)>;

  TemplateKinds();

  /// Adds or replaces the factory of `kind`.
  void Register(const std::string& kind, Factory factory);
  bool Has(const std::string& kind) const { return factories_.count(kind) != 0; }

  /// The builder for `description` (which names its kind); empty with `error` set for an
  /// unknown kind, a description that is not an object, or a factory that refuses it.
  ObjectTemplate::Builder Build(const nlohmann::json& description, AssetBundle& bundle, std::string& error) const;

  /// The kinds every bundle opened without its own table uses (the game registers its kinds
  /// here at start-up).
  static TemplateKinds& Shared();

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace engine
