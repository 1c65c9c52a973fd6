/*
 * Sequences are put together here. Calls that take a tween go through Adopt, which moves its
 * ownership from the manager to the sequence, while interval and callback calls act on the
 * sequence directly. The same handle comes back whatever the outcome, so a chain carries on after
 * a refused tween.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

template <typename Add>
SequenceHandle SequenceHandle::Adopt(TweenHandle t, Add&& add) const {
  Sequence* seq = sequence();
  Tween* child = t.get();
  // A dead handle on either side, or a sequence added to itself, is passed over without a warning.
  if (!seq || !child || child == seq) return *this;
  TweenManager* manager = TweenManager::Current();
  if (seq->started() || child->nested() || !manager) {
    Log().warn("tween sequence: cannot take a tween (sequence started or tween already placed)");
    return *this;
  }
  // Release comes after the other checks: once it succeeds, `owned` is the sole owner, and
  // returning before `add` would destroy the child.
  std::unique_ptr<Tween> owned = manager->Release(child);
  if (!owned) {
    Log().warn("tween sequence: cannot take a tween that already started");
    return *this;
  }
  add(*seq, std::move(owned));
  return *this;
}

SequenceHandle SequenceHandle::Append(TweenHandle t) const {
  return Adopt(t, [](Sequence& s, std::unique_ptr<Tween> c) { s.Append(std::move(c)); });
}

SequenceHandle SequenceHandle::Join(TweenHandle t) const {
  return Adopt(t, [](Sequence& s, std::unique_ptr<Tween> c) { s.Join(std::move(c)); });
}

SequenceHandle SequenceHandle::Insert(float at, TweenHandle t) const {
  return Adopt(t, [at](Sequence& s, std::unique_ptr<Tween> c) { s.Insert(at, std::move(c)); });
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
  if (Sequence* s = sequence()) s->AppendInterval(seconds);
  return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
  if (Sequence* s = sequence()) s->PrependInterval(seconds);
  return *this;
}

SequenceHandle SequenceHandle::AppendCallback(Tween::Callback fn) const {
  if (Sequence* s = sequence()) s->AppendCallback(std::move(fn));
  return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float at, Tween::Callback fn) const {
  if (Sequence* s = sequence()) s->InsertCallback(at, std::move(fn));
  return *this;
}

}  // namespace engine
