/*
 * Forwards playback calls to one voice of the AudioCore, which holds the playing state; the source
 * itself keeps only a weak pointer, the voice number and the system's sample rate. Methods go
 * through core(), and when that gives null, setters do nothing and getters return a default. Times
 * in seconds are converted to frames here: scheduled times at the system's rate, clip positions at
 * the clip's own.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioCore.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::AudioSource() {
  // Without a system the members keep their defaults, and voice_ at -1 marks the source invalid.
  if (AudioSystem::Exists()) *this = AudioSource(AudioSystem::Get());
}

AudioSource::AudioSource(AudioSystem& system) : core_(system.core()), rate_(system.sampleRate()) {
  // A negative voice number makes core() return null, so the source behaves as invalid.
  voice_ = system.core()->Acquire();
}

AudioSource::~AudioSource() {
  // A moved-from source has voice_ -1, so a voice is not released twice.
  if (auto c = core()) c->Release(voice_);
}

AudioSource::AudioSource(AudioSource&& other) noexcept
    : core_(std::move(other.core_)), voice_(other.voice_), rate_(other.rate_) {
  // Clearing `other` leaves one owner for the voice. idle_ is not moved, so handlers added to it
  // while invalid stay behind.
  other.core_.reset();
  other.voice_ = -1;
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
  // Without this check, self-assignment would release the voice and then go on using it.
  if (this != &other) {
    if (auto c = core()) c->Release(voice_);
    core_ = std::move(other.core_);
    voice_ = other.voice_;
    rate_ = other.rate_;
    other.core_.reset();
    other.voice_ = -1;
  }
  return *this;
}

std::shared_ptr<AudioCore> AudioSource::core() const {
  if (voice_ < 0) return nullptr;
  // The locked pointer keeps the core alive for the length of the call, even if the system lets go
  // of it meanwhile.
  return core_.lock();
}

bool AudioSource::valid() const { return core() != nullptr; }

void AudioSource::SetClip(AudioClipPtr clip) {
  if (auto c = core()) c->SetClip(voice_, std::move(clip));
}

AudioClipPtr AudioSource::clip() const {
  if (auto c = core()) return c->clip(voice_);
  return nullptr;
}

void AudioSource::Play() {
  if (auto c = core()) c->Play(voice_);
}

void AudioSource::PlayScheduled(double dspTime) {
  // At 48000 Hz, 1.5 s becomes frame 72000. Negative times are raised to 0, the start of the
  // clock.
  if (auto c = core()) c->Play(voice_, std::max<int64_t>(0, std::llround(dspTime * rate_)));
}

void AudioSource::SetScheduledEndTime(double dspTime) {
  // Negative times become -1, which cancels the end, instead of being raised to 0 as in
  // PlayScheduled.
  if (auto c = core()) c->ScheduleEnd(voice_, dspTime < 0 ? -1 : std::llround(dspTime * rate_));
}

void AudioSource::Pause() {
  if (auto c = core()) c->Pause(voice_);
}

void AudioSource::UnPause() {
  if (auto c = core()) c->UnPause(voice_);
}

void AudioSource::Stop() {
  if (auto c = core()) c->Stop(voice_);
}

bool AudioSource::isPlaying() const {
  auto c = core();
  return c && c->IsPlaying(voice_);
}

bool AudioSource::isPaused() const {
  auto c = core();
  return c && c->IsPaused(voice_);
}

namespace {

// Positions are in frames of the clip, which may have a rate of its own.
double ClipRate(const AudioClipPtr& clip, int fallback) {
  // With no clip, or a clip without a usable rate, the system's rate stands in, so time() does not
  // divide by a clip rate of 0.
  return clip && clip->frequency() > 0 ? clip->frequency() : fallback;
}

}  // namespace

double AudioSource::time() const {
  auto c = core();
  // Frame 44100 of a 44100 Hz clip reads as 1.0 s even when the system runs at 48000 Hz.
  return c ? c->PositionFrames(voice_) / ClipRate(c->clip(voice_), rate_) : 0.0;
}

void AudioSource::SetTime(double seconds) {
  if (auto c = core())
    c->Seek(voice_, std::isfinite(seconds) ? std::llround(seconds * ClipRate(c->clip(voice_), rate_)) : 0);
}

int64_t AudioSource::timeSamples() const {
  auto c = core();
  return c ? static_cast<int64_t>(std::floor(c->PositionFrames(voice_))) : 0;
}

void AudioSource::SetTimeSamples(int64_t frame) {
  if (auto c = core()) c->Seek(voice_, frame);
}

float AudioSource::volume() const {
  auto c = core();
  return c ? c->volume(voice_) : 0.0f;
}

void AudioSource::SetVolume(float v) {
  if (auto c = core()) c->SetVolume(voice_, v);
}

float AudioSource::pitch() const {
  auto c = core();
  // An invalid source reports normal speed, not 0.
  return c ? c->pitch(voice_) : 1.0f;
}

void AudioSource::SetPitch(float p) {
  if (auto c = core()) c->SetPitch(voice_, p);
}

bool AudioSource::loop() const {
  auto c = core();
  return c && c->loop(voice_);
}

void AudioSource::SetLoop(bool on) {
  if (auto c = core()) c->SetLoop(voice_, on);
}

bool AudioSource::mute() const {
  auto c = core();
  return c && c->mute(voice_);
}

void AudioSource::SetMute(bool on) {
  if (auto c = core()) c->SetMute(voice_, on);
}

MixerGroup AudioSource::output() const {
  auto c = core();
  return c ? c->group(voice_) : MixerGroup{};
}

void AudioSource::SetOutput(MixerGroup group) {
  if (auto c = core()) c->SetGroup(voice_, group);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (auto c = core()) c->PlayOneShot(voice_, std::move(clip), volumeScale);
}

Event<>& AudioSource::onCompleted() {
  // The reference does not keep the core alive, as `c` is released on return. Handlers added to
  // idle_ are not carried over to a voice the source gets later.
  if (auto c = core()) return c->completed(voice_);
  return idle_;
}

}  // namespace engine
