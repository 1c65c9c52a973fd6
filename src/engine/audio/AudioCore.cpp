/*
 * Turns calls on voices into numbered commands for the mixer and answers questions about them
 * before the mixer has caught up. Each voice has a mirror holding its settings, a predicted state
 * and the numbers of its latest commands; a snapshot that has reached the relevant number is
 * believed, and until then the mirror answers. Positions come from one smoothed heard clock shared
 * by all voices. Commands reach the mixer at a Flush, which Tick, RenderHere and PumpSilent do
 * first; Tick then frees replaced clips, reclaims one-shots and raises completions.
 */
#include "engine/audio/AudioCore.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Clip position at device frame `heard`, held at the segment's ends. With frames 1000 to 1512 and
// positions 0 to 512, frame 1256 gives 256. An empty segment returns at one of the two checks, so
// `span` is never zero in the division.
double Interpolate(const VoiceSegment& s, double heard) {
  if (heard >= static_cast<double>(s.deviceEnd)) return s.posEnd;
  if (heard <= static_cast<double>(s.deviceStart)) return s.posStart;
  const double span = static_cast<double>(s.deviceEnd - s.deviceStart);
  return s.posStart + (s.posEnd - s.posStart) * (heard - static_cast<double>(s.deviceStart)) / span;
}

// The heard frame may still lie in the buffer before the last one (a device queues more than
// one); that buffer counts only when no seek or restart came between.
double Interpolate(const VoiceSnapshot& s, double heard) {
  if (s.beforeValid && heard < static_cast<double>(s.last.deviceStart)) return Interpolate(s.before, heard);
  return Interpolate(s.last, heard);
}

}  // namespace

AudioCore::AudioCore(int rate, int voices, int latencyFrames, std::function<double()> clock)
    : rate_(rate),
      latency_(std::max(latencyFrames, 0)),
      clock_(std::move(clock)),
      mixer_(std::make_unique<Mixer>(rate, voices)),
      groups_(*mixer_),
      mirrors_(static_cast<std::size_t>(voices)) {
  // Filled downwards because Acquire takes from the back: voice 0 is handed out first.
  for (int v = voices - 1; v >= 0; --v) free_.push_back(v);
}

AudioCore::~AudioCore() { device_.reset(); }

void AudioCore::AttachDevice(std::unique_ptr<SdlOutput> device) {
  device_ = std::move(device);
  if (!device_) return;
  PumpSilent();  // the mix catches up with the clock before the device takes it over
  silent_.on = false;
  buffer_ = std::max(device_->bufferFrames(), 1);
  latency_ = 2 * buffer_;
  device_->Start(*mixer_, clock_);
}

void AudioCore::DetachDevice() {
  if (!device_) return;
  // Read before the device closes, since silent running carries on from this frame.
  const double heard = heardFrame();
  device_.reset();  // the callback has returned once this is done: the mixer is ours
  silent_ = {true, clock_ ? clock_() : 0.0, heard};
}

void AudioCore::PumpSilent() {
  if (!silent_.on) return;
  Flush();
  const double now = clock_ ? clock_() : silent_.time;
  const double heard = silent_.frame + std::max(0.0, now - silent_.time) * rate_;
  // At 48000 Hz with a latency of 1024, 10 ms after a loss at frame 10000 the heard frame is
  // 10480, so whole buffers are mixed until at least frame 11504. Without a clock the heard frame
  // stands still, and mixing stops once the latency is filled.
  const auto target = static_cast<int64_t>(std::ceil(heard)) + latency_;
  if (scratch_.size() < static_cast<std::size_t>(buffer_) * 2) scratch_.resize(static_cast<std::size_t>(buffer_) * 2);
  while (mixedFrames() < target) mixer_->Render(scratch_.data(), buffer_, now);
}

std::size_t AudioCore::Index(int voice) const {
  assert(voice >= 0 && voice < static_cast<int>(mirrors_.size()) && "no such voice");
  return static_cast<std::size_t>(voice);
}

// Voices --------------------------------------------------------------------------------

int AudioCore::Acquire(bool oneShot, int owner) {
  if (free_.empty()) {
    if (!voicesReported_) Log().warn("audio: all {} voices are in use; a sound is dropped", mirrors_.size());
    voicesReported_ = true;
    return -1;
  }
  const int v = free_.back();
  free_.pop_back();
  Mirror& m = mirrors_[Index(v)];
  // Numbering carries over to the new owner, so a snapshot from before the previous owner's last
  // command still counts as out of date.
  const uint64_t base = m.lastSeq;
  m = Mirror{};
  m.used = true;
  m.oneShot = oneShot;
  m.owner = owner;
  m.lastSeq = m.stateSeq = m.posSeq = base;
  // Reset whatever the voice's last owner left behind.
  Send(v, {.op = MixerOp::SetVolume, .value = 1.0});
  Send(v, {.op = MixerOp::SetPitch, .value = 1.0});
  Send(v, {.op = MixerOp::SetLoop, .flag = false});
  Send(v, {.op = MixerOp::SetMute, .flag = false});
  Send(v, {.op = MixerOp::SetGroup, .group = 0});
  return v;
}

void AudioCore::Release(int voice) {
  Mirror& m = mirrors_[Index(voice)];
  if (!m.used) return;
  // Iterates over a copy: each one-shot's Release erases it from this very list.
  for (int shot : std::vector<int>(m.oneShots)) Release(shot);
  if (m.owner >= 0 && m.oneShot) std::erase(mirrors_[Index(m.owner)].oneShots, voice);
  Send(voice, {.op = MixerOp::Stop});
  SetClip(voice, nullptr);
  const uint64_t last = m.lastSeq;
  m = Mirror{};
  m.lastSeq = m.stateSeq = m.posSeq = last;
  free_.push_back(voice);
}

// The command carries a bare pointer, so the mirror's reference is what keeps the clip alive. The
// old clip moves to garbage_ under this command's number and stays there until the mixer has
// applied it.
void AudioCore::SetClip(int voice, AudioClipPtr clip) {
  Mirror& m = mirrors_[Index(voice)];
  const uint64_t seq = Send(voice, {.op = MixerOp::SetClip, .clip = clip.get()});
  if (m.clip) garbage_.emplace_back(seq, std::move(m.clip));
  m.clip = std::move(clip);
  m.stateSeq = m.posSeq = seq;
  m.predicted = VoiceState::Stopped;
  m.pendingPos = 0;
  m.seenEnds = 0;  // the mixer counts ends afresh for the new clip
}

const AudioClipPtr& AudioCore::clip(int voice) const { return mirrors_[Index(voice)].clip; }

void AudioCore::Play(int voice, int64_t startFrame) {
  Mirror& m = mirrors_[Index(voice)];
  if (!m.clip) return;
  if (m.clip->streamed()) m.clip->stream()->Nudge();
  const VoiceState now = CurrentState(voice);
  const uint64_t seq = Send(voice, {.op = MixerOp::Play, .frame = startFrame});
  // Playing a voice that is playing or has ended restarts it from 0. A paused or stopped voice
  // keeps its position, so posSeq stays and an earlier Seek still counts.
  if (now == VoiceState::Playing || now == VoiceState::Ended) {
    m.posSeq = seq;
    m.pendingPos = 0;
  }
  m.stateSeq = seq;
  m.predicted = VoiceState::Playing;
}

void AudioCore::Pause(int voice) {
  Mirror& m = mirrors_[Index(voice)];
  const VoiceState now = CurrentState(voice);
  m.stateSeq = Send(voice, {.op = MixerOp::Pause});
  m.predicted = now == VoiceState::Playing ? VoiceState::Paused : now;
  for (int shot : m.oneShots) Send(shot, {.op = MixerOp::Pause});
}

void AudioCore::UnPause(int voice) {
  Mirror& m = mirrors_[Index(voice)];
  const VoiceState now = CurrentState(voice);
  m.stateSeq = Send(voice, {.op = MixerOp::UnPause});
  m.predicted = now == VoiceState::Paused ? VoiceState::Playing : now;
  for (int shot : m.oneShots) Send(shot, {.op = MixerOp::UnPause});
}

void AudioCore::Stop(int voice) {
  Mirror& m = mirrors_[Index(voice)];
  // One-shots are released outright rather than stopped, so their voices are free again at once.
  for (int shot : std::vector<int>(m.oneShots)) Release(shot);
  m.stateSeq = m.posSeq = Send(voice, {.op = MixerOp::Stop});
  m.predicted = VoiceState::Stopped;
  m.pendingPos = 0;
}

void AudioCore::Seek(int voice, int64_t clipFrame) {
  Mirror& m = mirrors_[Index(voice)];
  const int64_t frames = m.clip ? m.clip->samples() : 0;
  clipFrame = std::clamp<int64_t>(clipFrame, 0, frames);
  if (m.clip && m.clip->streamed()) m.clip->stream()->Nudge();
  const VoiceState now = CurrentState(voice);
  m.stateSeq = m.posSeq = Send(voice, {.op = MixerOp::Seek, .frame = clipFrame});
  m.pendingPos = static_cast<double>(clipFrame);
  // Seeking does not revive an ended voice: it reads as stopped at the new position until Play.
  // Other states carry on.
  m.predicted = now == VoiceState::Ended ? VoiceState::Stopped : now;
}

void AudioCore::SetVolume(int voice, float v) {
  Mirror& m = mirrors_[Index(voice)];
  // The mirror keeps the clamped value, which is what volume() reports; NaN and infinity become
  // silence.
  m.volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
  Send(voice, {.op = MixerOp::SetVolume, .value = m.volume});
}

void AudioCore::SetPitch(int voice, float p) {
  Mirror& m = mirrors_[Index(voice)];
  // A pitch that is not finite falls back to normal speed, not to 0, which would hold the voice
  // still.
  m.pitch = std::isfinite(p) ? std::clamp(p, 0.0f, 8.0f) : 1.0f;
  Send(voice, {.op = MixerOp::SetPitch, .value = m.pitch});
}

void AudioCore::SetLoop(int voice, bool on) {
  mirrors_[Index(voice)].loop = on;
  Send(voice, {.op = MixerOp::SetLoop, .flag = on});
}

void AudioCore::SetMute(int voice, bool on) {
  mirrors_[Index(voice)].mute = on;
  Send(voice, {.op = MixerOp::SetMute, .flag = on});
}

void AudioCore::SetGroup(int voice, MixerGroup g) {
  mirrors_[Index(voice)].group = std::clamp(g.index, 0, Mixer::kMaxGroups - 1);
  Send(voice, {.op = MixerOp::SetGroup, .group = mirrors_[Index(voice)].group});
}

void AudioCore::ScheduleEnd(int voice, int64_t deviceFrame) {
  mirrors_[Index(voice)].stateSeq = Send(voice, {.op = MixerOp::ScheduleEnd, .frame = deviceFrame});
}

void AudioCore::PlayOneShot(int owner, AudioClipPtr clip, float volumeScale) {
  if (!clip) return;
  const int v = Acquire(true, owner);
  if (v < 0) return;
  Mirror& o = mirrors_[Index(owner)];
  const float scale = std::isfinite(volumeScale) ? std::clamp(volumeScale, 0.0f, 4.0f) : 1.0f;
  SetClip(v, std::move(clip));
  SetGroup(v, {o.group});
  // Sent directly because SetVolume would clamp to 1: an owner at 0.5 with a scale of 3 plays at
  // 1.5. The owner's volume is taken once, so later changes to it do not reach this shot.
  Send(v, {.op = MixerOp::SetVolume, .value = o.volume * scale});
  SetPitch(v, o.pitch);
  SetMute(v, o.mute);
  Play(v);
  // Listed with its owner so that Pause, UnPause, Stop and Release reach it too.
  o.oneShots.push_back(v);
}

// Positions -----------------------------------------------------------------------------

void AudioCore::Read(int voice, MixerClock& clock, VoiceSnapshot& snap) const { mixer_->Read(voice, clock, &snap); }

// A snapshot older than the last state command does not show its effect yet, so the prediction
// stands in: Play followed at once by IsPlaying answers true.
VoiceState AudioCore::Effective(const Mirror& m, const VoiceSnapshot& s) const {
  return s.seq >= m.stateSeq ? s.state : m.predicted;
}

VoiceState AudioCore::CurrentState(int voice) const {
  MixerClock clock;
  VoiceSnapshot snap;
  Read(voice, clock, snap);
  return Effective(mirrors_[Index(voice)], snap);
}

double AudioCore::HeardFrame(const MixerClock& c) const {
  // The latency cannot exceed two of the buffers last mixed: with latency_ 1024 and buffers of 256
  // it is 512.
  const double latency = std::min<double>(latency_, 2.0 * c.lastBuffer);
  const auto mixed = static_cast<double>(c.renderedFrames);
  if (!clock_ || latency <= 0) return mixed - latency;
  const double now = clock_();
  // The device plays at its pace from the least delayed callback on (clockOffset), `latency`
  // frames behind what was mixed.
  const double pace = c.pace > 0 ? c.pace : rate_;
  const double raw = now * pace + c.clockOffset - latency;
  // What is left of the jitter is smoothed: the heard clock runs at the device's pace from its
  // last reading and is pulled towards the raw one by at most kSlew (10 %) of the time passed (a device may run that much off the steady clock), so
  // frame-to-frame steps stay within a fraction of a millisecond; a gap larger than the
  // latency and two buffers (a stall, a device restart) is taken at once.
  constexpr double kSlew = 0.1;
  const double resync = latency + 2.0 * c.lastBuffer;
  double heard = raw;
  if (smooth_.valid) {
    const double passed = std::max(0.0, (now - smooth_.time) * pace);
    const double predicted = smooth_.frame + passed;
    const double gap = raw - predicted;
    // If 480 frames' worth of time has passed and the raw reading is 100 ahead of the prediction,
    // the clock moves 528 frames: 480 plus the limit of 48. Beyond `resync` the raw reading
    // stands, though the next line still keeps it from going back.
    if (std::fabs(gap) <= resync) heard = predicted + std::clamp(gap, -kSlew * passed, kSlew * passed);
    heard = std::max(heard, smooth_.frame);  // never back
  }
  heard = std::min(heard, mixed);  // never ahead of what was mixed
  // Shared by every caller, even const ones, so readings for different voices continue one
  // timeline.
  smooth_ = {true, now, heard};
  return heard;
}

double AudioCore::PositionFrames(int voice) {
  Mirror& m = mirrors_[Index(voice)];
  if (!m.used || !m.clip) return 0;
  MixerClock clock;
  VoiceSnapshot snap;
  Read(voice, clock, snap);
  // The mixer has not applied the last seek, stop or clip change, so its snapshot still describes
  // the old position.
  if (snap.seq < m.posSeq) return m.pendingPos;
  const double heard = HeardFrame(clock);
  double u = Interpolate(snap, heard);
  // A new epoch means the position was reset, so the hold is dropped for one reading and may go
  // down. Within an epoch the unwrapped position never decreases.
  if (snap.epoch != m.epoch) {
    m.epoch = snap.epoch;
  } else {
    u = std::max(u, m.lastPos);
  }
  m.lastPos = u;
  const auto frames = static_cast<double>(snap.clipFrames);
  if (frames <= 0) return 0;
  if (snap.state == VoiceState::Ended && heard >= static_cast<double>(snap.endedAt)) return frames;
  // A voice that does not loop may rest exactly on its length, while a looping one wraps there to
  // 0. In a clip of 1000 frames, 2300 reads as 300.
  if (u < frames || (u == frames && !m.loop)) return u;
  return std::fmod(u, frames);
}

bool AudioCore::IsPlaying(int voice) {
  const Mirror& m = mirrors_[Index(voice)];
  if (!m.used || !m.clip) return false;
  MixerClock clock;
  VoiceSnapshot snap;
  Read(voice, clock, snap);
  const VoiceState st = Effective(m, snap);
  if (st == VoiceState::Playing) return true;
  // The mixer finishes a clip before the listener does: with endedAt 5000 and frame 4200 being
  // heard, the voice still counts as playing.
  return st == VoiceState::Ended && snap.seq >= m.stateSeq && HeardFrame(clock) < static_cast<double>(snap.endedAt);
}

bool AudioCore::IsPaused(int voice) { return mirrors_[Index(voice)].used && CurrentState(voice) == VoiceState::Paused; }

int64_t AudioCore::mixedFrames() const {
  MixerClock clock;
  // Voice -1 with no snapshot reads the clock alone.
  mixer_->Read(-1, clock, nullptr);
  return clock.renderedFrames;
}

double AudioCore::heardFrame() const {
  MixerClock clock;
  mixer_->Read(-1, clock, nullptr);
  return HeardFrame(clock);
}

// Commands and bookkeeping -----------------------------------------------------------------

uint64_t AudioCore::Send(int voice, MixerCommand c) {
  c.voice = static_cast<uint16_t>(voice);
  c.seq = ++seq_;
  mirrors_[Index(voice)].lastSeq = c.seq;
  // Once one command waits in overflow_, later ones must queue behind it even if the mixer's queue
  // has room again, or they would be applied out of order.
  if (!overflow_.empty() || !mixer_->queue().Push(c)) {
    if (!overflowReported_) Log().warn("audio: command queue full; commands wait for the next frame");
    overflowReported_ = true;
    overflow_.push_back(c);
  }
  return c.seq;
}

// Moves waiting commands over oldest first and stops when the queue is full; the rest wait for the
// next Flush.
void AudioCore::Flush() {
  while (!overflow_.empty() && mixer_->queue().Push(overflow_.front())) overflow_.pop_front();
  mixer_->queue().Commit();
}

void AudioCore::Tick() {
  Flush();
  MixerClock clock;
  mixer_->Read(-1, clock, nullptr);
  // A clip replaced by command 42 is let go once the mixer has applied 42, and on this thread.
  // Clips dropped by the reclaiming below wait for a later Tick.
  std::erase_if(garbage_, [&](const auto& g) { return g.first <= clock.appliedSeq; });
  ReclaimOneShots();
  RaiseCompletions();
}

void AudioCore::ReclaimOneShots() {
  for (int v = 0; v < static_cast<int>(mirrors_.size()); ++v) {
    const Mirror& m = mirrors_[Index(v)];
    if (!m.used || !m.oneShot) continue;
    MixerClock clock;
    VoiceSnapshot snap;
    Read(v, clock, snap);
    // Compares with lastSeq because a one-shot whose Play is still on its way reads as stopped and
    // would be reclaimed before it sounded.
    if (snap.seq >= m.lastSeq && snap.state != VoiceState::Playing && snap.state != VoiceState::Paused) Release(v);
  }
}

void AudioCore::RaiseCompletions() {
  for (int v = 0; v < static_cast<int>(mirrors_.size()); ++v) {
    Mirror& m = mirrors_[Index(v)];
    if (!m.used || m.oneShot || !m.clip) continue;
    MixerClock clock;
    VoiceSnapshot snap;
    Read(v, clock, snap);
    if (snap.seq < m.stateSeq || snap.endCount == m.seenEnds) continue;
    // The end is mixed but not yet heard. seenEnds is left alone, so a later Tick raises it.
    if (snap.state == VoiceState::Ended && HeardFrame(clock) < static_cast<double>(snap.endedAt)) continue;
    // Recorded before the handlers run, since one that sets a new clip resets the count to 0.
    // Several ends between two Ticks raise one completion.
    m.seenEnds = snap.endCount;
    m.completed.Invoke();
  }
}

void AudioCore::RenderHere(float* out, int frames, bool waitForStreams) {
  Flush();
  if (frames <= 0) return;
  if (!out) {
    // Two floats a frame, as the mix is stereo; the buffer only grows, so repeated calls of one
    // size allocate once.
    if (scratch_.size() < static_cast<std::size_t>(frames) * 2) scratch_.resize(static_cast<std::size_t>(frames) * 2);
    out = scratch_.data();
  }
  mixer_->Render(out, frames, clock_ ? clock_() : 0.0, waitForStreams);
}

}  // namespace engine
