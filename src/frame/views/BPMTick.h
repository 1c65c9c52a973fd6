// BPMTick: a beat ticker. Scene objects that carry an ITickListener component are listed in
// listTick and told of every beat (stage characters are listeners). Alone (a menu screen, the
// character bench) it counts beats on its own elapsed game time; the battle's music
// controller derives from it and counts on the music clock instead.
//
// Listeners are held by handle: a destroyed object is dropped, an inactive one skipped.
// Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class ITickListener;

class BPMTick : public engine::Component {
 public:
  int bpm = 0;             // beats per minute; <= 0: no beats
  float timePerBeat = 0;   // seconds per beat (BeatLength)
  std::vector<engine::Handle<engine::GameObject>> listTick;
  int beatIndex = 0;       // number of the next beat to send
  double elapsedTime = 0;  // seconds since the ticker started

  /// Lists `object` when it is not null, carries an ITickListener and is not listed yet.
  void Add(engine::GameObject* object);
  void AddRange(const std::vector<engine::GameObject*>& objects);
  /// Unlists `object` (ignored when null or without an ITickListener).
  void Remove(engine::GameObject* object);
  /// Tick(bpm) on the listener of every listed object that still exists and is active
  /// itself; destroyed objects leave the list.
  void TickAll(int bpm);

  void Start() override;
  void Update() override;

  /// The ITickListener component of `object`, or null.
  static ITickListener* ListenerOf(const engine::GameObject& object);
};

}  // namespace game
