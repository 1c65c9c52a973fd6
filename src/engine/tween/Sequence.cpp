#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Item lists of ended sequences, kept for new ones: effects build a sequence on every hit.
// Never destroyed, so a sequence ended during program exit still finds it. Main thread only.
constexpr std::size_t kMaxSpareLists = 256;
template <typename List>
std::vector<List>& SpareLists() {
  static auto* spare = [] {
    auto* lists = new std::vector<List>();
    lists->reserve(kMaxSpareLists);  // keeping a list never grows the keeper
    return lists;
  }();
  return *spare;
}
}  // namespace

Sequence::Sequence() : Tween(0) {
  SetEase(Ease::Linear);
  MarkCompound();
  auto& spare = SpareLists<std::vector<Item>>();
  if (!spare.empty()) {
    items_ = std::move(spare.back());
    spare.pop_back();
  }
}

Sequence::~Sequence() {
  items_.clear();  // the children end here, as before
  auto& spare = SpareLists<std::vector<Item>>();
  if (items_.capacity() > 0 && spare.size() < kMaxSpareLists) spare.push_back(std::move(items_));
}

bool Sequence::Place(double at, std::unique_ptr<Tween> t) {
  if (started() || !t) return false;
  if (t->LoopCount() < 0) {
    Log().warn("tween sequence: an endless child tween plays once");
    t->SetLoops(1, t->loopType());
  }
  t->MarkNested();
  at = std::max(0.0, at);
  SetDuration(std::max(duration(), at + t->fullDuration()));
  items_.push_back({at, std::move(t), nullptr});
  lastStart_ = at;
  return true;
}

bool Sequence::Append(std::unique_ptr<Tween> t) { return Place(duration(), std::move(t)); }

bool Sequence::Join(std::unique_ptr<Tween> t) { return Place(lastStart_, std::move(t)); }

bool Sequence::Insert(double at, std::unique_ptr<Tween> t) { return Place(at, std::move(t)); }

bool Sequence::AppendInterval(double seconds) {
  if (started()) return false;
  lastStart_ = duration();
  SetDuration(duration() + std::max(0.0, seconds));
  return true;
}

bool Sequence::PrependInterval(double seconds) {
  if (started()) return false;
  seconds = std::max(0.0, seconds);
  for (Item& i : items_) i.start += seconds;
  lastStart_ += seconds;
  SetDuration(duration() + seconds);
  return true;
}

bool Sequence::AppendCallback(Callback fn) { return InsertCallback(duration(), std::move(fn)); }

bool Sequence::InsertCallback(double at, Callback fn) {
  if (started()) return false;
  at = std::max(0.0, at);
  SetDuration(std::max(duration(), at));
  items_.push_back({at, nullptr, std::move(fn)});
  lastStart_ = at;
  return true;
}

bool Sequence::ChildrenAlive() const {
  for (const Item& i : items_)
    if (i.tween && !i.tween->TargetsAlive()) return false;
  return true;
}

void Sequence::Render(int loop, double t, bool callbacks) {
  double shape = ShapeTime(loop, t);
  if (ease() != Ease::Linear && duration() > 0) shape = duration() * Progress(loop, t);
  if (shape >= lastShape_)
    RenderForward(loop, shape, callbacks);
  else
    RenderBackward(shape);
  lastShape_ = shape;
}

void Sequence::RenderForward(int loop, double shape, bool callbacks) {
  const bool backwardLoop = Backward(loop);
  for (Item& i : items_) {
    if (!i.tween) {
      if (backwardLoop || i.start > shape || i.firedLoop == loop) continue;
      i.firedLoop = loop;
      if (callbacks) RunCallback(i.callback);
    } else if (shape >= i.start && i.start + i.tween->fullDuration() >= lastShape_) {
      // Only children whose time span meets the stretch just played; a child long finished
      // keeps its end value and must not overwrite a later child of the same property.
      i.tween->Goto(std::clamp(shape - i.start, 0.0, i.tween->fullDuration()), callbacks && !backwardLoop);
    }
    if (killed()) return;
  }
}

void Sequence::RenderBackward(double shape) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->tween && it->tween->started() && it->start <= lastShape_ &&
        it->start + it->tween->fullDuration() >= shape)
      it->tween->Goto(std::clamp(shape - it->start, 0.0, it->tween->fullDuration()), false);
}

void Sequence::BeginLoop(int /*loop*/) {
  RenderBackward(0);
  lastShape_ = 0;
}

}  // namespace engine
