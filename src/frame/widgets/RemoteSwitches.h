// Switches that show or hide their own object by a remote-configuration value. The key is
// the description of `name` (ObjectEnableConfigName, read through EnumDescription); the value
// is RemoteConfig::GetRemoteInt(key, DEFAULT), so a missing or non-integer value counts as
// DEFAULT (1). Each switch refreshes when it starts and again on every onRemoteConfigLoad; the
// subscription ends with the component, so a destroyed switch is never called.
//   ObjectEnableController: shown while the value is above 0.
//   GroupObjectEnableController: shown while objectEnableConfigValues holds the value.
// A name with no key logs once per switch and uses DEFAULT. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/config/RemoteSwitch.h"

namespace game {

using ObjectEnableConfigName = RemoteSwitch;

class RemoteSwitchBase : public engine::Component {
 public:
  ObjectEnableConfigName name = ObjectEnableConfigName::DEFAULT;
  int DEFAULT = 1;

  void Start() override;
  /// Reads the value and shows or hides the object.
  void Refresh();

 protected:
  virtual bool IsShownFor(int value) const = 0;

 private:
  int ReadValue();
  engine::Connection onLoad_;
  bool warned_ = false;
};

class ObjectEnableController final : public RemoteSwitchBase {
 public:
  static constexpr std::string_view kTypeName = "ObjectEnableController";

 protected:
  bool IsShownFor(int value) const override { return value > 0; }
};

class GroupObjectEnableController final : public RemoteSwitchBase {
 public:
  static constexpr std::string_view kTypeName = "GroupObjectEnableController";
  std::vector<int> objectEnableConfigValues;
  /// For the scene's designer; not read.
  std::string note;

 protected:
  bool IsShownFor(int value) const override;
};

}  // namespace game
