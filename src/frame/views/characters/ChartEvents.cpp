/*
 * Carries a chart event from a stage's time-sorted lists to the response item that answers it.
 * DataEventHandler::TriggerEvent walks the lists behind a cursor, fills one reused query and hands
 * it to the dispatcher in the static `ins`. GetEvent picks the item there, and a copy of it runs
 * at once or after its delay, both ways ending in Fire. Callbacks may come back into these
 * methods, so cursor, mark and answer are settled before one runs.
 */
#include "frame/views/characters/ChartEvents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/json/JsonGet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/core/DelayedCall.h"

namespace game {

NoteEventAction NoteEventActionFromName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, NoteEventAction>, 8> kNames{{
      {"None", NoteEventAction::None},
      {"Add_Camera_Zoom", NoteEventAction::Add_Camera_Zoom},
      {"Play_Animation", NoteEventAction::Play_Animation},
      {"Change_Character", NoteEventAction::Change_Character},
      {"Lyric", NoteEventAction::Lyric},
      {"Screen_Shake", NoteEventAction::Screen_Shake},
      {"Change_Scroll_Speed", NoteEventAction::Change_Scroll_Speed},
      {"Add_Map_Zoom", NoteEventAction::Add_Map_Zoom},
  }};
  std::string key(name);
  // Case still counts: "Screen Shake" matches, "screen shake" ends as None.
  std::replace(key.begin(), key.end(), ' ', '_');
  for (const auto& [n, action] : kNames)
    if (n == key) return action;
  return NoteEventAction::None;
}

nlohmann::json NoteEventQuery::ToJson() const {
  return {{"note_id", noteId}, {"note_tag", noteTag}, {"mustHitSection", mustHitSection}};
}

NoteEventQuery NoteEventQuery::FromJson(const nlohmann::json& j) {
  NoteEventQuery q;
  if (!j.is_object()) return q;
  // Each key is read on its own, so a missing or mistyped one leaves its field at the default and
  // the others still count.
  if (auto it = j.find("note_id"); it != j.end() && it->is_number()) q.noteId = platform::AsInt(*it).value_or(0);
  if (auto it = j.find("note_tag"); it != j.end() && it->is_string()) q.noteTag = it->get<std::string>();
  if (auto it = j.find("mustHitSection"); it != j.end() && it->is_boolean()) q.mustHitSection = it->get<bool>();
  return q;
}

namespace Zorb {

void Invoke(const Callbacks& callbacks) { callbacks.Invoke(); }

// The mapping fields copy the members because the parameters are already moved from, and
// `triggerType` needs `eventName` set first. Both rest on the order in which the struct declares
// its members.
NoteEventItem::NoteEventItem(int noteId, std::string tag, std::string name, std::string data1, std::string data2,
                             bool mustHit, NoteEventType type, float time)
    : noteID(noteId),
      noteTag(std::move(tag)),
      eventName(std::move(name)),
      eventData1(std::move(data1)),
      eventData2(std::move(data2)),
      mappingEventData1(eventData1),
      mappingEventData2(eventData2),
      mustHitSection(mustHit),
      triggerType(NoteEventActionFromName(eventName)) {
  eventType = type;
  AddTime(time);
}

// An equal time goes after those already there, and duplicates stay: adding 2 to {1, 2, 3} gives
// {1, 2, 2, 3}.
void NoteEventItem::AddTime(float time) {
  startTimes.insert(std::upper_bound(startTimes.begin(), startTimes.end(), time), time);
}

void EventHandler::Awake() { ins = engine::Handle<EventHandler>(this); }

void EventHandler::OnDestroy() {
  // A newer handler may have taken `ins` in its own Awake; destroying the older one must not clear
  // it.
  if (ins.get() == this) ins = {};
}

// List order decides, with no preference for an exact id: if an item for -2 stands before one for
// 5, note 5 gets the first when tag and section agree. The pointer leads into `noteEvents` and
// holds only until that vector changes.
const NoteEventItem* EventHandler::GetEvent(NoteEventType type, const NoteEventQuery& q) const {
  const int t = static_cast<int>(type);
  if (t < 0 || t > 3) return nullptr;
  for (const auto& item : noteEvents)
    if (item.eventType == type && (item.noteID == ID_FOR_ALL_NOTE || item.noteID == q.noteId) &&
        item.noteTag == q.noteTag && item.mustHitSection == q.mustHitSection)
      return &item;
  return nullptr;
}

const NoteEventItem* EventHandler::GetEvent(NoteEventType type, const nlohmann::json& record) const {
  return GetEvent(type, NoteEventQuery::FromJson(record));
}

bool EventHandler::HandleEvent(const engine::Component* sender, NoteEventType type, const nlohmann::json& record) {
  return HandleEvent(sender, type, NoteEventQuery::FromJson(record));
}

bool EventHandler::HandleEvent(const engine::Component* /*sender*/, NoteEventType type, const NoteEventQuery& query) {
  const NoteEventItem* found = GetEvent(type, query);
  if (!found) return false;
  const bool music = type == NoteEventType::DATA_MUSIC_TRIGGER;
  // Worked out before firing, since a callback may change `noteEvents` and leave `found` dangling.
  const bool answer = type == NoteEventType::GENERATE_NOTE ? found->ignoreGenerateNote : true;
  if (found->delayTime > 0) {
    // The list may change before the delayed call runs: it keeps its own copy.
    StartRoutine(DelayedCall::Run(found->delayTime, [this, item = *found, music] { Fire(item, music); }));
  } else {
    FireNow(*found, music);
  }
  return answer;
}

void EventHandler::FireNow(const NoteEventItem& found, bool music) {
  // An event sent from a callback of slot 0 copies into slot 1, so the outer item stays as it was.
  // Slots are held by pointer: growing the vector does not move an item still firing.
  if (firingDepth_ == firing_.size()) firing_.push_back(std::make_unique<NoteEventItem>());
  NoteEventItem& item = *firing_[firingDepth_];
  item = found;
  struct Depth {
    std::size_t& n;
    explicit Depth(std::size_t& d) : n(d) { ++n; }
    ~Depth() { --n; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
  } depth(firingDepth_);
  Fire(item, music);
}

void EventHandler::Fire(const NoteEventItem& item, bool music) {
  // An item of a stage answers only while its stage is there (a delayed one may outlive it).
  const bool staged = !(item.onTrigger.root == engine::Handle<engine::GameObject>{});
  if (staged && !item.onTrigger.root) return;
  if (music) HandleEvent(item);
  else Invoke(item.onTrigger);
}

void EventHandler::HandleEvent(const NoteEventItem& item) {
  if (gameControllerHandleEvent) gameControllerHandleEvent(item);
  else Invoke(item.onTrigger);
}

void EventHandler::AppendNoteEventListener(const std::vector<NoteEventItem>& items) {
  noteEvents.insert(noteEvents.end(), items.begin(), items.end());
  // The copy the first depth fires from gets room for the largest item now, at load: copying
  // into it later reuses its texts' and lists' storage. (Not while it is firing.)
  if (firingDepth_ > 0) return;
  if (firing_.empty()) firing_.push_back(std::make_unique<NoteEventItem>());
  for (const NoteEventItem& item : items) *firing_.front() = item;
}

void EventHandler::AppendEventListener(const std::vector<EventItem>& items) {
  events.insert(events.end(), items.begin(), items.end());
}

void EventHandler::SampleEvent() { engine::Log().info("Trigger Sample Event"); }

bool EventHandler::OnMessage(std::string_view message, const std::any& /*arg*/) {
  if (message != "SampleEvent") return false;
  SampleEvent();
  return true;
}

}  // namespace Zorb

void DataEventHandler::Awake() { ins = engine::Handle<DataEventHandler>(this); }

void DataEventHandler::OnDestroy() {
  if (ins.get() == this) ins = {};
  // The stage's items leave with it: with several stages in one scene a dead one's items
  // would otherwise match first.
  if (auto* dispatcher = Zorb::EventHandler::ins.get()) {
    const engine::Handle<engine::GameObject> stage = &gameObject();
    // Items with another root stay. Copies already waiting in a delayed call are not reached here;
    // Fire drops them once the root is gone.
    std::erase_if(dispatcher->noteEvents, [&](const Zorb::NoteEventItem& item) { return item.onTrigger.root == stage; });
  }
}

// Sorts positions, not entries: times {3, 1, NaN, 1} give order {1, 3, 0, 2}. NaN compares false
// with everything, which would break the ordering the sort relies on, hence the key.
void DataEventHandler::TimeIndex::Build(const std::vector<NoteEventData>& list) {
  order.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) order[i] = i;
  // Entries without a finite time go last: they never fire and must not hold the cursor.
  auto key = [&list](std::size_t i) {
    const float t = list[i].time;
    return std::isfinite(t) ? t : std::numeric_limits<float>::infinity();
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  next = 0;
}

namespace {
// Room in the query sent for each entry for the list's longest tag, so that sending never grows it.
void RoomForTags(std::string& tag, const std::vector<NoteEventData>& list) {
  for (const NoteEventData& e : list) tag.reserve(e.noteTag.size());
}
}  // namespace

// The index holds positions in this very list, so it is rebuilt with it. The cursor returns to 0,
// and due entries that arrive unmarked go out at the next TriggerEvent.
void DataEventHandler::SetNoteEvents(std::vector<NoteEventData> events) {
  listNoteEventsData = std::move(events);
  indexData_.Build(listNoteEventsData);
  RoomForTags(query_.noteTag, listNoteEventsData);
}

void DataEventHandler::SetNoteEventsV2(std::vector<NoteEventData> events) {
  listNoteEventsDataV2 = std::move(events);
  indexDataV2_.Build(listNoteEventsDataV2);
  RoomForTags(query_.noteTag, listNoteEventsDataV2);
}

void DataEventHandler::TriggerEvent(float songTime) {
  for (int which = 0; which < 2; ++which) {
    // Re-read on every entry: a callback may replace the list (and rebuild its index).
    auto& list = which == 0 ? listNoteEventsData : listNoteEventsDataV2;
    auto& index = which == 0 ? indexData_ : indexDataV2_;
    while (index.next < index.order.size()) {
      // Looked up again for each entry, since a callback may destroy the dispatcher; the entry not
      // yet passed then waits for a later call.
      auto* dispatcher = Zorb::EventHandler::ins.get();
      if (!dispatcher) return;
      NoteEventData& e = list[index.order[index.next]];
      // Later positions are no earlier in time, so this list is done for now. With entries at 1, 2
      // and 2.5, a call with 2 sends only the first.
      if (!(e.time < songTime)) break;
      // Cursor and mark change before the send: a nested TriggerEvent does not send the entry
      // twice, and if a callback replaces the list, its fresh cursor is not pushed past the first
      // entry.
      ++index.next;
      if (e.isTriggered) continue;
      e.isTriggered = true;
      query_.noteId = e.noteId;
      query_.noteTag.assign(e.noteTag);
      query_.mustHitSection = e.mustHitSection;
      // The result is ignored: an entry that no item matches still counts as sent. The query is
      // read only before firing, so a nested call may refill it.
      dispatcher->HandleEvent(this, NoteEventType::DATA_MUSIC_TRIGGER, query_);
    }
  }
}

// Leaves the cursors alone; TriggerEvent steps over marked entries later. An entry exactly at
// `time` stays unmarked.
void DataEventHandler::SkipEventToTime(float time) {
  for (auto* list : {&listNoteEventsData, &listNoteEventsDataV2})
    for (auto& e : *list)
      if (!e.isTriggered && e.time < time) e.isTriggered = true;
}

}  // namespace game
