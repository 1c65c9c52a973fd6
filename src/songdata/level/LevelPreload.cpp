// The level state's map preload: a routine on the level state that loads the map of the
// current week's first song ahead of the song, and the week screen's menu music from it (the
// instrumental decodes on a worker and starts once it is in, if the week screen is still open).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "frame/audio/AudioManager2.h"
#include "frame/views/LevelController.h"
#include "frame/views/Story.h"
#include "songdata/level/MapPreload.h"

namespace game {

namespace {

bool WeekScreenActive() {
  const WeekSelectView* screen = WeekSelectView::ins.get();
  return screen && screen->isActiveAndEnabled();
}

bool WantsMapMusic(bool playMusic, const std::string& musicInst) {
  return playMusic && !musicInst.empty() && WeekScreenActive();
}

/// The instrumental as menu music: decoded on a worker, played if the week screen is still
/// open when it is in.
engine::Routine PlayMapMusic(std::string musicInst) {
  engine::ClipLoadPtr load = AudioManager2::Instance()->LoadClipAtAsync(musicInst);
  if (!load->isDone()) co_await load;
  if (!WeekScreenActive()) co_return;
  if (engine::AudioClipPtr clip = load->clip()) AudioManager2::Instance()->PlayBGMusic(clip, true);
  else engine::Log().warn("Not found BGMusic: {}", musicInst);
}

// The preload itself. `level` is the host: the routine ends with it, so it never outlives it.
engine::Routine PreloadMapRoutine(LevelController* level, SongPtr song, bool playMusic, std::function<void(bool)> callback) {
  co_await engine::Seconds(MapPreload::kDelaySeconds);
  if (!song->isIncludeInBuild) {
    engine::Log().info("map preload: {} is not in the build", song->id);
    if (callback) callback(false);
    co_return;
  }
  co_await engine::NextFrame{};  // the load runs in the background: at least a frame
  std::optional<PreloadedMap> map = MapPreload::Load("maps/" + song->id);
  if (!map || !map->builder) {
    engine::Log().warn("map preload: nothing loaded for maps/{}", song->id);
    if (callback) callback(false);
    co_return;
  }
  level->mapPreload = std::move(map->builder);
  level->mapPreloadId = song->id;
  level->mapPreloadMusicInst = map->musicInst;
  const bool music = WantsMapMusic(playMusic, level->mapPreloadMusicInst);
  engine::Log().info("map preload: maps/{} ready{}", song->id, music ? "; its instrumental plays as menu music" : "");
  if (callback) callback(true);
  if (music) co_await PlayMapMusic(level->mapPreloadMusicInst);
}

}  // namespace

std::optional<PreloadedMap> MapPreload::Load(const std::string& resource) {
  if (installed()) return installed()(resource);
  if (!engine::Engine::Exists()) return std::nullopt;
  const auto* builder = engine::Engine::Get().templates().Find(resource);
  if (!builder) return std::nullopt;
  return PreloadedMap{*builder, {}};
}

void LevelController::LoadMapData(bool playMusic, std::function<void(bool)> callback) {
  const auto week = GetWeekSong(currentWeek);
  if (week.empty()) {
    if (callback) callback(true);
    return;
  }
  const SongPtr song = week.front();
  StopRoutine(preloadRoutine);
  if (mapPreloadId == song->id && mapPreload) {
    if (WantsMapMusic(playMusic, mapPreloadMusicInst)) preloadRoutine = StartRoutine(PlayMapMusic(mapPreloadMusicInst));
    if (callback) callback(true);
    return;
  }
  mapPreload = nullptr;
  mapPreloadId.clear();
  mapPreloadMusicInst.clear();
  preloadRoutine = StartRoutine(PreloadMapRoutine(this, song, playMusic, std::move(callback)));
}

}  // namespace game
