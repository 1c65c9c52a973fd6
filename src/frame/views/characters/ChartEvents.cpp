#include "frame/views/characters/ChartEvents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/json/JsonGet.h"
#include "engine/core/GameObject.h"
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
  std::replace(key.begin(), key.end(), ' ', '_');
  for (const auto& [n, action] : kNames)
    if (n == key) return action;
  return NoteEventAction::None;
}

nlohmann::json NoteEventData::ToJson() const {
  return {{"note_id", noteId}, {"note_tag", noteTag}, {"mustHitSection", mustHitSection}};
}

namespace Zorb {

void Invoke(const Callbacks& callbacks) {
  // A copy: a callback may change the item it came from.
  const Callbacks copy = callbacks;
  for (const auto& c : copy)
    if (c) c();
}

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

void NoteEventItem::AddTime(float time) {
  startTimes.insert(std::upper_bound(startTimes.begin(), startTimes.end(), time), time);
}

namespace {

struct Record {
  int noteId = 0;
  std::string noteTag;
  bool mustHit = false;
};

Record Read(const nlohmann::json& j) {
  Record r;
  if (!j.is_object()) return r;
  if (auto it = j.find("note_id"); it != j.end() && it->is_number()) r.noteId = platform::AsInt(*it).value_or(0);
  if (auto it = j.find("note_tag"); it != j.end() && it->is_string()) r.noteTag = it->get<std::string>();
  if (auto it = j.find("mustHitSection"); it != j.end() && it->is_boolean()) r.mustHit = it->get<bool>();
  return r;
}

}  // namespace

void EventHandler::Awake() { ins = engine::Handle<EventHandler>(this); }

void EventHandler::OnDestroy() {
  if (ins.get() == this) ins = {};
}

const NoteEventItem* EventHandler::GetEvent(NoteEventType type, const nlohmann::json& record) const {
  const int t = static_cast<int>(type);
  if (t < 0 || t > 3) return nullptr;
  const Record r = Read(record);
  for (const auto& item : noteEvents)
    if (item.eventType == type && (item.noteID == ID_FOR_ALL_NOTE || item.noteID == r.noteId) &&
        item.noteTag == r.noteTag && item.mustHitSection == r.mustHit)
      return &item;
  return nullptr;
}

bool EventHandler::HandleEvent(const engine::Component* /*sender*/, NoteEventType type, const nlohmann::json& record) {
  const NoteEventItem* found = GetEvent(type, record);
  if (!found) return false;
  const NoteEventItem item = *found;  // the list may change before a delayed call runs
  const bool music = type == NoteEventType::DATA_MUSIC_TRIGGER;
  auto fire = [this, item, music] {
    if (music) HandleEvent(item);
    else Invoke(item.onTrigger);
  };
  if (item.delayTime > 0) StartRoutine(DelayedCall::Run(item.delayTime, fire));
  else fire();
  if (type == NoteEventType::GENERATE_NOTE) return item.ignoreGenerateNote;
  return true;
}

void EventHandler::HandleEvent(const NoteEventItem& item) {
  if (gameControllerHandleEvent) gameControllerHandleEvent(item);
  else Invoke(item.onTrigger);
}

void EventHandler::AppendNoteEventListener(const std::vector<NoteEventItem>& items) {
  noteEvents.insert(noteEvents.end(), items.begin(), items.end());
}

}  // namespace Zorb

void DataEventHandler::Awake() { ins = engine::Handle<DataEventHandler>(this); }

void DataEventHandler::OnDestroy() {
  if (ins.get() == this) ins = {};
}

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

void DataEventHandler::SetNoteEvents(std::vector<NoteEventData> events) {
  listNoteEventsData = std::move(events);
  indexData_.Build(listNoteEventsData);
}

void DataEventHandler::SetNoteEventsV2(std::vector<NoteEventData> events) {
  listNoteEventsDataV2 = std::move(events);
  indexDataV2_.Build(listNoteEventsDataV2);
}

void DataEventHandler::TriggerEvent(float songTime) {
  for (int which = 0; which < 2; ++which) {
    // Re-read on every entry: a callback may replace the list (and rebuild its index).
    auto& list = which == 0 ? listNoteEventsData : listNoteEventsDataV2;
    auto& index = which == 0 ? indexData_ : indexDataV2_;
    while (index.next < index.order.size()) {
      auto* dispatcher = Zorb::EventHandler::ins.get();
      if (!dispatcher) return;
      NoteEventData& e = list[index.order[index.next]];
      if (!(e.time < songTime)) break;
      ++index.next;
      if (e.isTriggered) continue;
      e.isTriggered = true;
      const nlohmann::json record = e.ToJson();
      dispatcher->HandleEvent(this, NoteEventType::DATA_MUSIC_TRIGGER, record);
    }
  }
}

void DataEventHandler::SkipEventToTime(float time) {
  for (auto* list : {&listNoteEventsData, &listNoteEventsDataV2})
    for (auto& e : *list)
      if (!e.isTriggered && e.time < time) e.isTriggered = true;
}

}  // namespace game
