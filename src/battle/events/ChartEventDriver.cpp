#include "battle/events/ChartEventDriver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/controller/GameController.h"
#include "battle/sequences/SequenceTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "frame/ui/effects/TextAnimation.h"
#include "frame/views/characters/CharacterArtOnShow.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/HiddenArt.h"
#include "frame/views/characters/ChartEvents.h"
#include "frame/views/characters/Triggers.h"
#include "platform/files/DataFolders.h"
#include "songdata/chart/EventLists.h"
#include "songdata/chart/TextResources.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

bool HasLyrics(const std::vector<NoteEventData>& events) {
  for (const NoteEventData& e : events)
    if (NoteEventActionFromName(e.eventName) == NoteEventAction::Lyric) return true;
  return false;
}

/// A song with caption lines on a map without a caption gets the default one under the map,
/// in the high band when the mode plays in the low one.
void AddCaptionWhenNeeded(MapData& map, const DataEventHandler& stage, bool high) {
  if (!HasLyrics(stage.noteEvents()) && !HasLyrics(stage.noteEventsV2())) return;
  if (map.gameObject().GetComponentInChildren<TextAnimation>(true)) return;
  engine::Templates& templates = engine::Engine::Get().templates();
  if (!templates.Has(kLyricCaptionTemplate)) {
    engine::Log().warn("Chart events: the song has caption lines but there is no \"{}\"", kLyricCaptionTemplate);
    return;
  }
  // Named plainly so the map's lyric items can name it ("Lyric" with the object's path).
  if (engine::GameObject* caption = templates.Instantiate(kLyricCaptionTemplate, &map.gameObject())) {
    caption->SetName(kLyricCaptionObject);
    if (high) PlaceLyricCaptionHigh(*caption);
  }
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
  // The stage's own texts, when it brings them, come before the song's.
  const std::string events = stage->eventJsonV2.empty() ? std::string(eventsText) : stage->eventJsonV2;
  if (stage->asset.empty()) {
    FillChartEvents(*stage, chartText, events, where);
  } else {
    // The stage's own chart is all events: every section entry is one, whatever its id.
    FillChartEvents(*stage, "", events, where);
    EventList own = ReadSectionEvents(stage->asset, stage->isConvertEventV1ToV2);
    if (!own.ok()) engine::Log().error("Chart events of the stage for {}: {}", where, own.error);
    stage->SetNoteEvents(std::move(own.events));
  }
  // The items belong to the stage: their calls start there, and they leave with it.
  for (Zorb::NoteEventItem& item : stage->listNoteEvents)
    if (item.onTrigger.root == engine::Handle<engine::GameObject>{}) item.onTrigger.root = &map.gameObject();
  dispatcher->AppendNoteEventListener(stage->listNoteEvents);
  AddCaptionWhenNeeded(map, *stage, controller.PlaysInTheLowBand());
  engine::Log().info("Chart events of {}: {}", where, stage->noteEvents().size() + stage->noteEventsV2().size());

  ChartEventDriver* driver = controller.gameObject().GetComponent<ChartEventDriver>();
  if (!driver) driver = &controller.gameObject().AddComponent<ChartEventDriver>();
  driver->controller = owner;
  driver->map = &map;
  driver->arrivals_.clear();  // the events of this stage are read at the next fetch
  driver->nextArrival_ = 0;
  driver->shown_.clear();
  driver->nextShown_ = 0;
  driver->arrivalsRead_ = false;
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
  const auto musicTime = static_cast<float>(c->MusicTime());
  FetchArtUpTo(musicTime + kSheetLeadSeconds);
  FireUpTo(musicTime);
}

void ChartEventDriver::FetchArtUpTo(float musicTime) {
  if (!arrivalsRead_) {
    arrivalsRead_ = true;
    // An event fires as the stage's item for it says: that item may name another character
    // than the chart does (a stage casting its own singer), and that one is the one to fetch.
    const Zorb::EventHandler* dispatcher = Zorb::EventHandler::ins.get();
    if (const DataEventHandler* stage = DataEventHandler::ins.get())
      for (const auto* list : {&stage->noteEvents(), &stage->noteEventsV2()})
        for (const NoteEventData& e : *list) {
          if (!std::isfinite(e.time)) continue;
          const Zorb::NoteEventItem* item =
              dispatcher ? dispatcher->GetEvent(NoteEventType::DATA_MUSIC_TRIGGER, e.ToQuery()) : nullptr;
          if (item ? item->triggerType == NoteEventAction::Change_Character
                   : NoteEventActionFromName(e.eventName) == NoteEventAction::Change_Character)
            arrivals_.push_back({e.time, Character::GetCharacterName(item ? item->mappingEventData2 : e.eventValue2)});
        }
    std::stable_sort(arrivals_.begin(), arrivals_.end(), [](const Arrival& a, const Arrival& b) { return a.time < b.time; });
    for (const TimeMusicTrigger* timed : engine::Engine::Get().world().FindObjectsOfType<TimeMusicTrigger>())
      for (const auto& handle : timed->listTrigger)
        if (const DoTrigger* trigger = handle.get()) {
          std::vector<std::string> pictures;
          trigger->AddPicturesItShows(pictures);
          for (std::string& picture : pictures) shown_.push_back({timed->TimeTrigger(), std::move(picture)});
        }
    std::stable_sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) { return a.time < b.time; });
  }
  for (; nextShown_ < shown_.size() && shown_[nextShown_].time <= musicTime; ++nextShown_)
    if (engine::RenderSystem::Exists()) engine::RenderSystem::Get().textures().Prefetch(shown_[nextShown_].picture);
  const MapData* stage = map.get();
  for (; nextArrival_ < arrivals_.size() && arrivals_[nextArrival_].time <= musicTime; ++nextArrival_) {
    if (!stage) continue;
    // The event looks the character up by its name among the map's lists of its kind; any
    // list's character of that name is fetched (one not yet shown has its art to read, one
    // swapped out earlier its let-go pixels).
    for (const auto* list : {&stage->myPlayers, &stage->opPlayers, &stage->partnerPlayers})
      for (const auto& handle : *list)
        if (const Character* c = handle.get(); c && Character::GetCharacterName(c->gameObject().name()) == arrivals_[nextArrival_].name) {
          if (const auto* art = c->gameObject().GetComponent<CharacterArtOnShow>(); art && !art->loaded())
            art->FetchAhead();
          else
            FetchHiddenArtAhead(c->gameObject());  // one swapped out before let its pixels go
        }
  }
}

void ChartEventDriver::FireUpTo(float musicTime) {
  for (TimeMusicTrigger* trigger : engine::Engine::Get().world().FindObjectsOfType<TimeMusicTrigger>())
    trigger->CheckAndTrigger(musicTime);
  if (DataEventHandler* stage = DataEventHandler::ins.get()) stage->TriggerEvent(musicTime);
}

}  // namespace game
