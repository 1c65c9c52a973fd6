// GamePlayer: a player's identity (also the base of the leaderboard's player records).
// CurrentPlayer is this device's player, made afresh on every call so a post after a rename
// carries the new name: the stored player name, the public player id (IDevice::playerId(),
// never the private install id, since every player reads the leaderboard's ids) and the
// app's package id. Main thread only.
#pragma once

#include <string>

namespace game {

class GamePlayer {
 public:
  std::string name;
  std::string playerId;
  std::string gamePackageId;

  /// The package id used when no device service is installed.
  static constexpr const char* kDefaultPackageId = "com.tempoclash.game";

  /// This device's player as stored now (see ForThisInstall).
  static GamePlayer CurrentPlayer() { return ForThisInstall(); }
  /// A fresh record of this device's player: the stored name ("Anonymous" when none), the
  /// public player id (made and saved when missing) and the package id.
  static GamePlayer ForThisInstall();
  /// The public player id: the installed device's, else platform::PlayerId of the
  /// installed preferences (the same stored id).
  static std::string ThisPlayerId();

  /// The stored player name for this device's player, else `name`.
  std::string Name() const;
  void SetName(std::string value) { name = std::move(value); }
  const std::string& PlayerId() const { return playerId; }
  bool IsMainPlayer() const { return playerId == ThisPlayerId(); }
};

}  // namespace game
