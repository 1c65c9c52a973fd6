/*
 * Keeps a table from kind names to factories and runs the matching one to turn a JSON description
 * into a template builder. A failed step gives an empty builder and an error text.
 */
#include "engine/resources/TemplateKinds.h"

#include "engine/core/Lifecycle.h"

namespace engine {

TemplateKinds::TemplateKinds() {
  Register("empty", [](const nlohmann::json&, AssetBundle&, std::string&) { return [](GameObject&) {}; });
}

void TemplateKinds::Register(const std::string& kind, Factory factory) { factories_[kind] = std::move(factory); }

ObjectTemplate::Builder TemplateKinds::Build(const nlohmann::json& description, AssetBundle& bundle,
                                             std::string& error) const {
  // The order matters: indexing a const JSON object by a missing key is undefined, so contains
  // comes first.
  if (!description.is_object() || !description.contains("kind") || !description["kind"].is_string()) {
    error = "a template description is an object with a \"kind\" text";
    return {};
  }
  const std::string kind = description["kind"].get<std::string>();
  auto it = factories_.find(kind);
  if (it == factories_.end()) {
    error = "unknown template kind \"" + kind + "\"";
    return {};
  }
  ObjectTemplate::Builder builder;
  // A factory that throws leaves the builder empty. The fallback messages apply only while error
  // is empty, so a factory's own message wins, as does any text the caller left there.
  const bool ran = detail::SafeCall("template kind", [&] { builder = it->second(description, bundle, error); });
  if (!ran && error.empty()) error = "the \"" + kind + "\" factory failed";
  if (!builder && error.empty()) error = "the \"" + kind + "\" factory refused the description";
  return builder;
}

TemplateKinds& TemplateKinds::Shared() {
  static TemplateKinds kinds;
  return kinds;
}

}  // namespace engine
