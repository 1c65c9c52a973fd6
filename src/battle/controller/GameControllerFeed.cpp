// The note feed: chart notes handed out by the music controller become note objects on the
// playfield, thinned by the difficulty's rules, sided, sized, and taken from the pools.
#include <algorithm>
#include <cmath>

#include "battle/controller/GameController.h"
#include "battle/effects/TextScoreBonusEffect.h"
#include "battle/input/BattleTouch.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NotePoolSizes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Templates.h"
#include "frame/config/GameConfig.h"
#include "frame/settings/SettingOptions.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/ChartEvents.h"
#include "songdata/maps/MapData.h"
#include "songdata/maps/NoteMapping.h"

namespace game {
namespace {

// Each playing step pulls the due chart notes through GenerateNote into FeedChartNote, which
// applies the map's rules, offers the result to the chart events, settles the side and skips
// player notes that come too close together. CreateBox then takes a note object from a pool,
// places it and links it to the note made before it. The thinning compares against per-lane and
// per-tag memory that FeedChartNote updates after each player note and ResetGameData clears.
// PresizePools may run ahead of play to fill the pools and buffers; a pool that still runs empty
// grows by one object at a time.
constexpr std::string_view kLongSuffix = "-long";

// Clearing keeps the target's capacity, so a reused buffer such as quoteFreeTag_ stops allocating
// once it has held the longest tag.
void CopyWithoutQuotes(const std::string& from, std::string& into) {
  into.clear();
  for (char c : from)
    if (c != '"') into.push_back(c);
}

// The remainder of a negative id is zero or negative in C++, so the clamp puts such ids in lane 0
// instead of letting them index before an array.
int LaneOf(int noteId) { return std::clamp(noteId % GameController::kLaneCount, 0, GameController::kLaneCount - 1); }

// Lanes 0 and 1 pair, lanes 2 and 3 pair.
int PairedLane(int lane) { return lane ^ 1; }

}  // namespace

// The pointers lead to the controller's own pools, so use the list at once and don't keep it
// across a change to specialBoxPoolHash.
std::vector<ObjectPool*> GameController::NotePools() {
  std::vector<ObjectPool*> pools;
  pools.reserve(specialBoxPoolHash.size() + 2);
  ForEachNotePool([&](ObjectPool& pool) { pools.push_back(&pool); });
  return pools;
}

// The index caches raw pointers into specialBoxPoolHash, so that map must keep its values in place
// as keys are added, and code that erases from it must also clear specialPoolsByTag_.
ObjectPool& GameController::GetSpecialPool(std::string_view tag, bool isLong) {
  // specialBoxPoolHash is keyed by tag or tag + "-long"; the index by tag finds both without
  // building a key per note.
  auto it = specialPoolsByTag_.find(tag);
  if (it == specialPoolsByTag_.end()) it = specialPoolsByTag_.try_emplace(std::string(tag)).first;
  ObjectPool*& slot = isLong ? it->second.second : it->second.first;
  // A null slot means this tag was not yet asked for in this length. The key is built once here,
  // for example "ice" or "ice-long"; try_emplace finds a pool already under that key or adds an
  // empty one.
  if (!slot) {
    std::string key(tag);
    if (isLong) key += kLongSuffix;
    slot = &specialBoxPoolHash.try_emplace(std::move(key)).first->second;
  }
  return *slot;
}

// GenerateNote --------------------------------------------------------------------------------

void GameController::GenerateNote() {
  MusicController* mc = musicController.get();
  const LevelData* chart = mc ? mc->levelData.get() : nullptr;
  // A missing music controller also leaves chart null, so this one test covers both. Feeding stops
  // once the counter reaches the chart's note count.
  if (!chart || numNoteGenerated >= chart->numNote || !mc->CanGenerateNextNote()) return;
  // Read once per batch, so that the notes placed in this step share the same offset when
  // CreateBox works out their height.
  feedOffset_ = GetNoteTimeOffset();
  while (BoxBaseData* note = mc->GetNextNote(timeGenerateNote)) FeedChartNote(*note);
}

// Takes the start d and length b in seconds and answers true when the note should not be made. It
// only reads the memory; FeedChartNote writes it after a note has passed.
bool GameController::SkipsPlayerNote(float d, float b, int lane, bool special, std::string_view tag) const {
  if (!special) {
    // Two ordinary notes of one lane that start within the window count as one, and the first one
    // fed stays.
    if (d - lastNoteStartByLane[lane] <= GameConfig::simultaneousNoteWindow) return true;
    // Catches a note that would end inside the lane's previous one. With the last note at 10 s and
    // 2 s long, a note at 11 s lasting 0.5 s ends at 11.5 s and is skipped here, while one lasting
    // 1.5 s ends at 12.5 s and goes on to the next tests.
    if (d + b < lastNoteStartByLane[lane] + lastNoteLengthByLane[lane]) return true;
  } else if (auto it = lastSpecialNoteTime.find(tag);
             it != lastSpecialNoteTime.end() && d - it->second < minTimeBetweenTwoSpecialNote) {
    // Special notes are measured only against the last one with the same tag, in whatever lane
    // that was.
    return true;
  }
  // This gap runs from the end of the last player note in any lane, so a note that starts while a
  // hold is still running gives a negative gap.
  if (!special && d - lastPlayerNoteEnd < minTimeBetweenTwoNote) return true;
  const BoxBase* previous = lastBoxByLane[lane].get();
  // Holds for special notes too: a lane never gets two player notes with exactly the same start.
  return previous && previous->noteStartTime == d;
}

// A false answer does not drop the note. CreateBox still makes it, with shown set to false.
// Two-jamber mode skips all the other conditions, and having no map counts as permission.
bool GameController::ShowsOpponentNote(float d) const {
  if (isTwoJamberMode_) return true;
  const MapData* map = mapData.get();
  const bool tutorialAllows = songID != Song::TutorialId || GameConfig::showOpponentNotesInTutorial == 1;
  return d - lastPlayerNoteEnd > GameConfig::minOpponentNoteGap && SettingOptions::isDisplayOpNote() &&
         tutorialAllows && (!map || map->isShowOpNote);
}

// The older pair must be copied before the newer one is set to -1; in the other order both would
// end up as -1. It runs for thinned notes as well as for created ones.
void GameController::ShiftRandomLaneMemory() {
  prevRandomLane = lastRandomLane;
  prevRandomExtraLane = lastRandomExtraLane;
  lastRandomLane = -1;
  lastRandomExtraLane = -1;
}

// The steps depend on their order: mapping first, then chart events, then side, thinning and
// creation. Each works on the id, tag and side that the earlier ones left in f, quoteFreeTag_ and
// h.
void GameController::FeedChartNote(BoxBaseData& record) {
  const float b = record.length;
  const float d = record.start_time;
  // Comparisons with NaN are false, so such a note would pass the thinning tests and then spoil
  // the lane memory that later notes are compared with.
  if (!std::isfinite(d) || !std::isfinite(b)) {
    engine::Log().warn("note feed: chart note {} of \"{}\" has no usable time (start {}, length {}); dropped",
                       record.note_id, songID, d, b);
    return;
  }
  bool h = record.mustHitSection;
  CopyWithoutQuotes(record.note_tag, quoteFreeTag_);
  int f = record.note_id;
  // The height on the playfield. At a speed of 10, a hold of 0.5 s is 5 units tall, unless
  // defaultNoteSize is larger; a tap of length 0 gets exactly defaultNoteSize.
  const float c = std::max(b * boxSpeed, GameConfig::defaultNoteSize);
  const MapData* map = mapData.get();
  const NoteMappingData* mapping = map ? map->noteMappingData.get() : nullptr;

  if (mapping) {
    // Runs before the events so that they see the mapped id, tag and side. The chart's record
    // itself is left as it was.
    if (const auto rule = mapping->FindMappingItem(f, quoteFreeTag_, h)) {
      const auto mapped = ApplyMapping(*rule, f, h);
      if (!mapped) return;  // the map drops it
      f = mapped->id;
      quoteFreeTag_ = mapped->tag;
      h = mapped->playerSide;
    }
  }
  if (Zorb::EventHandler* events = Zorb::EventHandler::ins.get()) {
    generateNoteRecord_["note_id"] = f;
    // Into the text the record already holds: a new json text would allocate for every note.
    if (nlohmann::json& tag = generateNoteRecord_["note_tag"]; tag.is_string())
      tag.get_ref<std::string&>().assign(quoteFreeTag_);
    else
      tag = quoteFreeTag_;
    generateNoteRecord_["mustHitSection"] = h;
    // A true answer ends the work on this note here, before the thinning tests and the lane
    // memory.
    if (events->HandleEvent(this, NoteEventType::GENERATE_NOTE, generateNoteRecord_)) return;
  }
  // Also keeps r usable as an index below, since a negative id could give a negative remainder.
  if (f < 0) return;

  const LevelController* level = LevelController::ins.get();
  const bool swap = level && level->isSwapCharacter;
  // Each of the two flags flips the side, and both together cancel out: with h, swap and
  // isDataSwap all true, the note is the player's.
  const bool player = (h != swap) != isDataSwap;
  const int r = f % kLaneCount;
  const std::string_view tag = quoteFreeTag_;
  // A tag alone does not make a note special. The map must also name a template for this id, side
  // and length; otherwise the ordinary thinning rules apply.
  const bool special =
      !tag.empty() && mapping && !mapping->FindNotePrefab(f, quoteFreeTag_, player, BoxBase::IsLongNote(c)).empty();

  if (player && SkipsPlayerNote(d, b, r, special, tag)) {
    // A thinned note still counts, because the end of the feed and the last-note mark compare this
    // counter with the chart's full note count.
    ++numNoteGenerated;
    ShiftRandomLaneMemory();
    return;
  }
  const bool shown = player || ShowsOpponentNote(d);
  if (player) {
    // When a new hold starts while the lane's earlier hold is still running, the earlier one is
    // cut back to the distance between the two starts. With starts at 10 s and 11 s and a speed of
    // 5, it becomes 5 units tall. This must come before the lane memory is overwritten below.
    BoxBase* previous = lastBoxByLane[r].get();
    if (previous && d < lastNoteStartByLane[r] + lastNoteLengthByLane[r] && previous->IsLongNote() &&
        BoxBase::IsLongNote(c))
      previous->SetScaleBoxForLongNote((d - previous->noteStartTime) * boxSpeed);
    // Both the gap between player notes and the gap that opponent notes must keep are measured
    // from this end time.
    lastPlayerNoteEnd = d + b;
  }

  BoxBase* group[3] = {CreateBox(d, b, c, player, f, 0, shown, tag, record.midi), nullptr, nullptr};
  // The note carries the chart's record rather than the mapped values. OnBoxTriggerPrefectLine
  // later reads the tempo from it.
  if (group[0]) group[0]->boxBaseData = record;
  std::size_t count = 1;
  // Test mode adds notes with the next two ids, so that there is a group of three for PairGroup to
  // link.
  if (isTestGroupNote) {
    for (int extra = 1; extra <= 2; ++extra) {
      group[count++] = CreateBox(d, b, c, player, f + extra, extra, shown, tag, record.midi);
      --numNoteGenerated;  // not a chart note
    }
    PairGroup(group, count);
  }
  if (player) {
    lastNoteStartByLane[r] = d;
    lastNoteLengthByLane[r] = b;
    lastBoxByLane[r] = NoteRef::To(group[0]);
    if (special) {
      // Looks the tag up as a view first, so a string is built only for the first special note of
      // each tag.
      if (auto it = lastSpecialNoteTime.find(tag); it != lastSpecialNoteTime.end()) {
        it->second = d;
      } else {
        lastSpecialNoteTime.emplace(std::string(tag), d);
      }
    }
  }
  ShiftRandomLaneMemory();
}

// Links notes of neighbouring lanes in both directions. Ids 0, 1 and 2 give lanes 0, 1 and 2: the
// first two are linked, and the third stays alone because lane 3 is not in the group.
void GameController::PairGroup(BoxBase* const* group, std::size_t count) {
  if (count <= 2) return;
  for (std::size_t i = 0; i < count; ++i) {
    BoxBase* note = group[i];
    // Notes linked by an earlier turn of the loop are passed over, so a finished pair is not
    // rewritten from its other end.
    if (!note || note->isOpponent || note->relationshipBox) continue;
    for (std::size_t j = 0; j < count; ++j) {
      BoxBase* other = group[j];
      if (!other || other == note || other->lane != PairedLane(note->lane)) continue;
      note->relationshipBox = NoteRef::To(other);
      other->relationshipBox = NoteRef::To(note);
      break;
    }
  }
}

// Note objects -----------------------------------------------------------------------------------

BoxBase* GameController::CreateBox(float d, float b, float size, bool player, int noteId, int extraIndex, bool shown,
                                   std::string_view tag, int midi) {
  // The pool is chosen by the size passed in, before any change to size further down.
  BoxBase* box = GetBoxObject(size, noteId, tag, player);
  if (!box) return nullptr;
  bool downToUp = isNoteDownToUp;
  if (isTwoJamberMode_) {
    const LevelController* level = LevelController::ins.get();
    const bool player1 = !level || level->isSelectPlayer1;
    // The two sides scroll in opposite directions in this mode. With player 1 selected, the
    // player's notes get false and the opponent's true; with the other side selected it is the
    // reverse.
    downToUp = player != player1;
  }
  box->isNoteDownToUp = downToUp;
  engine::GameObject& object = box->gameObject();
  if (engine::Transform* container = GetBoxsContainer(downToUp)) object.SetParent(&container->gameObject(), false);

  const MapData* map = mapData.get();
  const NoteMappingData* mapping = map ? map->noteMappingData.get() : nullptr;
  if (mapping) {
    const auto prefab = mapping->FindMappingPrefab(noteId, std::string(tag), player);
    // Only the scale and lastBoxSize are affected: the note gets 0.5 however long it lasts, while
    // the length in seconds given to initBox stays as it was.
    if (prefab && prefab->isShortNoteOnly) size = 0.5f;
  }
  const LevelData* chart = musicController ? musicController->levelData.get() : nullptr;
  int lane = 0;
  // The call also fills lane, which initBox needs below.
  const engine::Vec3 anchor = GetLanePosition(lane, extraIndex, noteId, downToUp);
  engine::Vec3 position{anchor.x, static_cast<float>(NoteLocalY(d, feedOffset_, downToUp)), anchor.z};
  // The first note after a reset keeps the depth of its lane anchor. Later ones go to 0, or to -2
  // when the map has a video player.
  if (placedSinceReset_ > 0) position.z = map && map->videoPlayer ? -2.f : 0.f;
  // Extra notes take the height of the main note, which lastBoxTransform holds. The main note
  // therefore has to be created first.
  if (extraIndex > 0)
    if (const BoxBase* main = lastBoxTransform.get()) position.y = main->transform().localPosition().y;

  // Raised before initBox, so notes are numbered from 1 and the last one's number equals the
  // chart's count in the isLastBox test.
  ++numNoteGenerated;
  ++placedSinceReset_;
  // A note without length gets the chart's minimum length. Without a chart it stays 0.
  const float length = b == 0 && chart ? static_cast<float>(chart->minLength) : b;
  box->initBox(numNoteGenerated, length, position, lane, noteId, !player, shown, tag, d, noteId, midi);
  box->setScaleBox(size);
  box->isLastBox = chart && numNoteGenerated == chart->numNote;
  if (extraIndex == 0) {
    lastBoxTransform = NoteRef::To(box);
    lastBoxSize = size;
  }
  if (player && !shown) box->ignoreTouch = true;
  // A note from the pool may still hold neighbours from its last use, so both links are set anew.
  // previousBox must be read from lastGeneratedBox before that moves on to this note.
  box->nextBox = {};
  box->previousBox = lastGeneratedBox;
  if (BoxBase* previous = lastGeneratedBox.get()) previous->nextBox = NoteRef::To(box);
  lastGeneratedBox = NoteRef::To(box);
  return box;
}

// Takes a free note if the pool has one, else makes one from the template. A tag sends the request
// to GetSpecialBoxObject, which falls back to this method with an empty tag, so the two can't call
// each other endlessly.
BoxBase* GameController::GetBoxObject(float size, int noteId, std::string_view tag, bool player) {
  if (!tag.empty()) return GetSpecialBoxObject(size, noteId, tag, player);
  const bool isLong = BoxBase::IsLongNote(size);
  ObjectPool& pool = isLong ? boxSquareLongPool : boxSquarePool;
  if (engine::GameObject* o = pool.Take())
    if (BoxBase* box = o->GetComponent<BoxBase>()) return box;
  const std::string& templateName = isLong ? boxSquareLongPrefab : boxSquarePrefab;
  // Only a first parent: CreateBox moves the note to the container of its own scroll direction.
  engine::Transform* container = GetBoxsContainer(isNoteDownToUp);
  engine::GameObject* made =
      engine::Engine::Get().templates().Instantiate(templateName, container ? &container->gameObject() : nullptr);
  BoxBase* box = made ? made->GetComponent<BoxBase>() : nullptr;
  // An object without the note component would stay in the scene with no pool to take it back, so
  // it is destroyed.
  if (!box) {
    engine::Log().error("note feed: template \"{}\" makes no note; the note is dropped", templateName);
    if (made) engine::Destroy(made);
    return nullptr;
  }
  // Registering the note lets ResetGameData take it back through the pool, and setInfo gives the
  // note the pool that NoteEntersPlay ranks it by.
  pool.AddInUse(*made);
  box->setInfo(this, &pool);
  return box;
}

BoxBase* GameController::GetSpecialBoxObject(float size, int noteId, std::string_view tag, bool player) {
  const bool isLong = BoxBase::IsLongNote(size);
  ObjectPool& pool = GetSpecialPool(tag, isLong);
  if (engine::GameObject* o = pool.Take())
    if (BoxBase* box = o->GetComponent<BoxBase>()) return box;
  const MapData* map = mapData.get();
  const NoteMappingData* mapping = map ? map->noteMappingData.get() : nullptr;
  const std::string templateName = mapping ? mapping->FindNotePrefab(noteId, std::string(tag), player, isLong) : "";
  engine::Templates& templates = engine::Engine::Get().templates();
  // Without a usable template the player still gets an ordinary note from the plain pools. Its
  // special pool then exists but stays empty.
  if (templateName.empty() || !templates.Has(templateName)) return GetBoxObject(size, noteId, {}, player);
  engine::Transform* container = GetBoxsContainer(isNoteDownToUp);
  engine::GameObject* made = templates.Instantiate(templateName, container ? &container->gameObject() : nullptr);
  BoxBase* box = made ? made->GetComponent<BoxBase>() : nullptr;
  if (!box) {
    engine::Log().warn("note feed: special template \"{}\" makes no note; using the normal note", templateName);
    if (made) engine::Destroy(made);
    return GetBoxObject(size, noteId, {}, player);
  }
  pool.AddInUse(*made);
  box->setInfo(this, &pool);
  return box;
}

// The lane comes from the note id alone; the extra index has no influence on it. A missing anchor
// gives a default position instead of a failure.
engine::Vec3 GameController::GetLanePosition(int& lane, int, int noteId, bool downToUp) {
  lane = LaneOf(noteId);
  const auto& anchors = GetDefaultBoxPos(downToUp);
  const engine::GameObject* anchor =
      static_cast<std::size_t>(lane) < anchors.size() ? anchors[static_cast<std::size_t>(lane)].get() : nullptr;
  return anchor ? anchor->transform().localPosition() : engine::Vec3{};
}

// Pool sizes --------------------------------------------------------------------------------------

namespace {
// A chart that keeps more in play than this grows its pools during play instead.
constexpr std::size_t kMostPresized = 4096;
}  // namespace

// Makes the objects that the chart needs at its busiest moment ahead of time, so that play doesn't
// have to. Without a chart it does nothing, and the pools grow on demand.
void GameController::PresizePools() {
  MusicController* mc = musicController.get();
  const LevelData* chart = mc ? mc->levelData.get() : nullptr;
  if (!chart) return;
  NotePoolTimes times;
  // A timeMoving of 2 s gives a lead of 2.5 s, and anything under 1 s counts as 1 s, giving 1.25
  // s.
  times.leadSeconds = std::max(1.0f, timeMoving) * 1.25;  // slower scrolling feeds earlier
  times.graceSeconds = 1.0;
  times.textSeconds = 1.1;  // a rating text shows for a second
  const float speed = boxSpeed;
  // The long-note test must use the same size formula as FeedChartNote; otherwise the counts would
  // be split wrongly between the short and long pools.
  const NotePoolSizes sizes = PeakNotesInPlay(chart->boxes, times, [speed](const BoxBaseData& n) {
    return BoxBase::IsLongNote(std::max(n.length * speed, GameConfig::defaultNoteSize));
  });
  engine::Templates& templates = engine::Engine::Get().templates();
  engine::Transform* container = GetBoxsContainer(isNoteDownToUp);
  auto fill = [&](ObjectPool& pool, const std::string& templateName, std::size_t want, auto&& make) {
    want = std::min(want, kMostPresized);
    // Free and used objects both count, so a repeated call only tops up. With 3 free, 2 in use and
    // 10 wanted, it makes 5.
    while (pool.freeCount() + pool.inUseCount() < want) {
      engine::GameObject* made = make(templateName);
      // A failed make has to end the filling, because the count would never rise and the loop
      // would not finish.
      if (!made) return;
      // Each object joins the pool as in use and is released at once, which makes it a free one.
      pool.AddInUse(*made);
      pool.Release(*made, false);
    }
  };
  auto makeNote = [&](ObjectPool& pool) {
    // The pool's address is copied into the returned lambda, because makeNote's own parameter is
    // gone by the time fill calls it.
    return [&, target = &pool](const std::string& templateName) -> engine::GameObject* {
      if (templateName.empty() || !templates.Has(templateName)) return nullptr;
      engine::GameObject* made = templates.Instantiate(templateName, container ? &container->gameObject() : nullptr);
      BoxBase* box = made ? made->GetComponent<BoxBase>() : nullptr;
      if (!box) {
        if (made) engine::Destroy(made);
        return nullptr;
      }
      box->setInfo(this, target);
      return made;
    };
  };
  fill(boxSquarePool, boxSquarePrefab, sizes.shortNotes, makeNote(boxSquarePool));
  fill(boxSquareLongPool, boxSquareLongPrefab, sizes.longNotes, makeNote(boxSquareLongPool));
  fill(textTouchEffPool, {}, sizes.ratingTexts, [&](const std::string&) -> engine::GameObject* {
    engine::GameObject* made = MakeRatingText();
    auto* text = made ? made->GetComponent<TextScoreBonusEffect>() : nullptr;
    if (!text) {
      if (made) engine::Destroy(made);
      return nullptr;
    }
    text->SetObjectPool(&textTouchEffPool);
    return made;
  });
  // Hit splashes of the usual template, one per press as the rating texts.
  const std::string& splash = mapData && !mapData->tapEffect.empty() ? mapData->tapEffect : touchEffectPrefab;
  ObjectPool* splashes = nullptr;
  if (SettingOptions::IsShowNoteSplash() && !splash.empty() && templates.Has(splash)) {
    // Operator [] creates the pool if the key is new. If splashes are off or there is no template,
    // the pointer stays null and the steps below leave splashes out.
    splashes = &touchEffectPoolHash[SplashPoolKey(splash)];
    fill(*splashes, splash, sizes.ratingTexts, [&](const std::string& name) { return templates.Instantiate(name, worldGame.get()); });
  }
  for (ObjectPool* pool : {&boxSquarePool, &boxSquareLongPool, &textTouchEffPool, splashes})
    if (pool) pool->Reserve(std::min(pool->freeCount() + pool->inUseCount(), kMostPresized));
  // Short and long notes share one limit here, whereas fill limits each pool separately.
  const std::size_t notes = std::min(sizes.shortNotes + sizes.longNotes, kMostPresized);
  notesInPlay.Reserve(notes);
  BattleTouch::For(*this).Reserve(notes);
  // The routines of play: each note entering play clears its touch after the physics step (at
  // most one per note in play), each splash goes back to its pool after its time (one per
  // splash showing).
  const engine::Routine splashReturn = ReturnToPoolRoutine(nullptr, {}, 0);
  const engine::RoutineRunner::Room rooms[] = {
      {BoxBase::TouchResetRoutineBytes(), notes},
      {splashReturn.frameBytes(), splashes ? std::min(sizes.ratingTexts, kMostPresized) : 0}};
  engine::Engine::Get().routines().Reserve(rooms);
  // The feed's buffers for the longest tag, and the record it sends the chart events with its
  // keys, so that the first notes fed (or a longer tag) fill nothing during play.
  std::size_t longestTag = 0;
  // Measured with the quotes still in the tags, so the reserve is never too small for the same
  // tags without them.
  for (const BoxBaseData& n : chart->boxes) longestTag = std::max(longestTag, n.note_tag.size());
  quoteFreeTag_.reserve(longestTag);
  generateNoteRecord_["note_id"] = 0;
  generateNoteRecord_["note_tag"] = std::string();
  generateNoteRecord_["note_tag"].get_ref<std::string&>().reserve(longestTag);
  generateNoteRecord_["mustHitSection"] = false;
}

// Notes in play ---------------------------------------------------------------------------------

void GameController::NoteEntersPlay(BoxBase& note) {
  const ObjectPool* pool = note.pool();
  if (!pool) return;
  using Rank = NotesInPlay::PoolRank;
  if (pool == &boxSquarePool) return notesInPlay.Enter(note, Rank::PlainShort);
  if (pool == &boxSquareLongPool) return notesInPlay.Enter(note, Rank::PlainLong);
  for (const auto& [key, special] : specialBoxPoolHash)
    if (&special == pool)
      return notesInPlay.Enter(note, key.ends_with(kLongSuffix) ? Rank::SpecialLong : Rank::SpecialShort);
}

void GameController::NoteLeavesPlay(BoxBase& note) { notesInPlay.Leave(note); }

// Pools and reset ------------------------------------------------------------------------------------

void GameController::ReturnToPoolAfter(ObjectPool& pool, engine::GameObject& object, float seconds) {
  StartRoutine(ReturnToPoolRoutine(&pool, &object, seconds));
}

// The object is held by handle, so one destroyed during the wait is simply skipped. The pool is a
// plain pointer and has to outlive the wait.
engine::Routine GameController::ReturnToPoolRoutine(ObjectPool* pool, engine::Handle<engine::GameObject> object,
                                                    float seconds) {
  co_await engine::Seconds(seconds);
  if (engine::GameObject* o = object.get()) pool->Release(*o);
}

// Puts the playfield back to its state before the first note. With releasePools the pooled objects
// are destroyed; without it they return to their pools for the next run.
void GameController::ResetGameData(bool releasePools) {
  std::vector<ObjectPool*> pools = NotePools();
  pools.push_back(&boxNumPool);
  for (ObjectPool* pool : pools) {
    if (releasePools) {
      pool->DestroyAll();
    } else {
      pool->ReleaseAll();
    }
  }
  // The notes listed here were just destroyed or taken back, so the list must not outlive the loop
  // above.
  notesInPlay.Clear();
  currentTimeMusic = 0;
  timeBoxMoving = 0;
  numBoxInScreen = numBoxPassed = numNoteGenerated = 0;
  if (engine::Transform* container = GetBoxsContainer(isNoteDownToUp)) container->SetPosition({});
  touchedBoxObjects.clear();
  // Ten seconds before the start keeps the first note clear of the thinning: a note at 0 s sees a
  // gap of 10 s, and each lane's last note seems to have ended at -20 s.
  lastPlayerNoteEnd = -10;
  lastNoteStartByLane.fill(-10);
  lastNoteLengthByLane.fill(-10);
  lastSpecialNoteTime.clear();
  lastBoxByLane.fill({});
  // The chain and the last-note memory would otherwise point at notes that were just
  // destroyed or taken back.
  lastGeneratedBox.reset();
  lastBoxTransform.reset();
  placedSinceReset_ = 0;
}

}  // namespace game
