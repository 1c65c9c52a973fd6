/*
 * Applies queued commands and mixes the voices into one stereo buffer per callback. Render drains
 * the queue first, so no command changes a voice halfway through a buffer, then mixes in blocks of
 * at most kBlockFrames and publishes last. Scheduled starts and ends are compared with rendered_,
 * which moves on only between blocks. runs_ gathers what each voice did over the blocks of one
 * Render, and Publish turns that into snapshots beside the segment published before.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"

namespace engine {

Mixer::Mixer(int sampleRate, int voices)
    : rate_(sampleRate),
      voices_(static_cast<std::size_t>(voices)),
      runs_(static_cast<std::size_t>(voices)),
      published_(static_cast<std::size_t>(voices)),
      touched_(static_cast<std::size_t>(voices), 0),
      voiceBuf_(2 * kBlockFrames),
      tapBuf_(kBlockFrames),
      streamBuf_(static_cast<std::size_t>(kStreamFrames) * 2),
      limiter_(sampleRate),
      board_(voices) {
  // MixerCommand::voice is 16 bits wide, which bounds how many voices a command can address.
  assert(sampleRate > 0 && voices > 0 && voices <= 0xffff);
  for (auto& g : groupGain_) g.store(1.0f, std::memory_order_relaxed);
}

void Mixer::SetGroupGain(int group, float gain) {
  if (group >= 0 && group < kMaxGroups) groupGain_[group].store(gain, std::memory_order_relaxed);
}

void Mixer::Apply(const MixerCommand& c) {
  assert(c.voice < voices_.size() && "command for a voice that does not exist");
  Voice& v = voices_[c.voice];
  // Marks the voice for Publish, so even one at rest gets a new snapshot carrying this command's
  // seq.
  touched_[c.voice] = 1;
  v.seq = c.seq;
  appliedSeq_ = c.seq;
  switch (c.op) {
    case MixerOp::SetClip:
      v.clip = c.clip;
      v.endCount = 0;  // ends are counted per clip put on the voice
      v.UpdateStep(rate_);
      v.state = VoiceState::Stopped;
      v.Rewind(0);
      v.startFrame = v.endFrame = -1;
      // A new epoch marks a jump in position: Publish then clears beforeValid, so the previous
      // segment and the current one are not taken for continuous playback.
      ++v.epoch;
      break;
    case MixerOp::Play:
      if (!v.clip) break;
      // Only a playing or ended voice restarts from 0. A paused one goes on from where it is, and
      // a stopped one keeps a position set by Seek, as Stop has already rewound it.
      if (v.state == VoiceState::Playing || v.state == VoiceState::Ended) {
        v.Rewind(0);
        ++v.epoch;
      }
      v.state = VoiceState::Playing;
      v.startFrame = c.frame;
      v.fresh = true;
      break;
    case MixerOp::Pause:
      if (v.state == VoiceState::Playing) v.state = VoiceState::Paused;
      break;
    case MixerOp::UnPause:
      if (v.state == VoiceState::Paused) {
        v.state = VoiceState::Playing;
        v.fresh = true;
      }
      break;
    case MixerOp::Stop:
      v.state = VoiceState::Stopped;
      v.Rewind(0);
      v.startFrame = v.endFrame = -1;
      ++v.epoch;
      break;
    case MixerOp::Seek:
      v.Rewind(c.frame);
      // Leaving Ended keeps the sought position for the next Play, which would otherwise rewind to
      // 0.
      if (v.state == VoiceState::Ended) v.state = VoiceState::Stopped;
      ++v.epoch;
      break;
    case MixerOp::SetVolume: v.volume = static_cast<float>(c.value); break;
    case MixerOp::SetPitch:
      v.pitch = c.value;
      v.UpdateStep(rate_);
      break;
    case MixerOp::SetLoop: v.loop = c.flag; break;
    case MixerOp::SetMute: v.mute = c.flag; break;
    case MixerOp::SetGroup: v.group = std::clamp(c.group, 0, kMaxGroups - 1); break;
    case MixerOp::ScheduleEnd: v.endFrame = c.frame; break;
  }
}

void Mixer::RenderVoice(int index, float* out, int frames) {
  Voice& v = voices_[static_cast<std::size_t>(index)];
  if (v.state != VoiceState::Playing || !v.clip) return;
  const int64_t d = rendered_;
  int from = 0;
  // Device frames become offsets in this block. With d = 1000 and frames = 1024, a start on 1500
  // gives from = 500 and an end on 1800 gives to = 800. An end already past gives to = from, so
  // nothing is mixed and the voice stops.
  if (v.startFrame > d) {
    if (v.startFrame >= d + frames) return;  // scheduled for a later block
    from = static_cast<int>(v.startFrame - d);
  }
  v.startFrame = -1;
  int to = frames;
  const bool endHere = v.endFrame >= 0 && v.endFrame < d + frames;
  if (endHere) to = std::max(from, static_cast<int>(std::max<int64_t>(v.endFrame - d, 0)));

  const float target = v.mute ? 0.0f : v.volume * groupGain_[static_cast<std::size_t>(v.group)].load(std::memory_order_relaxed);
  // A voice that just started takes its target gain at once instead of coming from a stale one.
  // Voices scheduled for later returned above, so fresh waits for the block they start in.
  if (v.fresh) {
    v.gain = target;
    v.fresh = false;
  }
  Run& run = runs_[static_cast<std::size_t>(index)];
  // Only the first block of a Render sets the segment's start; later blocks just move its end on.
  if (!run.advanced) {
    run.advanced = true;
    run.segment.posStart = v.Unwrapped();
    run.segment.deviceStart = d + from;
  }
  const bool tapped = index == tapVoice_.load(std::memory_order_relaxed);
  float* dst = out;
  if (tapped) {
    std::fill(voiceBuf_.begin(), voiceBuf_.begin() + 2 * frames, 0.0f);
    dst = voiceBuf_.data();
  }
  const StreamScratch scratch{streamBuf_.data(), kStreamFrames, waitForStreams_};
  const int produced = v.Render(dst, from, to, target, frames, scratch);
  run.segment.posEnd = v.Unwrapped();
  run.segment.deviceEnd = d + from + produced;
  if (tapped) {
    for (int i = 0; i < frames; ++i) {
      out[2 * i] += voiceBuf_[2 * i];
      out[2 * i + 1] += voiceBuf_[2 * i + 1];
      tapBuf_[static_cast<std::size_t>(i)] = 0.5f * (voiceBuf_[2 * i] + voiceBuf_[2 * i + 1]);
    }
    tap_.Append(tapBuf_.data(), static_cast<std::size_t>(frames));
  }
  if (v.state == VoiceState::Ended) {
    ++v.endCount;
    v.endedAt = run.segment.deviceEnd;
    v.endFrame = -1;
  } else if (endHere) {  // the scheduled end: stopped and rewound, as Stop does
    v.state = VoiceState::Stopped;
    v.Rewind(0);
    v.endFrame = -1;
    ++v.epoch;
    // The segment shrinks to a point at the stop frame, matching the position after the rewind.
    run.segment.posStart = run.segment.posEnd = 0;
    run.segment.deviceStart = run.segment.deviceEnd = d + to;
  }
}

void Mixer::RenderBlock(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  for (int i = 0; i < voices(); ++i) RenderVoice(i, out, frames);
  // Limiting comes before the whole-mix tap, so that tap records the limited output; a tapped
  // voice is recorded before limiting.
  limiter_.Process(out, frames);
  if (tapVoice_.load(std::memory_order_relaxed) < 0) {
    for (int i = 0; i < frames; ++i) tapBuf_[static_cast<std::size_t>(i)] = 0.5f * (out[2 * i] + out[2 * i + 1]);
    tap_.Append(tapBuf_.data(), static_cast<std::size_t>(frames));
  }
  rendered_ += frames;
}

double Mixer::Pace() const {
  // A least-squares line through a second of callbacks, relative to the oldest one kept (for
  // precision); a device may run a few percent off its rate (one that sleeps whole
  // milliseconds between buffers does), but not more than 10 %.
  if (callbackCount_ < kPaceWindow) return rate_;
  // Publish has already counted the newest callback, so this slot is the next to be overwritten
  // and holds the oldest entry.
  const std::size_t oldest = static_cast<std::size_t>(callbackCount_ % kPaceWindow);
  const double t0 = callbackTimes_[oldest], f0 = callbackFrames_[oldest];
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < kPaceWindow; ++i) {
    const double x = callbackTimes_[i] - t0, y = callbackFrames_[i] - f0;
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  const double n = kPaceWindow;
  const double det = n * sxx - sx * sx;
  if (!(det > 0)) return rate_;
  const double slope = (n * sxy - sx * sy) / det;
  // Within 0.1 % the nominal rate stands: at 48000, a slope of 48040 is returned as 48000.
  if (!std::isfinite(slope) || std::fabs(slope / rate_ - 1.0) <= 1e-3) return rate_;
  return std::clamp(slope, 0.9 * rate_, 1.1 * rate_);
}

void Mixer::Publish(double now, int frames) {
  const std::size_t slot = static_cast<std::size_t>(callbackCount_++ % kPaceWindow);
  callbackTimes_[slot] = now;
  callbackFrames_[slot] = static_cast<double>(rendered_);
  const double pace = Pace();
  // The offset at the device's pace over the last kOffsetWindow callbacks, the least delayed.
  double offset = -std::numeric_limits<double>::infinity();
  const int n = std::min(callbackCount_, kOffsetWindow);
  for (int back = 0; back < n; ++back) {
    const std::size_t i = (slot + kPaceWindow - static_cast<std::size_t>(back)) % kPaceWindow;
    // A late callback reads a larger time and so gives a smaller offset. At pace 48000, 48480
    // frames at 1.000 s give 480, while 48960 frames at 1.012 s (2 ms late) give 384; the maximum
    // keeps 480.
    offset = std::max(offset, callbackFrames_[i] - callbackTimes_[i] * pace);
  }
  board_.BeginWrite();
  board_.WriteClock({.renderedFrames = rendered_, .lastBuffer = frames, .callbackTime = now, .clockOffset = offset,
                     .pace = pace, .appliedSeq = appliedSeq_});
  for (int i = 0; i < voices(); ++i) {
    const Voice& v = voices_[static_cast<std::size_t>(i)];
    const Run& run = runs_[static_cast<std::size_t>(i)];
    Published& prev = published_[static_cast<std::size_t>(i)];
    const bool idle = !run.advanced && !touched_[static_cast<std::size_t>(i)];
    touched_[static_cast<std::size_t>(i)] = 0;
    if (idle && prev.steady) continue;  // its snapshot on the board still holds
    VoiceSnapshot s;
    s.seq = v.seq;
    s.state = v.state;
    s.waiting = v.state == VoiceState::Playing && v.startFrame >= 0;
    s.endCount = v.endCount;
    s.epoch = v.epoch;
    s.endedAt = v.endedAt;
    s.clipFrames = v.clipFrames();
    if (run.advanced) {
      s.last = run.segment;
    } else {
      // A voice that did not play gets an empty segment at its resting position.
      s.last.posStart = s.last.posEnd = v.Unwrapped();
      s.last.deviceStart = s.last.deviceEnd = renderStart_;
    }
    s.before = prev.segment;
    s.beforeValid = prev.epoch == v.epoch;
    // Idle twice in a row: `before` now equals `last`, and both stay true while it rests.
    const bool wasIdle = prev.segment.deviceStart == prev.segment.deviceEnd && prev.segment.posStart == s.last.posStart;
    prev = {s.last, v.epoch, idle && wasIdle && s.beforeValid};
    board_.WriteVoice(i, s);
  }
  board_.EndWrite();
}

void Mixer::Render(float* out, int frames, double now, bool waitForStreams) {
  renderStart_ = rendered_;
  waitForStreams_ = waitForStreams;
  MixerCommand c;
  while (queue_.Pop(c)) Apply(c);
  for (auto& r : runs_) r.advanced = false;
  for (int done = 0; done < frames;) {
    const int m = std::min(kBlockFrames, frames - done);
    RenderBlock(out + 2 * done, m);
    done += m;
  }
  Publish(now, frames);
}

}  // namespace engine
