/*
 * Turns elapsed game time into beats and passes each one to the listed scene objects. Update adds
 * the frame time, asks BeatDue whether a beat has come and then calls TickAll, at most once a
 * frame. Start only fills timePerBeat before the first update.
 */
#include "frame/views/BPMTick.h"

#include <algorithm>

#include "frame/views/BeatLength.h"
#include "frame/views/ITickListener.h"
#include "engine/core/Engine.h"

namespace game {

ITickListener* BPMTick::ListenerOf(const engine::GameObject& object) {
  for (auto& c : object.components())
    if (auto* l = dynamic_cast<ITickListener*>(c.get())) return l;
  return nullptr;
}

void BPMTick::Add(engine::GameObject* object) {
  if (!object || !ListenerOf(*object)) return;
  const engine::Handle<engine::GameObject> h(object);
  if (std::find(listTick.begin(), listTick.end(), h) == listTick.end()) listTick.push_back(h);
}

void BPMTick::AddRange(const std::vector<engine::GameObject*>& objects) {
  for (auto* o : objects) Add(o);
}

void BPMTick::Remove(engine::GameObject* object) {
  if (!object || !ListenerOf(*object)) return;
  std::erase(listTick, engine::Handle<engine::GameObject>(object));
}

void BPMTick::TickAll(int currentBpm) {
  std::erase_if(listTick, [](const auto& h) { return !h.get(); });
  // A listener may add or remove listeners while ticking: walk a copy.
  const auto listeners = listTick;
  // A listener removed during the walk still gets this beat, while one added waits for the next.
  for (const auto& h : listeners) {
    engine::GameObject* o = h.get();
    if (!o || !o->activeSelf()) continue;
    if (auto* l = ListenerOf(*o)) l->Tick(currentBpm);
  }
}

void BPMTick::Start() { timePerBeat = static_cast<float>(BeatLength(bpm)); }

void BPMTick::Update() {
  elapsedTime += engine::GameTime().deltaTime;
  // Recomputed each frame so that a change of bpm during play reaches timePerBeat.
  timePerBeat = static_cast<float>(BeatLength(bpm));
  if (BeatDue(elapsedTime, bpm, beatIndex)) TickAll(bpm);
}

}  // namespace game
