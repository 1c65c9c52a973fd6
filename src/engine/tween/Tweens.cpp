/*
 * Makers pass their tween to Start, which may create the manager through Instance. Kills and
 * queries use Current instead, so they never create one and answer 0 or false when there is none.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"

namespace engine::tween {
namespace {

// A tween with no value of its own: delays and pure timing.
class EmptyTween final : public Tween {
 public:
  using Tween::Tween;

 protected:
  void Render(int, double, bool) override {}
};

}  // namespace

TweenHandle Start(std::unique_ptr<Tween> t) {
  TweenManager* m = TweenManager::Instance();
  if (!m) {
    Debug().info("tween made with no engine running; ignored");
    return {};
  }
  return m->Add(std::move(t));
}

SequenceHandle NewSequence() {
  auto seq = std::make_unique<Sequence>();
  const Sequence* raw = seq.get();
  // When Start finds no manager the sequence is destroyed on return and `raw` dangles, so it is
  // used only after a live handle came back.
  if (!Start(std::move(seq))) return {};
  return SequenceHandle(raw);
}

TweenHandle DelayedCall(float seconds, Tween::Callback fn) {
  // The wait is the tween's duration, not its delay, so `fn` runs as its onComplete; calling
  // OnComplete on the returned handle replaces `fn`.
  auto t = std::make_unique<EmptyTween>(seconds);
  t->SetOnComplete(std::move(fn));
  return Start(std::move(t));
}

int Kill(const TweenId& idOrTarget, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->Kill(idOrTarget, complete) : 0;
}

int KillAll(bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->KillAll(complete) : 0;
}

bool IsTweening(const TweenId& idOrTarget) {
  TweenManager* m = TweenManager::Current();
  return m && m->IsTweening(idOrTarget);
}

std::size_t Count() {
  TweenManager* m = TweenManager::Current();
  return m ? m->count() : 0;
}

}  // namespace engine::tween
