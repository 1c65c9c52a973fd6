// RemoteConfig: fills GameConfig from the remote configuration. At creation it copies the
// build settings' links and default characters into the table, then loads the
// values remembered from earlier runs (cached in the preferences, one entry per key) and
// raises onRemoteConfigLoad; once the remote values arrive (polled each frame) it loads them,
// writing each through to the cache, and raises the event again. A missing or malformed
// value keeps the current one. Numbers parse the same under every locale.
//
// The remote source is the platform's installed remote configuration (RemoteConfigSource:
// never ready when none is installed, so every read is the cached value or the default);
// tests hand in a fixed table with SetSource.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace platform { class IRemoteConfig; }

namespace game {

class RemoteConfig final : public engine::Component {
 public:
  static constexpr std::size_t kMaxKeyLength = 12;

  /// The live component (kept across scene loads), empty before it is created.
  static inline engine::Handle<RemoteConfig> ins{};
  /// Raised after every load into GameConfig (at creation, and when remote values arrive).
  static inline engine::Event<> onRemoteConfigLoad{};
  /// True once the remote values have been applied this run.
  bool isLoad = false;

  /// Overrides the installed platform source (tests); null goes back to it.
  static void SetSource(platform::IRemoteConfig* source) { source_ = source; }
  static platform::IRemoteConfig& source();

  /// The cached value until the remote values are ready, then the remote value (the given
  /// default when the service has none), which is also cached. Keys over 12 characters log
  /// "ERROR : KEY IS NOT ALLOW THAN 12" and are still answered.
  static std::string GetRemoteString(std::string_view key, std::string_view fallback = {});
  /// The text as a whole integer, else `fallback` ("7.5", "x" and "" give the fallback).
  static int GetRemoteInt(std::string_view key, int fallback);
  static float GetRemoteFloat(std::string_view key, float fallback);
  /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; else `fallback`.
  static engine::Color GetRemoteColor(std::string_view key, engine::Color fallback);
  /// Reads every remote row into GameConfig, the current value as the default.
  static void LoadNewConfig();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline platform::IRemoteConfig* source_ = nullptr;
};

/// Parses an HTML colour ("#f00", "#ff000080", "red", "RED": names in any case); nullopt
/// when it is none.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);

}  // namespace game
