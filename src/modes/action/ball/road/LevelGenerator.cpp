/*
 * Lays the road as a sliding queue of pooled platforms, each placed from the time its note is due.
 * Init builds the opening stretch, and every later GetNextPlatform returns the oldest platform to
 * its pool and adds one at the far end. The platforms and their back planes are parallel lists, so
 * both must grow and shrink together. Notes come one way from the music controller's feed; where
 * it has none to offer, platforms without a note fill in. Both the time and the depth of the last
 * platform are carried from one addition to the next.
 */
#include "modes/action/ball/road/LevelGenerator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/pool/Pool.h"
#include "frame/progress/ProgressPrefs.h"
#include "modes/action/ball/road/Platform.h"

namespace game {

LevelGenerator::LevelGenerator() : rng_(0x6c62u) {
  // The upper bound is exclusive, so random(3, 5) gives 3 or 4. The fixed seed makes a new
  // generator repeat the same sequence, and callers may replace the function.
  random = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng_); };
}

void LevelGenerator::Start() { InitPlatformPosXConfig(); }

void LevelGenerator::FixedUpdate() { UpdateVisibility(); }

DNBChangeLaneConfig LevelGenerator::LaneConfigFor(int experience) {
  // Each range includes exp_from and excludes exp_to, so neighbouring ranges can share a border
  // value. Experience outside every range gets the fallback times.
  for (const DNBChangeLaneConfig& c : DnbGameConfig::laneConfigs)
    if (c.exp_from <= experience && experience < c.exp_to) return c;
  DNBChangeLaneConfig fallback;
  fallback.time_change_4_lane = 1.5f;
  fallback.time_change_3_lane = 0.9f;
  fallback.time_change_2_lane = 0.4f;
  fallback.time_change_1_lane = 0.2f;
  return fallback;
}

void LevelGenerator::InitPlatformPosXConfig() { laneConfig = LaneConfigFor(ProgressPrefs::GetPlayerExp()); }

Platform* LevelGenerator::PlatformAt(int i) const {
  if (i < 0 || i >= static_cast<int>(platforms.size())) return nullptr;
  engine::GameObject* o = platforms[i].get();
  return o ? o->GetComponent<Platform>() : nullptr;
}

// Picks a lane from the previous platform: the same note, or a swap between notes 1 and 2, stays
// in its lane. Otherwise a higher note id goes right and a lower one left, further when there is
// more time. With the fallback times, a gap of 1.0 s passes 0.9 but not 1.5, so the step is 2 or
// 3; a step past the edge ends on the outermost lane.
int LevelGenerator::ChooseLane(const Platform* previous, int noteId, float timePlay) {
  if (!previous) return LANE_2;
  const int before = previous->NoteId();
  if (noteId == before || (noteId == 1 && before == 2) || (noteId == 2 && before == 1)) return previous->currentLane;
  const float gap = timePlay - previous->timePlay + kTimeSlack;
  int step = 1;
  if (gap >= laneConfig.time_change_4_lane) step = random(3, 5);
  else if (gap >= laneConfig.time_change_3_lane) step = random(2, 4);
  else if (gap >= laneConfig.time_change_2_lane) step = 2;
  const int direction = noteId >= before ? DIRECTION_RIGHT : DIRECTION_LEFT;
  const int lane = previous->currentLane + (direction == DIRECTION_RIGHT ? step : -step);
  return std::clamp(lane, LANE_0, LANE_4);
}

// The chance grows by one step after each miss and falls back to a single step after a hit, so a
// long run without moving platforms makes the next one likelier.
bool LevelGenerator::MovingChanceTest(int roll) {
  if (static_cast<float>(roll) <= movingChance) {
    movingChance = static_cast<float>(DnbGameConfig::movingChanceStep);
    return true;
  }
  movingChance += static_cast<float>(DnbGameConfig::movingChanceStep);
  return false;
}

void LevelGenerator::Reposition(Platform& platform, engine::GameObject& object) {
  // The new platform is not in the list yet, so the last entry is its predecessor. On an empty
  // road the lookup gets index -1 and yields null, and ChooseLane answers LANE_2.
  platform.currentLane = ChooseLane(PlatformAt(static_cast<int>(platforms.size()) - 1), platform.NoteId(),
                                    platform.timePlay);
  const float z = ZForTime(platform.timePlay);
  engine::Vec3 p = object.transform().localPosition();
  p.x = laneX[platform.currentLane];
  p.z = z;
  object.transform().SetLocalPosition(p);
  lastPlatformZ = z;
  lastPlatformTime = platform.timePlay;
}

// Takes a platform from the matching pool, fills it and appends it with its back plane. A null
// note makes a platform without a note. On failure it returns null before the road has changed.
engine::GameObject* LevelGenerator::Add(GlimberNoteData* note, float timePlay, bool moving, bool spawn) {
  Pool* pool = moving ? movingPlatformPool.get() : platformPool.get();
  engine::GameObject* object = pool ? pool->GetItem() : nullptr;
  Platform* platform = object ? object->GetComponent<Platform>() : nullptr;
  if (!platform) {
    engine::Log().error("ball road: the {}platform pool gives no platform", moving ? "moving " : "");
    return nullptr;
  }
  platform->Reset();
  if (note) {
    // Four sprites serve all note ids in turn: id 5 uses sprite 1.
    platform->SetSprite(note->noteId, noteSprite + std::to_string(note->noteId % 4));
    platform->SetSpriteColor(noteColor);
    platform->noteData = *note;
  }
  if (spawn) platform->SetTrigger("Spawn");
  // The time and note data must be set before Reposition, which reads them for the lane and the
  // depth.
  platform->timePlay = timePlay;
  Reposition(*platform, *object);
  platforms.emplace_back(object);
  ++platformCount;
  ++platformsPassed;
  if (engine::GameObject* back = platformBackPool ? platformBackPool->GetItem() : nullptr) {
    back->transform().SetLocalScale({4.5f, 1, 1});
    // Reposition has just set lastPlatformZ, so the plane lies under this platform.
    back->transform().SetLocalPosition({0, -0.2f, lastPlatformZ});
    platformBacks.emplace_back(back);
  } else {
    platformBacks.emplace_back();  // kept parallel to platforms
  }
  return object;
}

void LevelGenerator::Recycle() {
  for (auto& h : platforms) {
    if (engine::GameObject* o = h.get()) {
      // The tag tells which pool the platform came from, so it goes back to the same one.
      Pool* pool = o->tag == Platform::kMovingTag ? movingPlatformPool.get() : platformPool.get();
      if (pool) pool->ReturnItem(*o, false);
    }
  }
  for (auto& h : platformBacks) {
    if (engine::GameObject* o = h.get()) {
      if (auto* p = o->GetComponent<Platform>()) p->Reset();
      if (platformBackPool) platformBackPool->ReturnItem(*o, false);
    }
  }
  platforms.clear();
  platformBacks.clear();
  platformCount = 0;
}

// Rebuilds the road from the ball's present position, the music time and the speed, which are read
// before any platform is placed. It first lays a platform without a note at startTime, then any
// lead-in platforms, then notes until platformsDrawn is reached.
void LevelGenerator::Init() {
  Recycle();
  originZ_ = pace ? pace->BallRootZ() : 0;
  originTime_ = pace ? static_cast<float>(pace->MusicTime()) : 0;
  speed_ = pace ? pace->BallSpeed() : DnbGameConfig::ballBaseSpeed;
  Glimber::GlimberMusicController* feed = music.get();
  int skips = 0;
  leadIn_ = false;
  while (static_cast<int>(platforms.size()) < platformsDrawn) {
    if (platforms.empty()) {
      if (!Add(nullptr, startTime, false)) return;
      leadIn_ = true;
      continue;
    }
    if (const std::optional<float> stone = LeadInStone()) {
      if (!Add(nullptr, *stone, false)) return;
      continue;
    }
    GlimberNoteData* note = feed ? feed->GetNextNote(isMustHit) : nullptr;
    // Drops notes with a negative id or too close after the last platform. The skip count runs
    // over the whole loop and includes missing notes, so an exhausted feed cannot keep the loop
    // going forever.
    if (!note || note->noteId < 0 || note->time + kTimeSlack < lastPlatformTime + DnbGameConfig::minNoteGap) {
      if (++skips >= kMaxSkips) break;
      continue;
    }
    if (!Add(note, note->time, false)) return;
  }
  TopUp();
}

// Leaves an empty road empty, because there is no last platform to continue from, and stops if the
// pool fails.
void LevelGenerator::TopUp() {
  // Too few usable notes: platforms without a note keep the ball going.
  while (!platforms.empty() && static_cast<int>(platforms.size()) < kMinPlatforms)
    if (!Add(nullptr, lastPlatformTime + kEmptyGap, false)) return;
}

// Gives the time of the next lead-in platform, or nothing once the lead-in is over; only Init
// starts it again. It ends when fewer than two steps remain before the first note, so the last gap
// is not shorter than one step. If the step were 1 s, a last platform at 3 and a note at 5 would
// give one at 4, then none.
std::optional<float> LevelGenerator::LeadInStone() {
  if (!leadIn_) return std::nullopt;
  const GlimberNoteData* first = music ? music->GetNextNoteTemp(isMustHit) : nullptr;
  const float wait = first ? first->time - startTime : 0;
  if (!first || wait <= kLeadInGap || first->time - lastPlatformTime < 2 * kLeadInStep - kTimeSlack) {
    leadIn_ = false;
    return std::nullopt;
  }
  return lastPlatformTime + kLeadInStep;
}

GlimberNoteData* LevelGenerator::NextUsableNote() {
  Glimber::GlimberMusicController* feed = music.get();
  if (!feed) return nullptr;
  GlimberNoteData* note = feed->GetNextNote(isMustHit);
  // Skips by the same rule as Init but without a limit, since the loop ends when the feed returns
  // null.
  while (note && (note->noteId < 0 || note->time + kTimeSlack < lastPlatformTime + DnbGameConfig::minNoteGap))
    note = feed->GetNextNote(isMustHit);
  return note;
}

// Advances the road by one platform and returns the one the ball heads for next. The return value
// is independent of whether the addition at the far end succeeds.
engine::Transform* LevelGenerator::GetNextPlatform() {
  TopUp();
  if (static_cast<int>(platforms.size()) < kMinPlatforms) {
    engine::Log().error("ball road: no platforms to advance over (Init has not run)");
    return nullptr;
  }
  // Taken before the front is erased, after which this entry has index 1. The size check above
  // must guarantee at least three platforms for it.
  engine::Handle<engine::GameObject> kept = platforms[2];
  if (engine::GameObject* first = platforms.front().get()) {
    Pool* pool = first->tag == Platform::kMovingTag ? movingPlatformPool.get() : platformPool.get();
    if (pool) pool->ReturnItem(*first, false);
  }
  if (engine::GameObject* back = platformBacks.front().get()) {
    if (auto* p = back->GetComponent<Platform>()) p->Reset();
    if (platformBackPool) platformBackPool->ReturnItem(*back, false);
  }
  platforms.erase(platforms.begin());
  platformBacks.erase(platformBacks.begin());

  // During the lead-in no note is taken from the feed, so the first note is still there when the
  // lead-in ends.
  if (const std::optional<float> stone = LeadInStone()) {
    Add(nullptr, *stone, false, true);
    engine::GameObject* target = kept.get();
    return target ? &target->transform() : nullptr;
  }
  GlimberNoteData* note = NextUsableNote();
  const float time = note ? note->time : lastPlatformTime + kEmptyGap;
  const GlimberNoteData* after = music ? music->GetNextNoteTemp(isMustHit) : nullptr;
  // With no later note the gap counts as very long, so the last platform can still qualify as a
  // moving one.
  const float gapAfter = after ? after->time - time : 9999.f;
  const float gapBefore = time - lastPlatformTime;
  const int roll = random(0, 100);
  bool moving = false;
  // MovingChanceTest stands first in the condition, so the chance is updated even in test mode or
  // with movingPlatforms off.
  if (gapAfter + kTimeSlack >= DnbGameConfig::movingGapAfter && gapBefore + kTimeSlack >= DnbGameConfig::movingGapBefore)
    moving = MovingChanceTest(roll) && !GameConfig::testMode && movingPlatforms;
  Add(note, time, moving, true);
  engine::GameObject* target = kept.get();
  return target ? &target->transform() : nullptr;
}

engine::Transform* LevelGenerator::GetSpecificPlatform(int i) {
  // Index 0 is the oldest platform still on the road, and the indices shift down with every
  // GetNextPlatform.
  engine::GameObject* o = i >= 0 && i < static_cast<int>(platforms.size()) ? platforms[i].get() : nullptr;
  if (!o) {
    engine::Log().error("ball road: no platform {} (the road holds {})", i, platforms.size());
    return nullptr;
  }
  return &o->transform();
}

engine::Transform* LevelGenerator::GetSpecificPlatformBack(int i) {
  engine::GameObject* o = i >= 0 && i < static_cast<int>(platformBacks.size()) ? platformBacks[i].get() : nullptr;
  if (!o) {
    engine::Log().error("ball road: no back plane {} (the road holds {})", i, platformBacks.size());
    return nullptr;
  }
  return &o->transform();
}

// Shows platforms only within kVisibleAhead of the ball. Those already behind it give a negative
// distance and stay visible until they are recycled.
void LevelGenerator::UpdateVisibility() {
  const float ball = pace ? pace->BallRootZ() : 0;
  for (auto& h : platforms)
    if (engine::GameObject* o = h.get()) o->SetActive(o->transform().localPosition().z - ball < kVisibleAhead);
}

}  // namespace game
