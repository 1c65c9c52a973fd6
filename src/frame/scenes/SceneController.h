// SceneController: the base of the one controller every screen scene holds. It owns the one
// way to change scene (a background load held back while "confirmMenu", the scene's exit
// triggers and the loading overlay play out), the song entry (the same plus the level state,
// the song's pack and the mode's game scene), the interstitial gate in front of every
// activation, the per-scene memory of the open sub-screen and a reload of the scene.
//
// `ins` names the controller created last (the current scene's). Everything runs on the main
// thread; the sequences are routines hosted by the controller, so they end with its scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/views/GameModes.h"
#include "frame/views/Song.h"
#include "frame/views/characters/Triggers.h"

namespace engine {
class SceneLoadOperation;
}

namespace game {

class SceneController : public engine::Component {
 public:
  static inline engine::Handle<SceneController> ins{};

  /// The toast shown when a song's pack cannot be loaded.
  static constexpr const char* kLoadAssetFail = "Load asset fail, please try again!";
  /// Sub-screen memory key: the active scene's name followed by this.
  static constexpr const char* kSubSceneSuffix = "subScene";

  // Scene data -------------------------------------------------------------------------------
  /// Fired in order at the start of a scene change; dead handles are skipped.
  std::vector<engine::Handle<DoTrigger>> listTrigger;
  float delayTimeBeforeLoading = 0;
  float delayLoadingTime = 1.0f;
  /// True from the first step of a scene change or song entry; cleared only when the change
  /// is given up (failed pack, unknown scene, DiscardHeldLoad).
  bool isChangingScene = false;
  /// The pending background load, activation held back; null until a load starts.
  std::shared_ptr<engine::SceneLoadOperation> sceneLoadOperation;
  std::string currentSubScreen;

  // Virtual steps (subclasses call the base first) ---------------------------------------------
  /// Creation: becomes `ins`; rebuilds the level state's song list when it asks for that here.
  void Awake() override;
  /// First frame: OpenSubScreen("") through the virtual slot.
  void Start() override;
  /// The interstitial gate: from the launch count GameConfig::playsBeforeSceneInterstitial
  /// on, an interstitial is asked for first; the pending load activates at once when none is
  /// shown, or when the shown one closes. At most one activation per load. Nothing pending:
  /// nothing happens.
  virtual void AllowActiveScene();
  /// Empty: restores the stored sub-screen (empty when none); else stores `subScreen`. Either
  /// way currentSubScreen is the result. The write is not flushed.
  virtual void OpenSubScreen(const std::string& subScreen);
  /// Loads the active scene again at once (no background load, overlay or gate).
  virtual void ReloadScene();

  void OnDestroy() override;

  // Operations -------------------------------------------------------------------------------
  /// Starts the scene change to `scene` on this controller and returns at once. Dropped
  /// silently while a change is under way. An unregistered name is logged and the screen is
  /// given back (nothing stays busy).
  void LoadScene(const std::string& scene);
  /// Starts StartSongScene with these arguments on this controller.
  void EnterGame(SongPtr song, GameMode mod, DifficultMode mode, bool isTryWeek, bool isChangeSceneAfterLoaded,
                 std::function<void()> onLoadedSceneCb = nullptr);
  /// The song-entry routine, for the caller to start on itself. A song not in the build has
  /// its pack fetched first; when it is still missing the entry is given up: overlay hidden,
  /// busy cleared, ReloadScene, and the toast kLoadAssetFail on the reloaded screen. With isChangeSceneAfterLoaded false the game scene
  /// stays loaded and held until AllowActiveScene.
  engine::Routine StartSongScene(SongPtr song, GameMode mod, DifficultMode mode, bool isTryWeek,
                                 bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb = nullptr);
  /// The next song inside a running sequence: as StartSongScene, keeping the week score, and
  /// always activating. A missing pack always stops the entry.
  engine::Routine PrepareSongScene(SongPtr song, GameMode mod, DifficultMode mode, bool isTryWeek);
  /// Stores the empty sub-screen, so the scene opens without one next time.
  void OnCloseSubScreen();
  /// Gives up a held load: the load is dropped, the overlay hidden and the busy flag cleared.
  void DiscardHeldLoad();

  /// The preference key of the active scene's sub-screen.
  static std::string SubScreenKey();

 protected:
  /// Plays a sound effect through the audio manager at the stored effects volume.
  virtual void PlaySfx(const std::string& name);
  /// Shows a toast on this screen.
  virtual void ShowToast(const std::string& text);
  /// Keeps a toast for the screen that replaces this one (shown once when it starts).
  virtual void ShowToastOnNextScreen(const std::string& text);
  /// Ends the loading overlay the scene change left up (a screen calls it once it is ready).
  static void EndSceneLoading();

 private:
  engine::Routine LoadSceneRoutine(std::string scene);
  engine::Routine SongEntry(SongPtr song, GameMode mod, DifficultMode mode, bool isTryWeek,
                            bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb, bool preparing);
  /// Starts the background load with activation held; false (logged) for an unknown scene.
  bool LoadSceneHeld(const std::string& scene);
  void ActivateLoadedScene();
  void OnInterstitialResult(bool shown);
  void FireTriggers();
  /// Ends the change without a scene load: overlay hidden, busy cleared.
  void GiveBack();

  bool activationAllowed_ = false;
  bool askingForAd_ = false;
};

}  // namespace game
