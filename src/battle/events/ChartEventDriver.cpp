#include "battle/events/ChartEventDriver.h"

#include <set>
#include <string>
#include <tuple>

#include "battle/controller/GameController.h"
#include "battle/sequences/SequenceTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "frame/ui/effects/TextAnimation.h"
#include "frame/views/characters/ChartEvents.h"
#include "frame/views/characters/Triggers.h"
#include "platform/files/DataFolders.h"
#include "songdata/chart/EventLists.h"
#include "songdata/chart/TextResources.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

/// One dispatcher item for each distinct (tag, side) of `events`.
void AddItems(Zorb::EventHandler& dispatcher, const std::vector<NoteEventData>& events) {
  std::set<std::pair<std::string, bool>> seen;
  std::vector<Zorb::NoteEventItem> items;
  for (const NoteEventData& e : events) {
    if (!seen.emplace(e.noteTag, e.mustHitSection).second) continue;
    items.emplace_back(Zorb::EventHandler::ID_FOR_ALL_NOTE, e.noteTag, e.eventName, e.eventValue1, e.eventValue2,
                       e.mustHitSection, NoteEventType::DATA_MUSIC_TRIGGER, e.time);
  }
  dispatcher.AppendNoteEventListener(items);
}

bool HasLyrics(const std::vector<NoteEventData>& events) {
  for (const NoteEventData& e : events)
    if (NoteEventActionFromName(e.eventName) == NoteEventAction::Lyric) return true;
  return false;
}

/// A song with caption lines on a map without a caption gets the default one under the map.
void AddCaptionWhenNeeded(MapData& map, const DataEventHandler& stage) {
  if (!HasLyrics(stage.noteEvents()) && !HasLyrics(stage.noteEventsV2())) return;
  if (map.gameObject().GetComponentInChildren<TextAnimation>(true)) return;
  engine::Templates& templates = engine::Engine::Get().templates();
  if (!templates.Has(kLyricCaptionTemplate)) {
    engine::Log().warn("Chart events: the song has caption lines but there is no \"{}\"", kLyricCaptionTemplate);
    return;
  }
  templates.Instantiate(kLyricCaptionTemplate, &map.gameObject());
}

}  // namespace

ChartEventDriver& ChartEventDriver::Install(GameController& controller, MapData& map, std::string_view chartText,
                                            std::string_view eventsText, std::string_view where) {
  engine::Scene& scene = controller.gameObject().scene();
  Zorb::EventHandler* dispatcher = Zorb::EventHandler::ins.get();
  if (!dispatcher) dispatcher = &scene.Create("EventHandler").AddComponent<Zorb::EventHandler>();
  engine::Handle<GameController> owner = &controller;
  dispatcher->gameControllerHandleEvent = [owner](const Zorb::NoteEventItem& item) {
    if (GameController* c = owner.get()) c->HandleEvent(item);
  };
  DataEventHandler* stage = map.gameObject().GetComponent<DataEventHandler>();
  if (!stage) stage = &map.gameObject().AddComponent<DataEventHandler>();
  // The map's handler is the current one from here on (the stage may have been built earlier).
  DataEventHandler::ins = stage;
  FillChartEvents(*stage, chartText, eventsText, where);
  AddItems(*dispatcher, stage->noteEvents());
  AddItems(*dispatcher, stage->noteEventsV2());
  dispatcher->AppendNoteEventListener(stage->listNoteEvents);
  AddCaptionWhenNeeded(map, *stage);
  engine::Log().info("Chart events of {}: {}", where, stage->noteEvents().size() + stage->noteEventsV2().size());

  ChartEventDriver* driver = controller.gameObject().GetComponent<ChartEventDriver>();
  if (!driver) driver = &controller.gameObject().AddComponent<ChartEventDriver>();
  driver->controller = owner;
  return *driver;
}

ChartEventDriver& ChartEventDriver::InstallForSong(GameController& controller, MapData& map, std::string_view songFile,
                                                   std::string_view chartText) {
  const std::string name = "Events/" + std::string(songFile);
  const SourceText text = ReadTextResource(platform::InstalledAssetsFolder(), name);
  if (text && !*text) engine::Log().warn("Chart events {} cannot be read: {}", name, text->error());
  const std::string events = text && *text ? text->value() : std::string();
  return Install(controller, map, chartText, events, name);
}

void ChartEventDriver::Awake() { SetUpdateOrder(kUpdateOrder); }

void ChartEventDriver::Update() {
  const GameController* c = controller.get();
  if (!c || !c->isPlaying() || !c->musicStarted) return;
  FireUpTo(static_cast<float>(c->MusicTime()));
}

void ChartEventDriver::FireUpTo(float musicTime) {
  for (TimeMusicTrigger* trigger : engine::Engine::Get().world().FindObjectsOfType<TimeMusicTrigger>())
    trigger->CheckAndTrigger(musicTime);
  if (DataEventHandler* stage = DataEventHandler::ins.get()) stage->TriggerEvent(musicTime);
}

}  // namespace game
