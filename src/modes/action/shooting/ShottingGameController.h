// ShottingGameController: the shooting mode's battle (scene "ShottingGame", game mode
// FreePlayShottingGame). The chart plays as in the lane battle, but nobody taps lanes: a gun
// stands at the bottom with its sight on the tap line; dragging moves the sight
// (GunController) and keeping the finger (or the left mouse button) down fires at every
// player note under the sight. Judgement, scoring, health, misses and the result are the
// base controller's; this class replaces:
//   HandleTouch      the first finger: down (began, moved, stationary) fires, ended or
//                    cancelled releases the held notes; else the mouse: held fires, the
//                    release frame releases (after that frame's firing). No wrong press.
//   sight tests      strict: |sight x - note x| <= 0.79, the sight from half a note size
//                    below the note to max(half a note size, its length) above; lenient:
//                    the same widened by m = clamp(0.3 × speed / default speed, 0, 1), from m
//                    below to max(m, length) above. No gun: nothing is under the sight.
//   FireAtSight      six passes in order (short, special, long with the strict test; short,
//                    special, long again with the lenient test over the notes not handled
//                    yet), opponent and hidden notes skipped. A short note is shot once
//                    (TouchBox, single shot) and released once it leaves the sight; a long
//                    note is shot with the looping shot, held while under the sight, and
//                    released as it leaves both tests. The loop flag of one frame keeps the
//                    loop running while any long note was newly shot in it.
//   ReleaseHeldNotes every held player long note released, the looping shot stopped
//   LoadTapArea      note skin templates (a chosen skin: "notes/<id>", its colour; a missing
//                    one logs and keeps the map's), the line at shootingBottomLineY from the
//                    map's tap area (or the default), deactivated (the sight marks it), its
//                    sprite fading 1 <-> 0.2 over 1 s, on the beat list
//   LoadSongRoutine  the base loading, then the current gun (ProgressPrefs::currentGunId)
//                    from GunsConfig under gunContainerTrans, its sight on the line, its
//                    limits ± half the camera's size; shown after one frame when the map has
//                    no intro (else the intro's end shows it: OnIntroFinished, the HUD)
//   the way home     "LevelSelectShottingGame" after an interstitial
//   analytics        "shooting_song_index_" + the song id for start, complete and fail
// Lane touch animations do nothing. An unknown gun id leaves the song without a gun (one
// log line): notes pass as misses. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "battle/controller/GameController.h"
#include "modes/action/shooting/guns/GunsConfig.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GunController;

class ShottingGameController : public GameController {
 public:
  static constexpr const char* kAnalyticsPrefix = "shooting_song_index_";
  static constexpr const char* kMissingSkinError =
      "Character selection khong ton tai trong Resources/notes. Kiem tra lai id cua nhan vat trong "
      "CharacterSelectCell->characterModel";
  static constexpr float kSightHalfWidth = 0.79f;
  static constexpr float kLineLowAlpha = 0.2f, kLineFadeSeconds = 1.0f;

  engine::Handle<engine::GameObject> gunContainerTrans{};
  engine::Handle<engine::SpriteRenderer> tapLineRenderer{};
  float sightMarginFactor = 0.3f;

  /// The guns to place from; read from GunsConfig::Load at the first song unless set.
  GunsConfig gunsConfig;
  bool gunsConfigLoaded = false;
  /// The gun of this scene (empty without one).
  engine::Handle<GunController> gun{};
  /// Shots fired by the passes (single and looping starts), for the report.
  int shotsFired = 0;

  void Start() override;
  /// The gun stands in the low band.
  bool PlaysInTheLowBand() const override { return true; }
  void TrackSongStart() override;
  void TrackSongComplete() override;
  void TrackSongFail() override;
  engine::Routine LoadTapArea() override;
  engine::Routine GoToHomeCor() override;
  engine::Routine LoadSongRoutine(SongPtr song) override;
  void ApplySpeedSettings() override;
  void HandleTouch() override;
  void OnIntroFinished() override;
  void PlayTouchAnim(int /*lane*/, bool /*upwards*/) override {}
  void StartLoopTouchAnim(int /*lane*/, bool /*upwards*/) override {}
  void StopLoopTouchAnime(int /*lane*/, bool /*upwards*/) override {}
  std::string ReportDetails() const override;

  // The mode's own steps ------------------------------------------------------------------------
  bool IsUnderSight(const BoxBase& note) const;
  bool IsUnderSightLenient(const BoxBase& note) const;
  /// The lenient test's margin at the current speed.
  float SightMargin() const;
  void FireAtSight();
  void ReleaseHeldNotes();
  /// Places the gun of `gunId` (nothing, logged, when the config has none); returns it.
  GunController* PlaceGun(const std::string& gunId);
  /// The gun shown (or hidden) with the HUD's intro pieces.
  void ShowGun(bool shown);
  /// "shooting_song_index_" + the level state's current song id.
  static std::string AnalyticsKey();

 private:
  /// The live player notes of `pool` into `out` (opponent and hidden notes left out).
  static void CollectNotes(const ObjectPool& pool, std::vector<BoxBase*>& out);
  bool Handled(const BoxBase& note) const;
  void FireShortNotes(const std::vector<BoxBase*>& notes, bool lenient);
  void FireLongNotes(const std::vector<BoxBase*>& notes, bool lenient, bool& loop);
  std::vector<BoxBase*> shortNotes_, specialNotes_, longNotes_;
  std::vector<const BoxBase*> handled_;
};

}  // namespace game
