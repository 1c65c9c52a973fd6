// The level state's song lists: the week order, and entering and leaving a live event.
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/views/LevelController.h"
#include "songdata/level/WeekOrder.h"

namespace game {

// Order, number, then filter: UpdateListSong copies song pointers out of fullListSong, so that
// list must be finished first.
void LevelController::PrepareListSong() {
  fullListSong = WeekOrder::Ordered(songData.listSong, GameConfig::weekOrder);
  WeekOrder::Renumber(fullListSong);
  engine::Log().info("level state: week order {}, {} songs", GameConfig::weekOrder, fullListSong.size());
  UpdateListSong();
}

void LevelController::EnterEventMode() {
  gameMode = GameMode::EventMode;
  UpdateListSong();
  // Set before the unlock is read below, because the profile asks for eventId to find the event's
  // own counter. Swapped, currentWeek would come from the previous id.
  eventId = eventSongData && eventSongData->eventData ? eventSongData->eventData->eventId : std::string();
  currentWeek = GetCurrentWeekUnlock();
}

void LevelController::QuitEventMode() {
  gameMode = GameMode::StoryMode;
  eventId.clear();
  UpdateListSong();
  currentWeek = 0;
}

bool LevelController::IsDefaultEventID() const { return eventId.empty() || eventId == "note-up"; }

}  // namespace game
