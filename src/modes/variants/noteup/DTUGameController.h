// DTUGameController: the lane battle played upside down, the controller of the scene
// "GameDownToUp" (free play and the note-up story). Notes appear below the screen and rise to
// the top line (tTapArea2, "PLINEPOSY"), while the player taps the lanes in the lower half,
// where the lower tap area (tTapArea, "LINEPOSY") sits. The scene sets `isNoteDownToUp`, and
// with it the base already spawns rising notes, moves the container upwards on the clock,
// builds both tap areas and measures holds from the top line. What this class turns round:
//   lines     GetPerfectArea is always the top line; isTriggerPerfect, isTriggerExitBottom1
//             and IsBoxPassTouchArea are the rising notes' tests (UpwardNoteTests.h), the
//             exit line `bottom1Transform` sitting above the view
//   touch     DTUTouch (put on this object): the mirrored hit tests, lane keys in the lower half
//   feedback  splashes are never flipped; the tap areas are drawn over the rising notes
//   autoplay  the player's rising notes, pressed at the top line
//   the rest  analytics keys "noteup_song_index_" + song index; home is "ModeSelect2"
// Judgement, score, health, pause, revive and the result are the base's. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "battle/controller/GameController.h"

namespace game {

class DTUGameController : public GameController {
 public:
  /// Sorting orders of the tap areas' two sprite groups: above the rising notes.
  static constexpr int kTapAreaLayer1Order = 106;
  static constexpr int kTapAreaLayer2Order = 105;
  /// Prefix of the analytics keys.
  static constexpr const char* kAnalyticsKeyPrefix = "noteup_song_index_";

  /// The base's, then the note-up touch handling on this object unless it has touch handling.
  void Awake() override;

  // Lines -------------------------------------------------------------------------------------
  /// The top line, for either direction.
  engine::Transform* GetPerfectArea(bool downToUp) override;
  bool isTriggerPerfect(BoxBase& box) override;
  bool isTriggerExitBottom1(BoxBase& box) override;
  bool IsBoxPassTouchArea(BoxBase& box) override;

  // Feedback ----------------------------------------------------------------------------------
  /// The base's splash, never turned over for the rising note.
  void addTouchEffect(BoxBase& note, engine::Vec3 position, int index, const std::string& templateName) override;
  void OnTapAreaChanged() override;
  void AutoPlayLines(std::vector<AutoPlayLine>& out) override;

  // Analytics and the way home ---------------------------------------------------------------
  void TrackSongStart() override;
  void TrackSongComplete() override;
  void TrackSongFail() override;
  /// One second, the interstitial, then "ModeSelect2" whatever the mode or event (the base
  /// would give free play's list).
  engine::Routine GoToHomeCor() override;
  /// kAnalyticsKeyPrefix + the level state's song index.
  static std::string AnalyticsKey();

 private:
  float TopLineY();
};

}  // namespace game
