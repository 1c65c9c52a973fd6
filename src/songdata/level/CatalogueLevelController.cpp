/*
 * Holds the level state over the song catalogues and picks the list and start song for a game
 * mode. Create makes or reuses the instance, and Setup fills it. The main catalogue is ordered
 * into fullListSong by PrepareListSong, and UpdateListSong then narrows that to listSong for the
 * current mode, or takes another catalogue's list. currentSongId is an index into listSong, so it
 * has a meaning only together with the list it was found in. A start therefore sets the mode first
 * and looks up the index afterwards.
 */
#include "songdata/level/CatalogueLevelController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/config/RemoteConfig.h"
#include "frame/storage/PlayerProfileStorage.h"
#include "frame/storage/StorageHub.h"
#include "frame/views/characters/Pickers.h"
#include "platform/files/DataFolders.h"
#include "songdata/catalogue/SongCatalogues.h"

namespace game {

LevelController& CatalogueLevelController::Create(SongData main, std::optional<SongData> event) {
  if (auto* live = dynamic_cast<CatalogueLevelController*>(ins.get())) {
    if (event) live->eventSongData = std::move(event);
    return *live;
  }
  // Reached when ins is empty or holds another kind of level state. ins is cleared before the old
  // object is destroyed, so the handle does not name an object on its way out.
  if (LevelController* standIn = ins.get()) {
    engine::Log().info("level state: the catalogue level state replaces the stand-in");
    ins = nullptr;
    engine::Destroy(&standIn->gameObject());
  }
  auto& level = engine::CreateObject("LevelController").AddComponent<CatalogueLevelController>();
  level.Setup(std::move(main), std::move(event));
  return level;
}

LevelController& CatalogueLevelController::CreateFromResources() {
  std::optional<SongData> event;
  // The file is looked for first, so an absent event catalogue is an ordinary case and no load is
  // tried.
  if (std::filesystem::exists(SongCatalogues::FileOf(SongCatalogues::kEvent, platform::InstalledAssetsFolder())))
    event = SongCatalogues::Load(SongCatalogues::kEvent);
  else
    engine::Log().info("song catalogue {}: none installed; no live event", SongCatalogues::kEvent);
  return Create(SongCatalogues::Load(SongCatalogues::kMain), std::move(event));
}

// All three catalogues must be in place before PrepareListSong, since it reads songData and its
// call to UpdateListSong may take the event or character-test list, depending on the mode.
void CatalogueLevelController::Setup(SongData main, std::optional<SongData> event) {
  ins = engine::Handle<LevelController>(this);
  engine::Engine::Get().world().DontDestroyOnLoad(gameObject());
  songData = std::move(main);
  SwapCharacterSelect::FillDefaultUnlockSongIds(songData.listSong);
  eventSongData = std::move(event);
  songDataCharacterTest = SongCatalogues::Load(SongCatalogues::kCharacterTest);
  // The source outlives this call, so it captures a handle and not a bare pointer; once the level
  // is gone it answers with an empty event id.
  const engine::Handle<LevelController> self(this);
  PlayerProfileStorage::SetEventIdSource([self] {
    const LevelController* level = self.get();
    return level ? level->eventId : std::string();
  });
  PrepareListSong();
  ApplyDefaultDifficulty();
  // Week order and default difficulty are read from GameConfig at the moment of the call, so both
  // steps run again to pick up values that a config load changed.
  onConfigLoad_ = RemoteConfig::onRemoteConfigLoad.Subscribe([this] {
    PrepareListSong();
    ApplyDefaultDifficulty();
  });
}

void CatalogueLevelController::OnDestroy() {
  PlayerProfileStorage::SetEventIdSource(nullptr);
  LevelController::OnDestroy();
}

void CatalogueLevelController::PreloadWeekMap() { LoadMapData(true, nullptr); }

// The lists share the Song objects with the catalogues and keep the order of fullListSong. Take A
// plain, B free-play-only with note-up, and C with note-up: StoryMode gives A and C,
// StoryModeNoteUp gives C, FreePlayNoteUp gives B and C.
void CatalogueLevelController::UpdateListSong() {
  const auto keep = [&](auto pred) {
    std::vector<SongPtr> out;
    for (const SongPtr& s : fullListSong)
      if (pred(*s)) out.push_back(s);
    return out;
  };
  switch (gameMode) {
    case GameMode::StoryMode: listSong = keep([](const Song& s) { return !s.isFreePlayOnly; }); break;
    case GameMode::StoryModeNoteUp:
      listSong = keep([](const Song& s) { return s.hasNoteUpMode && !s.isFreePlayOnly; });
      break;
    case GameMode::FreePlayNoteUp: listSong = keep([](const Song& s) { return s.hasNoteUpMode; }); break;
    case GameMode::EventMode:
      // The event list comes in its own catalogue's order, as PrepareListSong orders the main
      // catalogue alone. Without an event the list is empty.
      listSong = eventSongData ? eventSongData->listSong : std::vector<SongPtr>{};
      break;
    case GameMode::CharacterTest: listSong = songDataCharacterTest.listSong; break;
    // The second character test plays the song's own voice track: songs without one cannot take part.
    case GameMode::CharacterTestV2: listSong = keep([](const Song& s) { return s.hasVocal; }); break;
    default: listSong = fullListSong; break;
  }
  engine::Log().info("level state: mode {}, {} songs", ToString(gameMode), listSong.size());
}

void CatalogueLevelController::StartGame(GameMode mode, std::string_view songId, bool tryWeek) {
  PrepareStartGame(mode, songId, tryWeek);
  currentScore = 0;
  weekScore = 0;
  // With no song in week -1, the next AddScore sees a new week and starts its total afresh.
  scoreWeek = -1;
}

// Leaves the running scores alone; StartGame is the variant that clears them.
void CatalogueLevelController::PrepareStartGame(GameMode mode, std::string_view songId, bool tryWeek) {
  if (!keepSongIndex) currentSongId = 0;
  isTryWeek = tryWeek;
  numRevival = 0;
  // Must come before FindStartIndex, which reads gameMode to decide how the id is matched.
  SetGameMode(mode);
  currentSongId = FindStartIndex(songId);
  const SongPtr song = GetCurrentSong();
  // In FreePlay the week follows the chosen song. In other modes the week set beforehand stays,
  // and FindStartIndex has already relied on it.
  if (gameMode == GameMode::FreePlay && song) currentWeek = song->week;
  keepSongIndex = false;
  engine::Log().info("level state: mode {}, song {} (index {} of {}), week {}, scene {}", ToString(gameMode),
                     song ? song->id : "none", currentSongId, listSong.size(), currentWeek, GetSceneGameName());
}

// In the week modes an empty id stands for the first song of currentWeek, so currentWeek must be
// set before the call. In other modes an empty id is searched for as it is.
int CatalogueLevelController::FindStartIndex(std::string_view songId) {
  const bool weekStart =
      gameMode == GameMode::StoryMode || gameMode == GameMode::EventMode || gameMode == GameMode::StoryModeNoteUp;
  std::string id(songId);
  if (weekStart) {
    isSwapCharacter = false;
    if (id.empty()) {
      const auto week = GetWeekSong(currentWeek);
      if (week.empty()) {
        engine::Log().error("level state: week {} has no songs to start; the first song of the list", currentWeek);
        return 0;
      }
      id = week.front()->id;
    }
  }
  for (std::size_t i = 0; i < listSong.size(); ++i) {
    const Song& s = *listSong[i];
    // An event may list the same song in several weeks, so its week must match too. With a (week
    // 1), b (week 1), a (week 2) and currentWeek 2, id "a" gives index 2 in EventMode and index 0
    // in StoryMode.
    if (s.id == id && (gameMode != GameMode::EventMode || s.week == currentWeek)) return static_cast<int>(i);
  }
  engine::Log().error("Can not find level id {}", id);
  return 0;
}

// StoryModeNoteUp has its own unlock counter. This choice must stay the same as in
// SetCurrentWeekUnlock, or NextSong would read one counter and raise the other.
int CatalogueLevelController::GetCurrentWeekUnlock() const {
  IPlayerProfileStorage& profile = StorageHub::Instance().GetPlayerProfileStorage();
  return gameMode == GameMode::StoryModeNoteUp ? profile.GetNoteUpCurrentWeekUnlock() : profile.GetCurrentWeekUnlock();
}

void CatalogueLevelController::SetCurrentWeekUnlock(int week) {
  IPlayerProfileStorage& profile = StorageHub::Instance().GetPlayerProfileStorage();
  if (gameMode == GameMode::StoryModeNoteUp)
    profile.SetNoteUpCurrentWeekUnlock(week);
  else
    profile.SetCurrentWeekUnlock(week);
}

}  // namespace game
