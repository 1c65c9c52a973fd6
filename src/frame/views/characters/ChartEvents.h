// The chart event stream: the records a stage's chart events become, the stage's handler that
// fires them as the music passes them, and the in-song dispatcher that answers each event with
// the first matching response item.
//
//  - DataEventHandler (on the stage object): two lists of NoteEventData, filled by the song
//    data code (SetNoteEvents / SetNoteEventsV2). TriggerEvent(t) sends, once each, every entry
//    whose time is below t to the dispatcher; SkipEventToTime(t) marks them without sending.
//  - Zorb::EventHandler (in the game scene): HandleEvent(sender, type, {"note_id", "note_tag",
//    "mustHitSection"}) finds the first item of `noteEvents` matching the type and the record
//    and runs it, at once or after its delay. A DATA_MUSIC_TRIGGER item goes to the game
//    controller through `gameControllerHandleEvent` (the battle sets it); with none set, the
//    item's own callbacks run so a scene without a battle still reacts.
// Main thread only. Callbacks may change the lists they are fired from: each walk re-reads the
// list size and never holds an iterator across a call.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/views/characters/NoteEventQuery.h"

namespace game {

enum class NoteEventType { GENERATE_NOTE = 0, TOUCHED_NOTE = 1, DATA_MUSIC_TRIGGER = 2, MISS_NOTE = 3, NONE = 4 };

enum class NoteEventAction {
  None = 0,
  Add_Camera_Zoom = 1,
  Play_Animation = 2,
  Change_Character = 3,
  Lyric = 4,
  Screen_Shake = 5,
  Change_Scroll_Speed = 6,
  Add_Map_Zoom = 7,
};

/// The action named `name`, blanks read as "_" ("Add Camera Zoom"); None when none matches.
NoteEventAction NoteEventActionFromName(std::string_view name);

/// One chart event as read from a stage's chart or events file.
struct NoteEventData {
  int noteId = -1;  // -1 for an entry of the events list
  std::string noteTag;
  std::string eventName;
  std::string eventValue1;
  std::string eventValue2;
  float time = 0;  // seconds from the song start
  bool mustHitSection = true;
  bool isTriggered = false;

  /// What the dispatcher matches against, typed and as {"note_id", "note_tag", "mustHitSection"}.
  NoteEventQuery ToQuery() const { return {noteId, noteTag, mustHitSection}; }
  nlohmann::json ToJson() const { return ToQuery().ToJson(); }
};

namespace Zorb {

/// Callbacks set on a response item: the template's written calls (delivered as messages
/// to objects under the stage), then code callbacks; each runs in order when it fires.
using Callbacks = engine::CallbackList;
void Invoke(const Callbacks& callbacks);

struct EventItem {
  NoteEventType eventType = NoteEventType::NONE;
  Callbacks onTrigger;
  float delayTime = 0;  // seconds
};

struct NoteEventItem : EventItem {
  int noteID = 0;  // ID_FOR_ALL_NOTE (-2) matches any note id
  std::string noteTag;
  std::string eventName;
  std::string eventData1, eventData2;
  std::string mappingEventData1, mappingEventData2;
  bool mustHitSection = false;
  NoteEventAction triggerType = NoteEventAction::None;
  bool ignoreGenerateNote = false;
  std::vector<float> startTimes;  // sorted ascending

  NoteEventItem() = default;
  /// Copies the data into the mapping fields and reads `triggerType` from the event name.
  NoteEventItem(int noteId, std::string tag, std::string name, std::string data1, std::string data2,
                bool mustHit, NoteEventType type, float time);
  /// Inserts `time` into `startTimes`, keeping the order.
  void AddTime(float time);
};

class EventHandler : public engine::Component {
 public:
  static constexpr int ID_FOR_ALL_NOTE = -2;
  /// The dispatcher of the running scene; empty when the scene has none.
  static inline engine::Handle<EventHandler> ins{};

  std::vector<EventItem> events;
  std::vector<NoteEventItem> noteEvents;
  /// The game controller's own handler of a fired DATA_MUSIC_TRIGGER item (invokes its
  /// callbacks and performs its action). Empty: the item's callbacks run here.
  std::function<void(const NoteEventItem&)> gameControllerHandleEvent;

  void Awake() override;
  void OnDestroy() override;

  /// Dispatches one event; see the top of this file. `record` keys that are absent or of
  /// another type read as 0, "" and false. Returns false when no item matches (also for a
  /// type outside 0..3); else the item's `ignoreGenerateNote` for GENERATE_NOTE and true
  /// for the others (also when the item's callbacks wait for its delay). A delayed item of a
  /// stage (its callbacks rooted there) does nothing once that stage is gone.
  bool HandleEvent(const engine::Component* sender, NoteEventType type, const NoteEventQuery& query);
  /// The same with the record in its JSON form.
  bool HandleEvent(const engine::Component* sender, NoteEventType type, const nlohmann::json& record);
  /// A fired DATA_MUSIC_TRIGGER item.
  void HandleEvent(const NoteEventItem& item);
  /// The first matching item, or null.
  const NoteEventItem* GetEvent(NoteEventType type, const NoteEventQuery& query) const;
  const NoteEventItem* GetEvent(NoteEventType type, const nlohmann::json& record) const;
  void AppendNoteEventListener(const std::vector<NoteEventItem>& items);
  /// Keeps `items` in `events` (nothing reads them during play).
  void AppendEventListener(const std::vector<EventItem>& items);
  /// Writes "Trigger Sample Event": a target for template callbacks.
  void SampleEvent();
  /// The message form of SampleEvent, for written callbacks ("SampleEvent").
  bool OnMessage(std::string_view message, const std::any& arg) override;

 private:
  void FireNow(const NoteEventItem& found, bool music);
  void Fire(const NoteEventItem& item, bool music);

  // An item firing at once runs from a copy (a callback may change `noteEvents`), one per
  // depth of events sent from inside callbacks, reused so that firing allocates nothing.
  std::vector<std::unique_ptr<NoteEventItem>> firing_;
  std::size_t firingDepth_ = 0;
};

}  // namespace Zorb

class DataEventHandler : public engine::Component {
 public:
  /// The current stage's handler (the last one set up).
  static inline engine::Handle<DataEventHandler> ins{};

  /// The stage's own chart text (section notes) and events text; empty: the battle fills the
  /// lists from the song's chart and its events file.
  std::string asset;
  std::string eventJsonV2;
  /// Response items the stage's template brings; the battle appends them to the dispatcher.
  std::vector<Zorb::NoteEventItem> listNoteEvents;
  bool isConvertEventV1ToV2 = false;
  bool isShakePostion = true;
  bool isShakeRotation = false;
  bool isShakeScale = false;

  void Awake() override;
  /// Also takes the dispatcher's items rooted at this object (the stage's own) out of it.
  void OnDestroy() override;

  /// Replace the section-format list and the events-file list (the song data code fills
  /// them from the stage's chart). Each entry keeps its own `isTriggered` mark. The lists
  /// keep their order; a time-sorted index behind a cursor lets TriggerEvent look only at
  /// entries that are due, so a song's worth of calls costs one pass over its events.
  /// Replaces the events text; the lists change at the next fill, not now.
  void SetData(std::string eventsText) { eventJsonV2 = std::move(eventsText); }
  void SetNoteEvents(std::vector<NoteEventData> events);
  void SetNoteEventsV2(std::vector<NoteEventData> events);
  const std::vector<NoteEventData>& noteEvents() const { return listNoteEventsData; }
  const std::vector<NoteEventData>& noteEventsV2() const { return listNoteEventsDataV2; }

  /// Sends, the section list first and then the events list, each in time order (equal times
  /// in list order), every entry not yet sent whose time is strictly below `songTime` to
  /// Zorb::EventHandler::ins as DATA_MUSIC_TRIGGER, marking it sent. Entries without a finite
  /// time never fire. Nothing happens (and nothing is marked) while no dispatcher exists.
  void TriggerEvent(float songTime);
  /// Marks the same entries as sent without sending them.
  void SkipEventToTime(float time);

 private:
  /// One list with its time order and the cursor: entries before `next` in `order` are all
  /// due and sent (or marked).
  struct TimeIndex {
    std::vector<std::size_t> order;
    std::size_t next = 0;
    void Build(const std::vector<NoteEventData>& list);
  };
  std::vector<NoteEventData> listNoteEventsData;
  std::vector<NoteEventData> listNoteEventsDataV2;
  TimeIndex indexData_, indexDataV2_;
  NoteEventQuery query_;  // refilled for each entry sent
};

}  // namespace game
