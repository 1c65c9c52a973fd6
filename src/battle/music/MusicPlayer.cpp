/*
 * Gathers the clips of one song onto two child audio sources and then drives both as one. A load
 * first stops the routines of the load before it and resets the flags, then either puts clips on
 * the sources directly or starts routines that do so later. Each arriving part goes through
 * OnLoadPartComplete, which reports completion once the sources hold what the song needs. Seeking,
 * playing and pausing reach the voice source only while UsesVoice holds. Awake has to run first,
 * since without its sources these calls quietly do nothing.
 */
#include "battle/music/MusicPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLoad.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void PlayInPlace(engine::AudioSource& source) {
  const engine::AudioClipPtr clip = source.clip();
  if (!clip) return;
  if (source.isPaused()) {
    source.UnPause();
  } else if (!source.isPlaying() && source.timeSamples() < clip->samples()) {
    source.Play();  // a stopped source starts where it was put
  }
  // Playing, or resting at the end of its clip: the position stays.
}

void MusicPlayer::Awake() {
  auto& inst = engine::CreateObject("instSource", &gameObject());
  instSource = &inst.AddComponent<engine::AudioSourceComponent>();
  auto& voice = engine::CreateObject("voiceSource", &gameObject());
  voiceSource = &voice.AddComponent<engine::AudioSourceComponent>();
}

// Null before Awake or once the child's component is gone, which is why callers test the result.
engine::AudioSource* MusicPlayer::Source(Track track) const {
  auto* c = (track == Track::Inst ? instSource : voiceSource).get();
  return c ? &c->source : nullptr;
}

engine::AudioSource* MusicPlayer::GetAudioSource() const { return Source(Track::Inst); }

// Read afresh on each call, so clearing hasVocal or setting voiceFailed_ takes the voices out of
// seeking, playing, pausing and the loaded test at once.
bool MusicPlayer::UsesVoice() const { return song && song->hasVocal && !voiceFailed_; }

void MusicPlayer::ChangeTime(double seconds) {
  // A NaN would pass through std::clamp unchanged, so a time that is not finite becomes 0. Without
  // an instrumental clip the length is 0 and so is the target.
  const double t = std::isfinite(seconds) ? std::clamp(seconds, 0.0, GetLength()) : 0.0;
  if (auto* inst = Source(Track::Inst)) inst->SetTime(t);
  if (auto* voice = Source(Track::Voice); voice && UsesVoice()) voice->SetTime(t);
}

void MusicPlayer::SetVolume(bool isVoice, float volume) {
  if (auto* s = Source(isVoice ? Track::Voice : Track::Inst)) s->SetVolume(volume);
}

bool MusicPlayer::IsAudioLoaded() const {
  if (!song) return false;
  auto* inst = Source(Track::Inst);
  const bool instReady = inst && inst->clip();
  if (!UsesVoice()) return instReady;
  auto* voice = Source(Track::Voice);
  return instReady && voice && voice->clip() && !isLoaded;
}

double MusicPlayer::GetTime() const {
  auto* inst = Source(Track::Inst);
  return inst ? inst->time() : 0.0;
}

double MusicPlayer::GetLength() const {
  auto* inst = Source(Track::Inst);
  const auto clip = inst ? inst->clip() : nullptr;
  return clip ? clip->length() : 0.0;
}

// Completion or the error is raised inside this call, so listeners have to be subscribed before
// it.
void MusicPlayer::LoadSongAudio(SongPtr songToPlay, engine::AudioClipPtr clip) {
  StopLoads();
  song = std::move(songToPlay);
  voiceFailed_ = false;
  isLoadedFromFile = false;
  loadError.clear();
  if (song) song->hasVocal = false;
  if (!clip || clip->samples() == 0) {
    loadError = "the chosen clip has no samples";
    engine::Log().error("music: the chosen clip has no samples; nothing to play");
    onLoadMusicError.Invoke();
    return;
  }
  // The voice source may still be sounding from an earlier song, and with hasVocal now false Pause
  // would no longer reach it.
  if (auto* voice = Source(Track::Voice)) voice->Stop();
  if (auto* inst = Source(Track::Inst)) inst->SetClip(std::move(clip));
  isLoaded = true;
  onLoadMusicCompleted.Invoke();
}

void MusicPlayer::LoadSongAudio(SongPtr songToPlay, const MapClips* map) {
  // A routine left over from the previous load could otherwise put its clip on a source and
  // complete the new song with it.
  StopLoads();
  song = std::move(songToPlay);
  isLoaded = false;
  isLoadedFromFile = false;
  voiceFailed_ = false;
  loadError.clear();
  if (!song) {
    loadError = "no song to load";
    engine::Log().error("music: no song to load");
    onLoadMusicError.Invoke();
    return;
  }
  auto* inst = Source(Track::Inst);
  auto* voice = Source(Track::Voice);
  if (map && map->musicInst) {
    if (inst) inst->SetClip(map->musicInst);
    if (song->hasVocal && map->musicVoice) {
      if (voice) voice->SetClip(map->musicVoice);
    } else {
      if (song->hasVocal) {
        // Set before completion is tested: with the flag up, UsesVoice is false and the missing
        // voice clip no longer holds the load back.
        voiceFailed_ = true;
        engine::Log().warn("music: map of \"{}\" has no voice clip; playing the instrumental alone", song->id);
      }
      if (voice) voice->Stop();
    }
    // The clips are in place already, but completion waits for the routine, so the load still
    // counts as pending when this call returns.
    mapLoad_ = StartRoutine(CompleteAfterPhysicsStep());
    return;
  }
  // Clips still on the sources belong to an earlier load and must not count for this one.
  if (inst) inst->SetClip(nullptr);
  if (voice) voice->SetClip(nullptr);
  if (map && !map->musicInstName.empty()) {
    instLoad_ = StartRoutine(LoadClipByName(Track::Inst, map->musicInstName));
    if (song->hasVocal && !map->musicVoiceName.empty()) {
      voiceLoad_ = StartRoutine(LoadClipByName(Track::Voice, map->musicVoiceName));
    } else if (song->hasVocal) {
      voiceFailed_ = true;
      engine::Log().warn("music: map of \"{}\" has no voice clip; playing the instrumental alone", song->id);
    }
    return;
  }
  // The flag and both names are read before either routine starts, so both loads work from the
  // same state of the song record.
  const bool withVoice = song->hasVocal;
  const std::string instFile = song->GetInstFileName();
  const std::string voiceFile = song->GetVoicesFileName();
  instLoad_ = StartRoutine(LoadClipFromFile(Track::Inst, instFile));
  if (withVoice) voiceLoad_ = StartRoutine(LoadClipFromFile(Track::Voice, voiceFile));
}

void MusicPlayer::Pause() {
  if (auto* inst = Source(Track::Inst)) inst->Pause();
  if (auto* voice = Source(Track::Voice); voice && UsesVoice()) voice->Pause();
}

void MusicPlayer::Play() {
  if (auto* inst = Source(Track::Inst)) PlayInPlace(*inst);
  if (auto* voice = Source(Track::Voice); voice && UsesVoice()) PlayInPlace(*voice);
}

// Runs once per arriving part. For a vocal song whose instrumental lands first, the voice clip is
// still null and nothing happens; the voices' arrival then completes the load. isLoaded goes up
// before the event, so a call made from a listener cannot raise it a second time.
void MusicPlayer::OnLoadPartComplete() {
  if (isLoaded || !IsAudioLoaded()) return;
  engine::Debug().info("music: load of \"{}\" complete", song ? song->id : std::string());
  isLoaded = true;
  onLoadMusicCompleted.Invoke();
}

// Both sources get the same rate even when the voices are not in use; different rates would let
// the two tracks drift apart.
void MusicPlayer::ChangePlaybackSpeed(float speed) {
  if (auto* inst = Source(Track::Inst)) inst->SetPitch(speed);
  if (auto* voice = Source(Track::Voice)) voice->SetPitch(speed);
}

void MusicPlayer::Dispose() {
  // Stopped first, so that no running load can put a clip back on a source after the clean-up.
  StopLoads();
  if (!Source(Track::Inst) || !isLoadedFromFile) return;
  for (Track t : {Track::Inst, Track::Voice}) {
    auto* s = Source(t);
    if (!s || !s->clip()) continue;
    s->Stop();
    s->SetClip(nullptr);  // the last holder lets go: the samples are freed
  }
  isLoadedFromFile = false;
}

void MusicPlayer::StopLoads() {
  StopRoutine(instLoad_);
  StopRoutine(voiceLoad_);
  StopRoutine(mapLoad_);
}

}  // namespace game
