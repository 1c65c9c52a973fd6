// DiskPrefs: preferences whose "disk" is a map the test owns, so a store can be reopened from
// what earlier saves wrote (a restart); a save fails while `failing` is set.
#pragma once

#include <map>
#include <string>

#include "platform/prefs/CachedPreferences.h"

namespace testsupport {

class DiskPrefs final : public platform::CachedPreferences {
 public:
  using Disk = std::map<std::string, platform::PrefValue>;
  explicit DiskPrefs(Disk& disk) : disk_(disk) {
    for (const auto& [key, value] : disk) LoadValue(key, value);
  }
  bool failing = false;
  int saves = 0;

 protected:
  platform::Status Persist(const platform::PrefChanges& changes) override {
    if (failing) return platform::Fail("disk full");
    ++saves;
    for (const auto& [key, value] : changes.keys) {
      if (value)
        disk_[key] = *value;
      else
        disk_.erase(key);
    }
    return {};
  }
  std::string Describe() const override { return "test disk"; }

 private:
  Disk& disk_;
};

}  // namespace testsupport
