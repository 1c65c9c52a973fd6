// Remote configuration: text values by key, fetched from the service, remembered from the
// last run, or the caller's built-in default. ready() tells whether this run's service
// values have arrived (callers that must wait for them poll it or listen to onReady).
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace platform {

enum class RemoteOrigin { Default, Cache, Service };
std::string_view ToString(RemoteOrigin o);

struct RemoteValue {
  std::string text;
  RemoteOrigin origin = RemoteOrigin::Default;
};

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  /// This run's service values are in.
  virtual bool ready() const = 0;
  /// Once ready: the service's value (Default with `fallback` when the service has no such
  /// key). Before: the value remembered from the last run's service answer, else `fallback`.
  virtual RemoteValue Value(std::string_view key, std::string_view fallback = {}) const = 0;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const { return Value(key, fallback).text; }
  /// Raised once, when ready() turns true.
  engine::Event<> onReady;
};

/// Test double: a fixed table; readiness set by the test (SetReady raises onReady once).
class FixedRemoteConfig final : public IRemoteConfig {
 public:
  explicit FixedRemoteConfig(std::map<std::string, std::string, std::less<>> values = {}, bool ready = true)
      : values_(std::move(values)), ready_(ready) {}
  bool ready() const override { return ready_; }
  RemoteValue Value(std::string_view key, std::string_view fallback = {}) const override {
    if (auto it = values_.find(key); ready_ && it != values_.end()) return {it->second, RemoteOrigin::Service};
    return {std::string(fallback), RemoteOrigin::Default};
  }
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  void SetReady() {
    if (ready_) return;
    ready_ = true;
    onReady.Invoke();
  }

 private:
  std::map<std::string, std::string, std::less<>> values_;
  bool ready_;
};

}  // namespace platform
