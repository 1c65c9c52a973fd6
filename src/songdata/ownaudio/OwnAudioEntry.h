// OwnAudioEntry: how the player's own audio reaches the "OwnAudio" screen, and how it stops
// playing afterwards. Kept for the whole run (a Singleton).
//  - A file dropped on the window while the home or mode-select screen is up opens the
//    screen with that file; dropped on the screen itself, it replaces the file there. Drops
//    on any other screen are ignored (logged).
//  - OpenWith (the run option --own-audio) leaves a file for the screen's start.
//  - When the player is back in the menus (home, mode select or a song list starts) the
//    level state's customAudioClip is cleared, so catalogue songs play their own audio again.
//    Replay and next song go from the result screen straight to a game scene and keep it.
//  - The fade overlay the screen keeps up while the game scene loads ends when it has loaded.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "frame/core/Singleton.h"

namespace engine {
class Engine;
}

namespace game {

class OwnAudioEntry final : public Singleton<OwnAudioEntry> {
 public:
  static constexpr std::string_view kTypeName = "OwnAudioEntry";

  /// The file the screen opens when it starts; empty when none. Taking it clears it.
  std::string TakePendingFile();
  const std::string& pendingFile() const { return pending_; }
  /// Leaves `address` for the next "OwnAudio" screen to open.
  void SetPendingFile(std::string address) { pending_ = std::move(address); }

  /// The fade overlay of the song start ends once the next scene has started (the game
  /// scene does not end it itself).
  void EndFadeWithNextScene() { endFade_ = true; }

  /// A dropped file (see the top).
  void OnFileDropped(const std::string& path);
  /// A scene has started: clears customAudioClip on the menu screens.
  void OnSceneLoaded(const std::string& scene);

  /// True for the scenes where the player is back in the menus.
  static bool IsMenuScene(std::string_view scene);

 protected:
  void OnSingletonCreated() override;

 private:
  std::string pending_;
  bool endFade_ = false;
  engine::Connection dropped_;
  engine::Connection loaded_;
};

/// Registers the "OwnAudio" screen and starts the entry (drops, menu clean-up).
void InstallOwnAudio(engine::Engine& engine);
/// The run option: the entry keeps `file` for the screen; returns the scene to start on.
std::string OpenOwnAudioAtStart(const std::string& file);

}  // namespace game
