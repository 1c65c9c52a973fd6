// The desktop device: the install and player ids from the preferences, package id and version from the
// build, web pages opened with xdg-open (started directly with its arguments, never through
// a shell), haptics and review prompts written to the log and counted.
#pragma once

#include <array>
#include <sys/types.h>
#include <vector>

#include "platform/device/Device.h"
#include "platform/prefs/IPreferences.h"

namespace platform {

struct DeviceOptions {
  std::string packageId = "com.tempoclash.game";
  std::string version = GAME_VERSION;
  /// The program that opens URLs (found on PATH); tests use a harmless one.
  std::string launcher = "xdg-open";
};

class DesktopDevice final : public IDevice {
 public:
  /// `prefs` must outlive the device.
  explicit DesktopDevice(IPreferences& prefs, DeviceOptions options = {});
  /// Reaps launchers that have ended (never waits for one still running).
  ~DesktopDevice() override;

  std::string deviceId() override;
  std::string playerId() override;
  const std::string& packageId() const override { return options_.packageId; }
  const std::string& version() const override { return options_.version; }
  bool OpenUrl(const std::string& url) override;
  void Haptic(HapticKind kind) override;
  void RequestStoreReview() override;
  bool SignIn() override;

  int haptics(HapticKind kind) const { return haptics_[static_cast<std::size_t>(kind)]; }
  int reviewPrompts() const { return reviews_; }
  /// Launchers started and not yet reaped.
  std::size_t runningLaunchers();

 private:
  void Reap();

  IPreferences& prefs_;
  DeviceOptions options_;
  std::array<int, 7> haptics_{};
  int reviews_ = 0;
  std::vector<pid_t> children_;
};

/// Test double: remembers what was asked; opening a URL only records it (after the same
/// https check).
class DeviceRecorder final : public IDevice {
 public:
  std::string deviceId() override { return id; }
  std::string playerId() override { return player; }
  const std::string& packageId() const override { return package; }
  const std::string& version() const override { return versionText; }
  bool OpenUrl(const std::string& url) override {
    if (!IsOpenableUrl(url)) return false;
    opened.push_back(url);
    return true;
  }
  void Haptic(HapticKind kind) override { hapticLog.push_back(kind); }
  void RequestStoreReview() override { ++reviews; }
  bool SignIn() override { return false; }

  std::string id = "00000000-0000-4000-8000-000000000000";
  std::string player = "00000000-0000-4000-8000-000000000001";
  std::string package = "com.tempoclash.game";
  std::string versionText = GAME_VERSION;
  std::vector<std::string> opened;
  std::vector<HapticKind> hapticLog;
  int reviews = 0;
};

}  // namespace platform
