// Sequence: a tween made of other tweens and callbacks placed on one timeline. Append puts a
// tween after everything so far, Join starts it with the item placed last (tween, callback or
// interval), Insert at a given time; intervals add empty time; callbacks run when the timeline
// passes their time. The
// sequence loops, yoyos, waits, is identified and called back like any tween.
//
// Children belong to the sequence: their own delay and loops count inside it, endless child
// loops are played once, and the children are never killed or found on their own. A sequence
// stops silently when any child's target is destroyed (its later callbacks would reach dead
// objects). Playing backward (yoyo) moves the children back but runs no callbacks; Incremental
// loops of a sequence restart. Items can be added only before the sequence starts.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence();
  ~Sequence() override;

  /// Each returns false (and changes nothing) once the sequence has started.
  bool Append(std::unique_ptr<Tween> t);
  bool Join(std::unique_ptr<Tween> t);
  bool Insert(double at, std::unique_ptr<Tween> t);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);
  bool AppendCallback(Callback fn);
  bool InsertCallback(double at, Callback fn);

  std::size_t itemCount() const { return items_.size(); }

 protected:
  bool ChildrenAlive() const override;
  void Render(int loop, double t, bool callbacks) override;
  void BeginLoop(int loop) override;

 private:
  struct Item {
    double start = 0;
    std::unique_ptr<Tween> tween;  // null for a callback
    Callback callback;
    int firedLoop = -1;  // the loop in which the callback last ran
  };
  bool Place(double at, std::unique_ptr<Tween> t);
  void RenderForward(int loop, double shape, bool callbacks);
  void RenderBackward(double shape);

  std::vector<Item> items_;
  double lastStart_ = 0;  // where the item placed last starts (for Join)
  double lastShape_ = 0;  // timeline time drawn last
};

}  // namespace engine
