// The device and the app as the game sees them: the per-install ids, the package id and
// version, opening a web page, haptics, the store's review prompt and platform sign-in.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class HapticKind { Selection, Light, Medium, Heavy, Success, Warning, Failure };
std::string_view ToString(HapticKind k);

class IDevice {
 public:
  virtual ~IDevice() = default;

  /// The private per-install id ("install-id"): a random UUID made on the first run and kept
  /// in the preferences; never a hardware id. Only the support service is told it.
  virtual std::string deviceId() = 0;
  /// The public player id ("player-id"): a second random UUID made the same way, shown on
  /// the leaderboard instead of the private one.
  virtual std::string playerId() = 0;
  /// The app's package identifier ("com.tempoclash.game").
  virtual const std::string& packageId() const = 0;
  /// The build's version text (GAME_VERSION).
  virtual const std::string& version() const = 0;
  /// Opens `url` in the browser. Only https URLs are opened; anything else is refused (false,
  /// logged). True when the browser was started.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void Haptic(HapticKind kind) = 0;
  /// Asks the store to show its review prompt (it may decide not to).
  virtual void RequestStoreReview() = 0;
  /// Signs in to the platform's game service: always false on the desktop.
  virtual bool SignIn() = 0;
};

/// True for an absolute https URL with a host and no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

}  // namespace platform
