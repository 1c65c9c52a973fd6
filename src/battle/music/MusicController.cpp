/*
 * Ties one song's chart, audio player and beat counters to the battle that owns them. Init must
 * run before LoadMusic, because it stores the owner and picks the player that LoadMusic subscribes
 * to. The load result comes back as an event: success sets the start and note flags, applies the
 * song's start offset and starts the battle, while failure is passed to the owner. Update turns
 * clock readings into beat ticks, and CheckEndSong compares the music clock with the end limit.
 */
#include "battle/music/MusicController.h"

#include <cmath>

#include "frame/views/BeatLength.h"
#include "battle/music/MusicOwner.h"
#include "battle/music/video/MusicVideoPlayer.h"
#include "battle/music/video/YoutubeVideoPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

// The bonus-note budget of a chart: numNote × 150 / 400.
constexpr int kBonusNotesPer = 150;
constexpr int kBonusNotesOutOf = 400;

// A normal chart has no suffix; another difficulty adds a dash and its name, and LoadLevelData
// appends the result to the audio base name to choose the chart.
std::string DifficultySuffix(DifficultMode d) {
  return d == DifficultMode::normal ? std::string() : "-" + std::string(ToString(d));
}

}  // namespace

// The cast gives null when the owner is gone or does not carry MusicOwner, so callers test the
// result before use.
MusicOwner* MusicController::owner() const { return dynamic_cast<MusicOwner*>(gameController.get()); }

std::vector<BoxBaseData>* MusicController::boxes() const {
  LevelData* data = levelData.get();
  return data ? &data->boxes : nullptr;
}

// Set-up ------------------------------------------------------------------------------------

void MusicController::Init(const Song& song, engine::Component* ownerComponent) {
  // The owner is stored first because the chart load and the choice of player both ask it for the
  // map. resetData has to follow the chart load, since it clears the flags of the notes just
  // loaded.
  gameController = ownerComponent;
  currentSong = song;
  LoadLevelData(song);
  resetData();
  limitRound = 10;
  bpm = levelData ? levelData->bpm : 0;
  timePerBeat = static_cast<float>(BeatLength(bpm));
  UseMapVideoPlayer();
}

void MusicController::UseMapVideoPlayer() {
  const MusicOwner* o = owner();
  const MapData* map = o ? o->GetMapData() : nullptr;
  engine::GameObject* video = map ? map->videoPlayer.get() : nullptr;
  // A player that is already set is kept, so a second Init does not add another player component.
  if (musicPlayer) return;
  if (!video) {
    MusicPlayer* own = gameObject().GetComponent<MusicPlayer>();
    musicPlayer = own ? own : &gameObject().AddComponent<MusicPlayer>();
    return;
  }
  // The map plays its song with its video: through the video's own player when it carries
  // one, else with a player here that runs the map's clip beside the song.
  MusicPlayer* player = video->GetComponent<YoutubeVideoPlayer>();
  if (!player) {
    auto& withClip = gameObject().AddComponent<MusicVideoPlayer>();
    withClip.videoPlayer = video->GetComponent<engine::VideoPlayerComponent>();
    player = &withClip;
  }
  musicPlayer = player;
}

void MusicController::LoadLevelData(const Song& song) {
  LevelData* data = gameObject().GetComponent<LevelData>();
  if (!data) data = &gameObject().AddComponent<LevelData>();
  levelData = data;
  const LevelController* level = LevelController::ins.get();
  const DifficultMode difficulty = level ? level->gameDifficultMode : DifficultMode::normal;
  const MusicOwner* o = owner();
  data->Init(song.id, song.GetAudioBaseName() + DifficultySuffix(difficulty), o ? o->GetMapData() : nullptr);
  // Multiplying before dividing matters with whole numbers: 100 notes give 15000 / 400 = 37, while
  // 150 / 400 on its own would be 0.
  maxNoteBonus = data->numNote * kBonusNotesPer / kBonusNotesOutOf;
}

void MusicController::resetData() {
  currentNoteIndex = 0;
  currentNoteBonus = 0;
  if (auto* notes = boxes())
    for (auto& n : *notes) n.ResetPlayState();
}

// Audio ---------------------------------------------------------------------------------------

void MusicController::LoadMusic(SongPtr song) {
  MusicPlayer* player = musicPlayer.get();
  if (!player) {
    engine::Log().error("music controller: no music player; the song cannot load");
    return;
  }
  // Both subscriptions come before the load calls, so a clip that is ready at once still reaches
  // the handlers.
  loadedConnection_ = player->onLoadMusicCompleted.Subscribe([this] { OnSongAudioLoaded(); });
  errorConnection_ = player->onLoadMusicError.Subscribe([this] { OnSongAudioLoadError(); });
  if (engine::AudioClipPtr custom = CustomAudioClip()) {
    player->LoadSongAudio(std::move(song), std::move(custom));
    return;
  }
  const MusicOwner* o = owner();
  // The clips are a local passed by address, so the player has to take what it needs before
  // LoadSongAudio returns.
  const MapClips clips = o ? o->GetMapClips() : MapClips{};
  player->LoadSongAudio(std::move(song), &clips);
}

void MusicController::OnSongAudioLoaded() {
  // The flags and the length are set before the owner is called, so SkipTime and startGame already
  // find a loaded song.
  canStartGame = true;
  canGenerateNextNote = true;
  MusicPlayer* player = musicPlayer.get();
  totalTimePlay = player ? static_cast<float>(player->GetLength()) : 0.f;
  MusicOwner* o = owner();
  if (currentSong.startTime > 0 && o) o->SkipTime(currentSong.startTime);
  engine::Log().info("SongAudioLoadFinished");
  engine::Log().info("totalTime :: {} -- startTime :: {}", totalTimePlay, currentSong.startTime);
  if (o) o->startGame(1);
  musicBeatIndex = 0;
  levelBeatIndex = 0;
}

void MusicController::OnSongAudioLoadError() {
  engine::Log().error("SongAudioLoadError");
  const MusicPlayer* player = musicPlayer.get();
  if (MusicOwner* o = owner()) o->OnSongAudioLoadFailed(player ? player->loadError : std::string());
}

void MusicController::Dispose() {
  loadedConnection_.disconnect();
  errorConnection_.disconnect();
  if (MusicPlayer* player = musicPlayer.get()) player->Dispose();
}

// The handlers capture this object, so they must be disconnected before it goes. Unloading the
// player's clips is left to Dispose.
void MusicController::OnDestroy() {
  loadedConnection_.disconnect();
  errorConnection_.disconnect();
}

engine::AudioClipPtr MusicController::CustomAudioClip() const {
  const LevelController* level = LevelController::ins.get();
  return level ? level->customAudioClip : nullptr;
}

double MusicController::GetCurrentTimePlay() const {
  const MusicPlayer* player = musicPlayer.get();
  return player ? player->GetTime() : 0.0;
}

void MusicController::PlayMusic() {
  if (MusicPlayer* player = musicPlayer.get()) player->Play();
}

void MusicController::PauseMusic() {
  if (MusicPlayer* player = musicPlayer.get()) player->Pause();
}

void MusicController::SetTimePlayMusic(double time) {
  if (MusicPlayer* player = musicPlayer.get()) player->ChangeTime(time);
}

// Beat ticks ----------------------------------------------------------------------------------

void MusicController::ChangeBPM(int newBpm) {
  // Only the music clock's count restarts; levelBeatIndex keeps its place.
  bpm = newBpm;
  timePerBeat = static_cast<float>(BeatLength(bpm));
  musicBeatIndex = 0;
}

void MusicController::Update() {
  const MusicPlayer* player = musicPlayer.get();
  // Without a player there are no ticks at all, not even on the scene clock.
  if (!player) return;
  const double t = player->GetTime();
  const double length = player->GetLength();
  const double shift = static_cast<double>(GameConfig::musicDelay) + GameConfig::touchTimingOffset;
  // The beat index counts whole beats of the shifted clock, so a shift longer than a beat
  // never skips beats.
  if (t >= 0.1 && t < length - GameConfig::musicDelay) {
    // While the music is in this range but canStartGame is off, no tick is sent, because the scene
    // clock branch is not tried.
    if (canStartGame && BeatDue(t - shift, bpm, musicBeatIndex)) TickAll(bpm);
  } else if (BeatDue(engine::GameTime().timeSinceLevelLoad - shift, bpm, levelBeatIndex)) {
    TickAll(bpm);
  }
}

// End and progress ----------------------------------------------------------------------------

bool MusicController::CheckEndSong() {
  const MusicPlayer* player = musicPlayer.get();
  const double length = player ? player->GetLength() : 0.0;
  // Without this test an unloaded song would have a limit below 0, and time 0 would count as its
  // end.
  if (length <= 0) return false;
  const double end = currentSong.endTime > 0 && currentSong.endTime <= length ? currentSong.endTime : length;
  // The margin ends the song slightly early, as the clock may not be read exactly at the end. A
  // 180 s end with 0.02 s frames gives 180 - 0.04 - 0.1 = 179.86, so feeding stops after 178.86.
  const double limit = end - 2.0 * engine::GameTime().deltaTime - 0.1;
  const double t = GetCurrentTimePlay();
  // This only switches feeding off; seeking back does not bring it back here.
  if (canGenerateNextNote && t > limit - 1.0) canGenerateNextNote = false;
  if (t >= limit) {
    PauseMusic();
    return true;
  }
  return false;
}

int MusicController::GetGameStarByNotePass(int) const {
  // Written as a negated test so that a NaN length is turned away along with 0, before the
  // division.
  if (!(totalTimePlay > 0)) return 0;
  // One second is added to the clock before the percentage is taken. In a 200 s song, 196 s gives
  // 98.5 and two stars, while 197.5 s gives 99.25 and three.
  const double p = (GetCurrentTimePlay() + 1.0) / totalTimePlay * 100.0;
  if (p > kStarThreeAbove) return 3;
  if (p > kStarTwoAbove) return 2;
  if (p > kStarOneAbove) return 1;
  return 0;
}

}  // namespace game
