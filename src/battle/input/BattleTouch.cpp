/*
 * Turns a frame of fingers, lane keys and mouse into presses, holds and releases on the player's
 * notes. HandleTouch gathers the touches and runs step_ with this object as its host, so the
 * overrides below do the searching and the work on the notes; InjectTouches does the same with
 * injected_. The searches share lanes_, a snapshot of the notes by lane and height that is filled
 * on first need and is valid until the outermost InStep ends. Without a controller, geometry falls
 * back to 0 or an empty list.
 */
#include "battle/input/BattleTouch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/controller/GameController.h"
#include "battle/input/NoteTouchSearch.h"
#include "battle/input/TouchInput.h"
#include "battle/input/TouchJudgement.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "frame/config/GameConfig.h"
#include "frame/settings/SettingOptions.h"
#include "frame/views/Boosts.h"

namespace game {

BattleTouch& BattleTouch::For(GameController& controller) {
  if (auto* existing = controller.gameObject().GetComponent<BattleTouch>()) return *existing;
  return controller.gameObject().AddComponent<BattleTouch>();
}

// The handle is mutable so that const methods can fill it. If it resolves to nothing, the next
// call looks again; callers must still test for null.
GameController* BattleTouch::controller() const {
  // Asked for every note a search tests: looked up once, then kept by handle.
  if (GameController* c = controller_.get()) return c;
  GameController* c = gameObject().GetComponent<GameController>();
  controller_ = engine::Handle<GameController>(c);
  return c;
}

// Per frame ----------------------------------------------------------------------------------------

void BattleTouch::HandleTouch() {
  GameController* c = controller();
  engine::InputSystem* input = engine::InputSystem::Current();
  engine::Camera* camera = c ? (c->mainCamera ? c->mainCamera.get() : engine::Camera::main()) : nullptr;
  if (!c || !input || !camera) return;
  InstallLaneKeys();
  CollectStepTouches(*input, *camera, LaneKeyLine(), touches_);
  // Both paths share one step, so the mouse search reuses the positions read for the fingers.
  // isTouched and the active state are read through the note pointer at each test, so the second
  // path sees what the first one changed.
  InStep([&] {
    step_.RunTouches(*this, touches_);
    step_.RunMouse(*this, ReadMouseStep(*input, *camera));
  });
  // Runs after both paths, so the controller's list matches step_. Notes held through injected_
  // are not copied.
  MirrorTouchedObjects();
}

void BattleTouch::InjectTouches(std::span<const StepTouch> touches) {
  InStep([&] { injected_.RunTouches(*this, touches); });
}

// Only the outermost call sets and clears the flags; a nested one keeps the current snapshot.
// Notes are read at the first search, so a step that asks for none costs no collection. Clearing
// collected_ at the end matters because lanes_ holds raw pointers, which may dangle by the next
// step.
template <typename Fn>
void BattleTouch::InStep(Fn&& fn) {
  // No note enters or leaves the pools during a touch step (a released note may go inactive:
  // the searches skip inactive notes), so one collection serves all its searches.
  const bool outer = !inStep_;
  if (outer) {
    inStep_ = true;
    collected_ = false;
  }
  fn();
  if (outer) inStep_ = collected_ = false;
}

void BattleTouch::InstallLaneKeys() {
  if (laneKeysInstalled_) return;
  engine::InputSystem* input = engine::InputSystem::Current();
  if (!input) return;
  laneKeysInstalled_ = true;
  // The lambdas can run long after this call, so they hold a handle instead of `this` and answer
  // null or nullopt once it no longer resolves.
  const engine::Handle<BattleTouch> self(this);
  input->SetLanePositionProvider(LaneKeyPositions(
      [self]() -> const engine::Camera* {
        GameController* c = self ? self->controller() : nullptr;
        if (!c) return nullptr;
        return c->mainCamera ? c->mainCamera.get() : engine::Camera::main();
      },
      [self]() -> std::optional<LaneLine> {
        if (!self) return std::nullopt;
        return self->LaneKeyLine();
      }));
}

void BattleTouch::Reserve(std::size_t notes) {
  step_.Reserve(notes);
  injected_.Reserve(notes);
  for (LaneNotes& lane : lanes_) lane.notes.reserve(notes);
  foundOrder_.reserve(notes);
  if (GameController* c = controller()) c->touchedBoxObjects.reserve(notes);
}

void BattleTouch::MirrorTouchedObjects() {
  GameController* c = controller();
  if (!c) return;
  c->touchedBoxObjects.clear();
  for (const NoteRef& r : step_.touchedBoxObjects())
    if (BoxBase* n = r.get()) c->touchedBoxObjects.emplace_back(&n->gameObject());
}

// Geometry ---------------------------------------------------------------------------------------------

float BattleTouch::LineY() const {
  GameController* c = controller();
  engine::Transform* line = c ? c->GetPerfectArea(c->isNoteDownToUp) : nullptr;
  return line ? line->position().y : 0.0f;
}

float BattleTouch::ContainerLocalY() {
  GameController* c = controller();
  engine::Transform* t = c ? c->GetBoxsContainer(c->isNoteDownToUp) : nullptr;
  return t ? t->localPosition().y : 0.0f;
}

float BattleTouch::ContainerWorldY() {
  GameController* c = controller();
  engine::Transform* t = c ? c->GetBoxsContainer(c->isNoteDownToUp) : nullptr;
  return t ? t->position().y : 0.0f;
}

void BattleTouch::FillLaneAnchors() {
  laneAnchorX_.clear();
  GameController* c = controller();
  if (!c) return;
  for (const auto& anchor : c->GetDefaultBoxPos(c->isNoteDownToUp))
    if (const engine::GameObject* o = anchor.get()) laneAnchorX_.push_back(o->transform().position().x);
}

// The returned line views laneAnchorX_, which GetLanePress refills as well, so use it before
// asking for a pressed lane.
LaneLine BattleTouch::LaneKeyLine() {
  FillLaneAnchors();
  return {laneAnchorX_, LineY()};
}

int BattleTouch::GetLanePress(float x) {
  FillLaneAnchors();
  return game::GetLanePress(x, laneAnchorX_);
}

// Search ----------------------------------------------------------------------------------------------

namespace {

// Lowest first; a NaN height (never met by a touch's window) sorts last.
bool Lower(float a, float b) {
  // A plain a < b would treat NaN as equal to every number and break the ordering that sorting and
  // binary search need. Here Lower(1, NaN) is true, while Lower(NaN, 1) and Lower(NaN, NaN) are
  // false.
  if (std::isnan(a) || std::isnan(b)) return !std::isnan(a) && std::isnan(b);
  return a < b;
}

}  // namespace

// Merges the same list index of both sides into one lane; the note's own isOpponent flag decides
// whether it is kept, not the side that lists it.
void BattleTouch::CollectNotes() {
  for (LaneNotes& lane : lanes_) {
    lane.notes.clear();
    lane.minX = std::numeric_limits<float>::infinity();
    lane.maxX = -std::numeric_limits<float>::infinity();
    lane.maxSizeY = 0;
  }
  frames_.clear();
  GameController* c = controller();
  if (!c) return;
  NotesInPlay& play = c->notesInPlay;
  bool gone = false;
  for (const bool opponent : {false, true}) {
    for (int list = 0; list < NotesInPlay::kListsPerSide; ++list) {
      LaneNotes& lane = lanes_[static_cast<std::size_t>(list)];
      for (const NotesInPlay::Entry& e : play.List(opponent, list)) {
        BoxBase* n = e.note.get();
        if (!n) {
          // Dead entries are only flagged here. Prune waits until the loops are done, so the lists
          // are not changed while being walked.
          gone = true;
          continue;
        }
        if (n->isOpponent) continue;  // a touch never meets the opponent's notes
        const Candidate k{n, e.order, At(n->transform(), FrameOf(n->transform())), e.isLongPool};
        lane.notes.push_back(k);
        lane.minX = std::min(lane.minX, k.at.x);
        lane.maxX = std::max(lane.maxX, k.at.x);
        if (n->sizeY > lane.maxSizeY) lane.maxSizeY = n->sizeY;
      }
    }
  }
  if (gone) play.Prune();
  // Spawn order is height order on a lane whose notes all travel one way: sorting is a check,
  // or a reversal for notes travelling up.
  auto lower = [](const Candidate& a, const Candidate& b) { return Lower(a.at.y, b.at.y); };
  auto higher = [](const Candidate& a, const Candidate& b) { return Lower(b.at.y, a.at.y); };
  for (LaneNotes& lane : lanes_) {
    auto& v = lane.notes;
    if (std::is_sorted(v.begin(), v.end(), lower)) continue;
    if (std::is_sorted(v.begin(), v.end(), higher) && std::none_of(v.begin(), v.end(), [](const Candidate& k) {
          return std::isnan(k.at.y);
        })) {
      std::reverse(v.begin(), v.end());
      continue;
    }
    std::sort(v.begin(), v.end(), lower);  // the search's order comes from `order`, not from here
  }
}

std::span<const BattleTouch::Candidate> BattleTouch::InReach(const LaneNotes& lane, float y,
                                                             const TouchSearchSizes& sizes) const {
  // Both tests (NoteTouchSearch.h) need the line within [note y - max(DBSIZE/2, OBOXT),
  // note y + max(0, OBOXT) + the note's reach]; the lane's longest note bounds the reach. The
  // slack only widens the window: the tests themselves decide.
  constexpr float kSlack = 0.01f;
  // With noteSize 1.6, margin 1.5, a longest note of 4 and y at 0, half is 0.8 and reach is 3.2,
  // so the window runs from -4.71 to 1.51. The upper bound takes the larger of half and the
  // margin, because a low speed ratio can shrink the margin below the half that the strict test
  // needs.
  const float half = sizes.noteSize / 2;
  const float margin = std::max(0.0f, sizes.lenientMargin);
  const float reach = std::max(half, lane.maxSizeY - half);
  const float lowest = y - margin - reach - kSlack;
  const float highest = y + std::max(half, sizes.lenientMargin) + kSlack;
  const auto& v = lane.notes;
  // Both binary searches rely on the order CollectNotes left. NaN heights count as above `highest`
  // and fall outside the range. The span is valid until the next collection.
  const auto from = std::partition_point(v.begin(), v.end(), [&](const Candidate& k) { return Lower(k.at.y, lowest); });
  const auto to = std::partition_point(from, v.end(), [&](const Candidate& k) { return !Lower(highest, k.at.y); });
  return {from, to};
}

// Returns an index, not a pointer, because push_back may move the entries; it is valid until
// CollectNotes clears frames_. Notes without a parent share one entry, for which At returns the
// local position unchanged.
std::uint32_t BattleTouch::FrameOf(const engine::Transform& note) {
  const engine::Transform* parent = note.parent();
  for (std::size_t i = 0; i < frames_.size(); ++i)
    if (frames_[i].parent == parent) return static_cast<std::uint32_t>(i);
  frames_.push_back({parent, parent ? parent->localToWorld() : engine::Affine{}});
  return static_cast<std::uint32_t>(frames_.size() - 1);
}

engine::Vec3 BattleTouch::At(const engine::Transform& note, std::uint32_t frame) const {
  // As Transform::position() computes it, so the tests see the same numbers.
  const ParentFrame& f = frames_[frame];
  const engine::Vec3 local = note.localPosition();
  return f.parent ? f.toWorld.apply(local) : local;
}

// Inside a step the first call collects and later ones return at once. Outside a step collected_
// stays false, so each call reads the notes again.
void BattleTouch::EnsureCollected() {
  if (inStep_ && collected_) return;
  CollectNotes();
  collected_ = inStep_;
}

// An override can refuse more notes, but it never sees those that getBoxTouched has already
// dropped by x or height. Accepting a wider area therefore needs wider windows there and in
// InReach.
bool BattleTouch::IsBoxUnderTouch(engine::Vec2 point, engine::Vec3 noteAt, const BoxBase& box, bool isLongPool,
                                  bool isHoldOrRelease, const TouchSearchSizes& sizes) {
  return game::IsBoxUnderTouch(point, noteAt, box, isLongPool, isHoldOrRelease, sizes);
}

bool BattleTouch::IsBoxNearTouch(engine::Vec2 point, engine::Vec3 noteAt, const BoxBase& box, bool isLongPool,
                                 bool isHoldOrRelease, const TouchSearchSizes& sizes) {
  return game::IsBoxNearTouch(point, noteAt, box, isLongPool, isHoldOrRelease, sizes);
}

// Entry i of `out` belongs to entry i of foundOrder_, so whatever adds or moves one must do the
// same to the other until the final sort.
void BattleTouch::getBoxTouched(engine::Vec2 point, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) {
  out.clear();
  foundOrder_.clear();
  EnsureCollected();
  GameController* c = controller();
  const TouchSearchSizes sizes = TouchSearchSizes::FromConfig(c ? c->GetBoxSpeedRatio() : 1.0f);
  const engine::Vec2 p{point.x, LineY()};
  // Both tests need |x - note x| within the lenient half-width at most: only the lanes with a
  // note that near are read.
  const float reach = BoxBase::SIZE_X + BoxBase::EXTRA_X + 0.01f;
  auto near = [&](auto&& fn) {
    for (const LaneNotes& lane : lanes_) {
      if (lane.notes.empty() || lane.maxX < p.x - reach || lane.minX > p.x + reach) continue;
      for (const Candidate& k : InReach(lane, p.y, sizes)) fn(k);
    }
  };
  auto take = [&](const Candidate& k) {
    out.push_back(k.note);
    foundOrder_.push_back(k.order);
  };
  auto live = [](const BoxBase* n) { return n->gameObject().activeInHierarchy(); };
  near([&](const Candidate& k) {
    // Short notes never answer a hold. The active state is tested now, not at collection, since a
    // note released earlier in the step may be inactive.
    if ((!k.isLong && isHold) || !live(k.note)) return;
    if (IsBoxUnderTouch(p, k.at, *k.note, k.isLong, isHoldOrRelease, sizes)) take(k);
  });
  if (out.empty() && !isHoldOrRelease) {
    near([&](const Candidate& k) {
      if (!live(k.note) || k.note->isMustTouchExactly) return;
      if (IsBoxNearTouch(p, k.at, *k.note, k.isLong, false, sizes)) take(k);
    });
  }
  // The order of the full search (shorts, then longs, each in pool order) before the stable
  // best-first sort, so ties resolve as they always did. The candidates are a handful.
  for (std::size_t i = 1; i < out.size(); ++i) {
    BoxBase* n = out[i];
    const std::uint64_t key = foundOrder_[i];
    std::size_t j = i;
    for (; j > 0 && key < foundOrder_[j - 1]; --j) {
      out[j] = out[j - 1];
      foundOrder_[j] = foundOrder_[j - 1];
    }
    out[j] = n;
    foundOrder_[j] = key;
  }
  SortTouchCandidates(out);
}

// Press, hold, release -------------------------------------------------------------------------------

void BattleTouch::TouchBox(BoxBase& box, int, engine::Vec2, engine::Vec2 screenSidePoint) {
  GameController* c = controller();
  if (!c || !IsPressLine(screenSidePoint.y)) return;
  // The distance is line minus note: with the line at -3 and the note at -2.5 it is -0.5, so a
  // note above the line gives a negative value.
  if (!box.isOpponent) box.touchedBox(LineY() - box.transform().position().y, ContainerLocalY());
  c->lastTouchedBox = &box.gameObject();
}

void BattleTouch::HoldBox(BoxBase& box, int, engine::Vec2) {
  if (!box.canTouchLong) return;
  const float noteY = box.transform().position().y;
  box.longTouchedBox(box.isNoteDownToUp ? noteY - LineY() : LineY() - noteY);
}

// The note leaves both step lists, so neither real nor injected touches go on holding it. The
// controller's copy is trimmed at once, because the mirror is rebuilt only at the end of
// HandleTouch.
void BattleTouch::ReleaseBox(BoxBase& box, int) {
  box.touchEnd();
  if (GameController* c = controller()) {
    c->lastTouchedBox = nullptr;
    std::erase(c->touchedBoxObjects, engine::Handle<engine::GameObject>(&box.gameObject()));
  }
  step_.Forget(box);
  injected_.Forget(box);
}

void BattleTouch::HandlePressResult(engine::Vec2 screenSidePoint, const std::vector<BoxBase*>& touched) {
  GameController* c = controller();
  if (!c) return;
  // A lucky item under the press takes it: the tap area answers, nothing is judged.
  if (LuckyItemManagerView* lucky = LuckyItemManagerView::ins.get();
      lucky && IsPressLine(screenSidePoint.y) && lucky->HandleTouch({screenSidePoint.x, LineY()}, c->isNoteDownToUp)) {
    c->PlayTouchAnim(GetLanePress(screenSidePoint.x), c->isNoteDownToUp);
    return;
  }
  if (!touched.empty() || !IsPressLine(screenSidePoint.y)) return;
  const int lane = GetLanePress(screenSidePoint.x);
  if (lane < 0) return;  // no anchors: the press is ignored
  // Recorded before the wrong-press checks, so a press that ends up as no miss is still noted for
  // its lane.
  OnPressedLane(lane);
  // Lanes from kLaneCount up are recorded but never reported as a miss. The note scan comes last
  // because it may walk every lane.
  if (lane >= GameController::kLaneCount || HasBoxPassingTouchArea()) return;
  c->MissPressButton(lane, c->isNoteDownToUp);
}

// Covers all lanes, not just the pressed one, and stops at the first match. isTouched is read
// live, not from the snapshot.
bool BattleTouch::HasBoxPassingTouchArea() {
  EnsureCollected();
  GameController* c = controller();
  if (!c) return false;
  for (const LaneNotes& lane : lanes_)
    for (const Candidate& k : lane.notes)
      if (!k.note->isOpponent && !k.note->isTouched && c->IsBoxPassTouchArea(*k.note)) {
        engine::Debug().debug("have box miss press {}", k.note->gameObject().name());
        return true;
      }
  return false;
}

void BattleTouch::OnPressedLane(int lane) {
  GameController* c = controller();
  if (c) c->RecordPressedLane(lane);
}

bool BattleTouch::IsTouchBlocked(const std::vector<engine::Handle<engine::GameObject>>& objects, engine::Vec2 world) {
  return game::IsTouchBlocked(objects, world);
}

bool BattleTouch::IsTouchBlocked(bool liftList, engine::Vec2 world) {
  return IsTouchBlocked(liftList ? listPreventTouchUp : listPreventTouchDown, world);
}

void BattleTouch::ClearBlockingLists() {
  listPreventTouchDown.clear();
  listPreventTouchUp.clear();
}

// The two lists are independent: an object that should block both the press and the lift must be
// pushed to both, and removed from both.
void BattleTouch::PushObjectPreventTouchDown(engine::GameObject& o) { PushObjectPreventTouch(listPreventTouchDown, o); }
void BattleTouch::RemoveObjectPreventTouchDown(engine::GameObject& o) { RemoveObjectPreventTouch(listPreventTouchDown, o); }
void BattleTouch::PushObjectPreventTouchUp(engine::GameObject& o) { PushObjectPreventTouch(listPreventTouchUp, o); }
void BattleTouch::RemoveObjectPreventTouchUp(engine::GameObject& o) { RemoveObjectPreventTouch(listPreventTouchUp, o); }

// Judgement ------------------------------------------------------------------------------------------------

BonusState BattleTouch::RateTouchedBox(const BoxBase& box) {
  GameController* c = controller();
  const float ratio = c ? c->GetBoxSpeedRatio() : 1.0f;
  // Note minus line, the opposite sign of the distance in TouchBox: line -3 and note -2.5 give 0.5
  // here.
  return RateTouchDistance(box.transform().position().y - LineY(), ratio);
}

double BattleTouch::TouchTimingOffset(const BoxBase& box) const {
  GameController* c = controller();
  // Without a controller the music time counts as 0.
  const double music = c ? c->MusicTime() : 0.0;
  return NoteTimingOffset(music, box.noteStartTime, SettingOptions::timeNoteDelay());
}

}  // namespace game
