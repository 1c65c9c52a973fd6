// Named on/off flags in the preferences, stored as int 1 or 0 under key + "-hard-mode-unlock".
#pragma once

#include <string>
#include <string_view>

#include "frame/storage/PrefsKeyValueStore.h"

namespace game {

class IFlagStorage {
 public:
  virtual ~IFlagStorage() = default;
  virtual void SetFlag(std::string_view key, bool on) = 0;
  /// True when the stored value is 1 (unset: false).
  virtual bool GetFlag(std::string_view key) const = 0;
};

class FlagStorage final : public PrefsKeyValueStore, public IFlagStorage {
 public:
  static std::string FlagKey(std::string_view key);

  void SetFlag(std::string_view key, bool on) override;
  bool GetFlag(std::string_view key) const override;
};

}  // namespace game
