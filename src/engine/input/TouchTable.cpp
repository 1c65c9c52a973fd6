/*
 * Keeps the list of live touches and moves each one through its phases, one frame at a time. Begin
 * adds a touch, Move shifts it, and Finish only marks it Ended or Canceled, so it stays readable
 * until the next Advance removes it. Advance therefore has to run before the new frame's input is
 * applied. Finish also remembers the last completed tap, which Begin reads to count multiple taps.
 */
#include "engine/input/TouchTable.h"

#include <algorithm>

namespace engine {

const char* ToString(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "?";
}

void TouchTable::Advance() {
  std::erase_if(touches_, [](const Touch& t) { return !t.down(); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    t.bottomLeftDelta = {};
  }
}

void TouchTable::Place(Touch& t, Vec2 p, const Stamp& s) {
  t.position = p;
  // The y axis is flipped here: on a screen 720 high, a y of 700 from the top becomes 20 from the
  // bottom.
  t.bottomLeftPosition = {p.x, s.screenHeight - p.y};
  t.time = s.time;
  t.eventTicks = s.ticks;
}

bool TouchTable::Begin(int id, TouchSource source, Vec2 p, const Stamp& s) {
  if (Contains(id)) return false;
  Touch t;
  t.fingerId = id;
  t.phase = TouchPhase::Began;
  t.source = source;
  t.startPosition = p;
  Place(t, p, s);
  // A tap ended at 10.0 s and a press at 10.3 s within 40 pixels gives tapCount 2.
  const bool quick = hasLastTap_ && s.time - lastTapTime_ <= kMultiTapSeconds &&
                     (p - lastTapPosition_).length() <= kMultiTapPixels;
  t.tapCount = quick ? lastTapCount_ + 1 : 1;
  touches_.push_back(t);
  return true;
}

bool TouchTable::Move(int id, Vec2 p, const Stamp& s) {
  Touch* t = Find(id);
  if (!t || !t->down()) return false;
  if (p == t->position) return true;
  // Must be taken before Place overwrites the old position.
  const Vec2 step = p - t->position;
  Place(*t, p, s);
  if (t->phase == TouchPhase::Began) return true;
  t->phase = TouchPhase::Moved;
  // Several moves in one frame add up, so the delta covers the whole frame.
  t->deltaPosition += step;
  t->bottomLeftDelta = {t->deltaPosition.x, -t->deltaPosition.y};
  return true;
}

bool TouchTable::Finish(int id, TouchPhase phase, const Stamp& s) {
  Touch* t = Find(id);
  if (!t || !t->down()) return false;
  t->phase = phase;
  t->time = s.time;
  t->eventTicks = s.ticks;
  if (phase == TouchPhase::Ended) {
    hasLastTap_ = true;
    lastTapPosition_ = t->position;
    lastTapTime_ = s.time;
    lastTapCount_ = t->tapCount;
  }
  return true;
}

void TouchTable::CancelAll(const Stamp& s) {
  // Finish changes touches in place and removes none, so calling it inside this loop is fine.
  for (Touch& t : touches_)
    if (t.down()) Finish(t.fingerId, TouchPhase::Canceled, s);
  hasLastTap_ = false;
}

bool TouchTable::IsDown(int id) const {
  const Touch* t = Find(id);
  return t && t->down();
}

int TouchTable::FreeId(int from, const std::vector<int>& taken) const {
  int id = from;
  while (Contains(id) || std::find(taken.begin(), taken.end(), id) != taken.end()) ++id;
  return id;
}

Touch* TouchTable::Find(int id) {
  for (Touch& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

const Touch* TouchTable::Find(int id) const {
  for (const Touch& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

}  // namespace engine
