#include "battle/input/BattleTouch.h"

#include <algorithm>
#include <cmath>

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

namespace game {

namespace {

bool EndsWith(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void AddNotesOf(const ObjectPool& pool, std::vector<BoxBase*>& out) {
  pool.ForEachInUse([&](engine::GameObject& o) {
    if (BoxBase* note = o.GetComponent<BoxBase>()) out.push_back(note);
  });
}

}  // namespace

BattleTouch& BattleTouch::For(GameController& controller) {
  if (auto* existing = controller.gameObject().GetComponent<BattleTouch>()) return *existing;
  return controller.gameObject().AddComponent<BattleTouch>();
}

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
  FillLaneAnchors();
  CollectStepTouches(*input, *camera, {laneAnchorX_, LineY()}, touches_);
  InStep([&] {
    step_.RunTouches(*this, touches_);
    step_.RunMouse(*this, ReadMouseStep(*input, *camera));
  });
  MirrorTouchedObjects();
}

void BattleTouch::InjectTouches(std::span<const StepTouch> touches) {
  InStep([&] { injected_.RunTouches(*this, touches); });
}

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
  const engine::Handle<BattleTouch> self(this);
  input->SetLanePositionProvider(LaneKeyPositions(
      [self]() -> const engine::Camera* {
        GameController* c = self ? self->controller() : nullptr;
        if (!c) return nullptr;
        return c->mainCamera ? c->mainCamera.get() : engine::Camera::main();
      },
      [self]() -> std::optional<LaneLine> {
        if (!self) return std::nullopt;
        self->FillLaneAnchors();
        return LaneLine{self->laneAnchorX_, self->LineY()};
      }));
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

int BattleTouch::GetLanePress(float x) {
  FillLaneAnchors();
  return game::GetLanePress(x, laneAnchorX_);
}

// Search ----------------------------------------------------------------------------------------------

void BattleTouch::CollectNotes() {
  shorts_.clear();
  longs_.clear();
  byX_.clear();
  GameController* c = controller();
  if (!c) return;
  AddNotesOf(c->boxSquarePool, shorts_);
  for (const auto& [key, pool] : c->specialBoxPoolHash) AddNotesOf(pool, EndsWith(key, "-long") ? longs_ : shorts_);
  AddNotesOf(c->boxSquareLongPool, longs_);
  std::uint32_t order = 0;
  for (BoxBase* n : shorts_) byX_.push_back({n->transform().position().x, order++, n, false});
  for (BoxBase* n : longs_) byX_.push_back({n->transform().position().x, order++, n, true});
  std::sort(byX_.begin(), byX_.end(), [](const NearX& a, const NearX& b) { return a.x < b.x; });
}

void BattleTouch::EnsureCollected() {
  if (inStep_ && collected_) return;
  CollectNotes();
  collected_ = inStep_;
}

bool BattleTouch::IsBoxUnderTouch(engine::Vec2 point, const BoxBase& box, bool isLongPool, bool isHoldOrRelease) {
  GameController* c = controller();
  return game::IsBoxUnderTouch(point, box, isLongPool, isHoldOrRelease,
                               TouchSearchSizes::FromConfig(c ? c->GetBoxSpeedRatio() : 1.0f));
}

bool BattleTouch::IsBoxNearTouch(engine::Vec2 point, const BoxBase& box, bool isLongPool, bool isHoldOrRelease) {
  GameController* c = controller();
  return game::IsBoxNearTouch(point, box, isLongPool, isHoldOrRelease,
                              TouchSearchSizes::FromConfig(c ? c->GetBoxSpeedRatio() : 1.0f));
}

void BattleTouch::getBoxTouched(engine::Vec2 point, bool isHold, bool isHoldOrRelease, std::vector<BoxBase*>& out) {
  out.clear();
  EnsureCollected();
  const engine::Vec2 p{point.x, LineY()};
  // Both tests need |x - note x| within the lenient half-width at most; the margin covers any
  // rounding between the collected x and the note's x at the test.
  const float reach = BoxBase::SIZE_X + BoxBase::EXTRA_X + 0.01f;
  const auto first = std::lower_bound(byX_.begin(), byX_.end(), p.x - reach,
                                      [](const NearX& e, float x) { return e.x < x; });
  auto near = [&](auto&& fn) {
    for (auto it = first; it != byX_.end() && it->x <= p.x + reach; ++it) fn(*it);
  };
  auto live = [](const BoxBase* n) { return n->gameObject().activeInHierarchy(); };
  near([&](const NearX& e) {
    if ((!e.isLong && isHold) || !live(e.note)) return;
    if (IsBoxUnderTouch(p, *e.note, e.isLong, isHoldOrRelease)) out.push_back(e.note);
  });
  if (out.empty() && !isHoldOrRelease) {
    near([&](const NearX& e) {
      if (!live(e.note) || e.note->isMustTouchExactly) return;
      if (IsBoxNearTouch(p, *e.note, e.isLong, false)) out.push_back(e.note);
    });
  }
  // The order of the full search (shorts, then longs, each in pool order) before the stable
  // best-first sort, so ties resolve as they always did.
  if (out.size() > 1) {
    auto orderOf = [&](const BoxBase* n) {
      for (auto it = first; it != byX_.end(); ++it)
        if (it->note == n) return it->order;
      return std::uint32_t{0};
    };
    for (std::size_t i = 1; i < out.size(); ++i) {
      BoxBase* n = out[i];
      const std::uint32_t key = orderOf(n);
      std::size_t j = i;
      for (; j > 0 && key < orderOf(out[j - 1]); --j) out[j] = out[j - 1];
      out[j] = n;
    }
  }
  SortTouchCandidates(out);
}

// Press, hold, release -------------------------------------------------------------------------------

void BattleTouch::TouchBox(BoxBase& box, int, engine::Vec2, engine::Vec2 screenSidePoint) {
  GameController* c = controller();
  if (!c || !IsPressLine(screenSidePoint.y)) return;
  if (!box.isOpponent) box.touchedBox(LineY() - box.transform().position().y, ContainerLocalY());
  c->lastTouchedBox = &box.gameObject();
}

void BattleTouch::HoldBox(BoxBase& box, int, engine::Vec2) {
  if (!box.canTouchLong) return;
  const float noteY = box.transform().position().y;
  box.longTouchedBox(box.isNoteDownToUp ? noteY - LineY() : LineY() - noteY);
}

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
  if (!c || !touched.empty() || !IsPressLine(screenSidePoint.y)) return;
  const int lane = GetLanePress(screenSidePoint.x);
  if (lane < 0) return;  // no anchors: the press is ignored
  OnPressedLane(lane);
  if (lane >= GameController::kLaneCount || HasBoxPassingTouchArea()) return;
  c->MissPressButton(lane, c->isNoteDownToUp);
}

bool BattleTouch::HasBoxPassingTouchArea() {
  EnsureCollected();
  GameController* c = controller();
  if (!c) return false;
  for (const auto* list : {&shorts_, &longs_})
    for (BoxBase* n : *list)
      if (!n->isOpponent && !n->isTouched && c->IsBoxPassTouchArea(*n)) {
        engine::Debug().debug("have box miss press {}", n->gameObject().name());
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

void BattleTouch::PushObjectPreventTouchDown(engine::GameObject& o) { PushObjectPreventTouch(listPreventTouchDown, o); }
void BattleTouch::RemoveObjectPreventTouchDown(engine::GameObject& o) { RemoveObjectPreventTouch(listPreventTouchDown, o); }
void BattleTouch::PushObjectPreventTouchUp(engine::GameObject& o) { PushObjectPreventTouch(listPreventTouchUp, o); }
void BattleTouch::RemoveObjectPreventTouchUp(engine::GameObject& o) { RemoveObjectPreventTouch(listPreventTouchUp, o); }

// Judgement ------------------------------------------------------------------------------------------------

BonusState BattleTouch::RateTouchedBox(const BoxBase& box) {
  GameController* c = controller();
  const float ratio = c ? c->GetBoxSpeedRatio() : 1.0f;
  return RateTouchDistance(box.transform().position().y - LineY(), ratio);
}

double BattleTouch::TouchTimingOffset(const BoxBase& box) const {
  GameController* c = controller();
  const double music = c ? c->MusicTime() : 0.0;
  return NoteTimingOffset(music, box.noteStartTime, SettingOptions::timeNoteDelay());
}

}  // namespace game
