// BattleTouch: the touch handling and judgement of one battle, a component on the game
// controller's object (For() adds it on first use). GameController::HandleTouch runs it once a
// frame; it drives the notes through the controller's pools, lines and counters.
//
// Every frame both desktop paths run with their own lists (see TouchStep.h): fingers and lane
// keys through the touch path, the left mouse button through the mouse path.
//
// Operations (virtual where a mode may change them):
//   getBoxTouched     the search of NoteTouchSearch.h over the notes in play (the controller's
//                     NotesInPlay: short and special short notes; the long pool and special
//                     long notes). Within one touch step the player's notes are read once per
//                     lane with their containers' world transforms and kept by height; a
//                     touch tests only the lanes within reach of its x, and in them only the
//                     notes whose height can meet the line (best first as the full search gives)
//   TouchBox          a press on the press line (screen-side world y <= 0): a player note is
//                     pressed with its distance to the line; lastTouchedBox is the note either way
//   HoldBox           a held long note gets its hold distance against its direction of travel
//   ReleaseBox        touchEnd, lastTouchedBox none, the note leaves the lists
//   HandlePressResult a press on the press line over a waiting lucky item activates it (the
//                     tap area answers, nothing else); otherwise a press that touched nothing,
//                     on the press line, on a lane, while no missed note is still on the
//                     field, is a wrong press (MissPressButton)
//   RateTouchedBox    the rating of NoteTouchDistance at the controller's speed ratio
//   LaneKeyLine       where the lane keys press (a mode with more lanes or lines widens it)
// Main thread only. Notes are reached through NoteRef; raw pointers live only within a call.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/input/NoteTouchSearch.h"
#include "battle/input/TouchInput.h"
#include "battle/input/TouchStep.h"
#include "battle/notes/NotesInPlay.h"
#include "battle/notes/BonusState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}

namespace game {

class GameController;

class BattleTouch : public engine::Component, public TouchStepHost {
 public:
  /// The controller's BattleTouch, added when it has none.
  static BattleTouch& For(GameController& controller);

  std::vector<engine::Handle<engine::GameObject>> listPreventTouchDown;
  std::vector<engine::Handle<engine::GameObject>> listPreventTouchUp;

  /// One frame of touch handling (touch path, then mouse path); installs the lane keys'
  /// screen points on the input system the first time. Nothing without an input system or a
  /// camera.
  void HandleTouch();

  /// Runs the touch path at once for touches that a player program makes (the autoplayer),
  /// with their own list of held notes, apart from real fingers.
  void InjectTouches(std::span<const StepTouch> touches);

  // The Part's operations -----------------------------------------------------------------------
  /// The notes met (best first) into `out`; see the top.
  void getBoxTouched(engine::Vec2 point, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) override;
  /// The tests of NoteTouchSearch.h; `noteAt` is the note's world position.
  virtual bool IsBoxUnderTouch(engine::Vec2 point, engine::Vec3 noteAt, const BoxBase& box, bool isLongPool,
                               bool isHoldOrRelease, const TouchSearchSizes& sizes);
  virtual bool IsBoxNearTouch(engine::Vec2 point, engine::Vec3 noteAt, const BoxBase& box, bool isLongPool,
                              bool isHoldOrRelease, const TouchSearchSizes& sizes);
  virtual bool IsTouchBlocked(const std::vector<engine::Handle<engine::GameObject>>& objects, engine::Vec2 world);
  void TouchBox(BoxBase& box, int touchIndex, engine::Vec2 point, engine::Vec2 screenSidePoint) override;
  void HoldBox(BoxBase& box, int touchIndex, engine::Vec2 point) override;
  void ReleaseBox(BoxBase& box, int touchIndex) override;
  void HandlePressResult(engine::Vec2 screenSidePoint, const std::vector<BoxBase*>& touched) override;
  virtual bool IsPressLine(float y) const { return y <= 0; }
  virtual BonusState RateTouchedBox(const BoxBase& box);
  /// A player note, untouched, past the touch window (logged with its name).
  bool HasBoxPassingTouchArea();
  /// The lane whose anchor is nearest to world x (ties: the lower); -1 without anchors.
  int GetLanePress(float x);
  void PushObjectPreventTouchDown(engine::GameObject& object);
  void RemoveObjectPreventTouchDown(engine::GameObject& object);
  void PushObjectPreventTouchUp(engine::GameObject& object);
  void RemoveObjectPreventTouchUp(engine::GameObject& object);

  /// Seconds the press of `box` came after its moment by the music clock (negative: early).
  double TouchTimingOffset(const BoxBase& box) const;

  const TouchStep& step() const { return step_; }
  /// Room in every list of the touch handling for `notes` notes in play at once (the chart's
  /// most, known at load), so that a denser chord later in the song grows nothing.
  void Reserve(std::size_t notes);
  GameController* controller() const;

  // TouchStepHost ---------------------------------------------------------------------------------
  float ContainerLocalY() override;
  float ContainerWorldY() override;
  bool IsTouchBlocked(bool liftList, engine::Vec2 world) override;
  void ClearBlockingLists() override;
  void OnPressedLane(int lane) override;

 protected:
  /// Where the lane keys press: the lane anchors at the perfect line here. The spans stay
  /// valid until the next call.
  virtual LaneLine LaneKeyLine();

 private:
  /// The player's notes in play, per lane, into lanes_ (once per touch step).
  void CollectNotes();
  void EnsureCollected();
  /// Runs `fn` with the step's notes collected once and kept for its searches.
  template <typename Fn>
  void InStep(Fn&& fn);
  float LineY() const;
  void FillLaneAnchors();
  void InstallLaneKeys();
  void MirrorTouchedObjects();

  mutable engine::Handle<GameController> controller_;
  TouchStep step_;
  TouchStep injected_;
  // A note's world position is its parent's local-to-world applied to its local position:
  // each container's transform is taken once per collection. Each lane's notes are kept by
  // height, so a touch reads only those near the line (a handful, however dense the chart).
  struct ParentFrame {
    const engine::Transform* parent;
    engine::Affine toWorld;
  };
  struct Candidate {
    BoxBase* note;
    std::uint64_t order;  // the full search's order (NotesInPlay::Entry::order)
    engine::Vec3 at;      // world position (notes stay put within a touch step)
    bool isLong;
  };
  struct LaneNotes {
    std::vector<Candidate> notes;  // by world height, lowest first (NaN last)
    float minX = 0, maxX = 0;      // world x of the lane's notes
    float maxSizeY = 0;            // the longest note's length
  };
  std::uint32_t FrameOf(const engine::Transform& note);
  engine::Vec3 At(const engine::Transform& note, std::uint32_t frame) const;
  /// The lane's notes whose height lets a touch at height `y` meet them by either test.
  std::span<const Candidate> InReach(const LaneNotes& lane, float y, const TouchSearchSizes& sizes) const;
  std::array<LaneNotes, NotesInPlay::kListsPerSide> lanes_;
  std::vector<ParentFrame> frames_;
  std::vector<std::uint64_t> foundOrder_;
  bool inStep_ = false;
  bool collected_ = false;
  std::vector<float> laneAnchorX_;
  std::vector<StepTouch> touches_;
  bool laneKeysInstalled_ = false;
};

}  // namespace game
