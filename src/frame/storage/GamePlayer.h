// GamePlayer: a player's identity (also the base of the leaderboard's player records).
// CurrentPlayer is this install's player: the stored player name, the per-install UUID of
// the preferences as playerId (never a hardware id) and the app's package id. Main thread only.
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

  /// This install's player, made on first use (see ForThisInstall).
  static GamePlayer& CurrentPlayer();
  static void SetCurrentPlayer(GamePlayer player);
  /// A fresh record of this install: the stored name ("Anonymous" when none), the install id
  /// (made and saved when missing) and the package id.
  static GamePlayer ForThisInstall();
  /// This install's id (platform::InstallId of the installed preferences).
  static std::string ThisInstallId();

  /// The stored player name for this install's player, else `name`.
  std::string Name() const;
  void SetName(std::string value) { name = std::move(value); }
  const std::string& PlayerId() const { return playerId; }
  bool IsMainPlayer() const { return playerId == ThisInstallId(); }
};

}  // namespace game
