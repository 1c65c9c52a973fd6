/*
 * Takes one video from a source to pictures and sound as a state machine that Tick moves on. An
 * online address is fetched to a file first; RunPrepare then works apart from the player's state,
 * and PollPrepare moves its result in on the main thread. While playing, Advance sets clock_ and
 * passes the newest due picture to Present. next_ holds a decoded picture that is not due yet, so
 * a jump of decoder_ has to clear it together with pictureEnded_. Listeners may replace the source
 * during an event, which PollPrepare and Tick notice by generation_.
 */
#include "engine/video/VideoPlayer.h"

#include "platform/net/Installed.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/render/RenderSystem.h"
#include "engine/video/AudioTrack.h"
#include "engine/video/HttpVideoDownloader.h"
#include "platform/files/DataFolders.h"
#include "platform/net/HttpClient.h"

namespace engine {
namespace {

// What is logged of an address: never its query (it may hold access keys).
std::string LoggedAddress(const std::string& address) { return address.substr(0, address.find_first_of("?#")); }

}  // namespace

// A null decoder means preparing failed, and error may say why. After a cancel, decoder and first
// are set but clip and length are not; Reset drops such a result.
struct VideoPlayer::Prepared {
  std::unique_ptr<VideoDecoder> decoder;
  std::optional<VideoFrame> first;
  AudioClipPtr clip;
  double length = 0;
  std::string error;
  std::string soundError;  // the picture plays without its sound; logged on the main thread
};

VideoPlayer::VideoPlayer() : audio_(AudioSource::Invalid{}) {}

VideoPlayer::~VideoPlayer() {
  // Members go after this body, and dropping a future from std::async blocks until its worker
  // ends, so the flag is raised first to keep that wait short.
  if (cancel_) cancel_->store(true);
}

void VideoPlayer::Reset() {
  ++generation_;
  // Has to come before the future is dropped below, or that line would wait for the whole sound
  // track to decode.
  if (cancel_) cancel_->store(true);
  preparing_ = {};  // waits for a worker still running (it stops at the next packet)
  cancel_.reset();
  download_.reset();
  decoder_.reset();
  next_.reset();
  pictureEnded_ = false;
  audio_ = AudioSource(AudioSource::Invalid{});
  audioClip_.reset();
  state_ = VideoState::Idle;
  error_.clear();
  playWhenReady_ = false;
  atEnd_ = false;
  seekTarget_.reset();
  clock_ = 0;
  length_ = 0;
  frame_ = Image();
  frameTime_ = 0;
  if (texture_) {
    texture_.reset();
    textureChanged_.Invoke();
  }
}

void VideoPlayer::SetSource(std::string address) {
  Reset();
  address_ = std::move(address);
  bytes_.reset();
}

void VideoPlayer::SetSourceBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string name) {
  Reset();
  address_ = std::move(name);
  bytes_ = std::move(bytes);
}

void VideoPlayer::SetLooping(bool on) { loop_ = on; }

void VideoPlayer::SetPlaybackSpeed(float speed) {
  speed_ = std::clamp(speed, 0.0f, 8.0f);
  audio_.SetPitch(speed_);
}

void VideoPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  audio_.SetVolume(volume_);
}

void VideoPlayer::Fail(const std::string& reason) {
  if (state_ == VideoState::Error) return;
  state_ = VideoState::Error;
  error_ = reason;
  audio_.Stop();
  playWhenReady_ = false;
  seekTarget_.reset();
  Log().warn("Video '{}': {}", LoggedAddress(address_), reason);
  errorEvent_.Invoke(error_);
}

// Preparing -------------------------------------------------------------------------------

void VideoPlayer::Prepare() {
  if (state_ != VideoState::Idle) return;
  if (bytes_) return StartPreparing(MediaSource{{}, bytes_});
  if (address_.empty()) return Fail("no video source");
  if (!IsOnlineVideo(address_)) return StartPreparing(MediaSource{address_, nullptr});
  if (!downloader_) {
    if (!platform::HttpClient::Exists()) return Fail("online video without an HTTP client");
    // The app installs its resolved folders (honouring --data-dir); tests set cacheFolder.
    const auto* folders = platform::Installed<const platform::DataFolders>::get();
    auto folder = !cacheFolder.empty() ? cacheFolder
                  : folders            ? folders->cache / "video"
                                       : platform::DataFolders::Resolve().cache / "video";
    downloader_ = std::make_shared<HttpVideoDownloader>(platform::HttpClient::Get(), folder);
  }
  state_ = VideoState::Downloading;
  download_ = downloader_->Fetch(address_);
  PollDownload();
}

void VideoPlayer::PollDownload() {
  if (!download_ || !download_->done) return;
  // Taken out of the member first, as Fail and StartPreparing can raise events whose listeners
  // start another download.
  const auto done = std::move(download_);
  download_.reset();
  if (!done->ok) return Fail("download failed: " + done->error);
  StartPreparing(MediaSource{done->file, nullptr});
}

namespace {

// Opens the file, decodes its first picture and its whole sound track (any thread).
std::shared_ptr<VideoPlayer::Prepared> RunPrepare(const MediaSource& source, int rate, const std::atomic<bool>* cancel) {
  auto p = std::make_shared<VideoPlayer::Prepared>();
  auto file = MediaFile::Open(source, p->error);
  if (!file) return p;
  const double containerLength = file->length();
  p->decoder = VideoDecoder::Open(std::move(file), p->error);
  if (!p->decoder) return p;
  p->first = p->decoder->Next();
  if (!p->first) {
    p->error = "no picture decodes";
    p->decoder.reset();
    return p;
  }
  // A player reset or gone meanwhile (a quit) drops the result: its sound is not decoded.
  if (cancel && cancel->load()) return p;
  auto track = DecodeAudioTrack(source, rate, cancel);
  p->soundError = track.error;
  p->clip = track.clip;
  // The longer one wins: a container of 10.0 s with 10.4 s of sound gives 10.4, so the sound is
  // not cut off.
  p->length = std::max(containerLength, p->clip ? p->clip->length() : 0.0);
  return p;
}

}  // namespace

void VideoPlayer::StartPreparing(MediaSource source) {
  state_ = VideoState::Preparing;
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  const int rate = AudioSystem::Exists() ? Audio().sampleRate() : 48000;
  if (!prepareOnWorker) {
    std::promise<std::shared_ptr<Prepared>> done;
    done.set_value(RunPrepare(source, rate, cancel_.get()));
    preparing_ = done.get_future();
    return PollPrepare();
  }
  preparingSince_ = RoutineFrame();
  // The lambda shares ownership of the flag, so the raw pointer stays valid while the worker runs.
  preparing_ = std::async(std::launch::async, [source = std::move(source), rate, cancel = cancel_] {
    return RunPrepare(source, rate, cancel.get());
  });
}

void VideoPlayer::PollPrepare(bool wait) {
  using namespace std::chrono_literals;
  if (!preparing_.valid()) return;
  if (wait) preparing_.wait();
  if (preparing_.wait_for(0s) != std::future_status::ready) return;
  auto p = preparing_.get();
  cancel_.reset();
  if (!p->decoder) return Fail(p->error.empty() ? "not a video" : p->error);
  decoder_ = std::move(p->decoder);
  if (!p->soundError.empty()) Log().warn("Video '{}': playing without sound ({})", LoggedAddress(address_), p->soundError);
  audioClip_ = p->clip;
  if (audioClip_ && AudioSystem::Exists()) {
    audio_ = AudioSource();
    audio_.SetClip(audioClip_);
    audio_.SetPitch(speed_);
    audio_.SetVolume(volume_);
  }
  length_ = p->length;
  state_ = VideoState::Ready;
  Present(std::move(*p->first));
  // Remembered because a listener may call SetSource, after which this decoder_ is gone and the
  // rest must not run.
  const uint64_t generation = generation_;
  prepared_.Invoke();
  if (generation != generation_ || state_ == VideoState::Error) return;
  // A seek asked for while preparing lands before playback starts, so the sound begins at the
  // sought time.
  if (seekTarget_) FinishSeek();
  if (generation != generation_ || state_ == VideoState::Error) return;
  if (playWhenReady_) {
    playWhenReady_ = false;
    StartPlaying();
  }
}

// Control ---------------------------------------------------------------------------------

void VideoPlayer::Play() {
  switch (state_) {
    case VideoState::Error:
    case VideoState::Playing: return;
    case VideoState::Idle:
      // Set before Prepare, which with prepareOnWorker off runs through PollPrepare and reads the
      // flag before it returns.
      playWhenReady_ = true;
      return Prepare();
    case VideoState::Downloading:
    case VideoState::Preparing: playWhenReady_ = true; return;
    case VideoState::Ready: return StartPlaying();
  }
}

bool VideoPlayer::audioRunning() const { return audio_.valid() && audio_.isPlaying(); }

void VideoPlayer::StartPlaying() {
  // After an end without looping clock_ stands at the length. Seek clears atEnd_, so Play after a
  // seek does not rewind.
  if (atEnd_) {
    atEnd_ = false;
    clock_ = 0;
    decoder_->SeekTo(0);
    next_.reset();
    pictureEnded_ = false;
  }
  state_ = VideoState::Playing;
  // Sound may be shorter than the picture: at 12 s of a video with a 10 s clip none is started,
  // and Advance counts the time itself.
  if (audio_.valid() && clock_ < audioClip_->length()) {
    audio_.Stop();
    audio_.SetTime(clock_);
    audio_.Play();
  }
  started_.Invoke();
}

void VideoPlayer::Pause() {
  playWhenReady_ = false;
  if (state_ != VideoState::Playing) return;
  state_ = VideoState::Ready;
  audio_.Pause();
}

void VideoPlayer::Stop() {
  Pause();
  if (state_ == VideoState::Ready) Seek(0);
}

void VideoPlayer::Seek(double seconds) {
  if (state_ == VideoState::Error) return;
  // length_ is 0 until prepared, so Seek(99) is kept as 99 and FinishSeek cuts it to 10 for a 10 s
  // video. Several seeks before a Tick leave just the last one to decode.
  seekTarget_ = std::max(0.0, length_ > 0 ? std::min(seconds, length_) : seconds);
  if (isPrepared()) clock_ = *seekTarget_;  // time() answers the new time at once
  atEnd_ = false;
}

void VideoPlayer::FinishSeek() {
  const double t = length_ > 0 ? std::min(*seekTarget_, length_) : *seekTarget_;
  // Cleared before seekCompleted_ is raised, so a Seek made by a listener stays pending.
  seekTarget_.reset();
  decoder_->SeekTo(t);
  next_.reset();
  pictureEnded_ = false;
  std::optional<VideoFrame> shown;
  // Decode from the key frame up to the frame shown at t (bounded: broken timestamps).
  for (int guard = 0; guard < 5000; ++guard) {
    auto f = decoder_->Next();
    if (!f) {
      pictureEnded_ = true;
      break;
    }
    if (f->time > t + 1e-4) {
      next_ = std::move(f);
      break;
    }
    shown = std::move(f);
  }
  if (!shown && next_) {
    shown = std::move(next_);
    next_.reset();
  }
  if (shown) Present(std::move(*shown));
  clock_ = t;
  if (audio_.valid()) {
    if (state_ == VideoState::Playing && t < audioClip_->length()) {
      audio_.Stop();
      audio_.SetTime(t);
      audio_.Play();
    } else {
      audio_.SetTime(std::min(t, audioClip_->length()));
    }
  }
  seekCompleted_.Invoke();
}

// Frames ----------------------------------------------------------------------------------

void VideoPlayer::Tick(double deltaSeconds) {
  const uint64_t generation = generation_;
  switch (state_) {
    case VideoState::Idle:
    case VideoState::Error: return;
    case VideoState::Downloading: return PollDownload();
    case VideoState::Preparing:
      if (!waitForPreparedNextFrame) return PollPrepare();
      if (RoutineFrame() > preparingSince_) return PollPrepare(true);
      return;
    case VideoState::Ready:
    case VideoState::Playing: break;
  }
  if (seekTarget_) {
    FinishSeek();
    if (generation != generation_) return;
  }
  if (state_ == VideoState::Playing) Advance(deltaSeconds);
}

void VideoPlayer::Advance(double deltaSeconds) {
  // Sound leads while it runs; max keeps the clock from going back when the sound reports 2.48 and
  // the clock is at 2.50. Otherwise a step of 0.016 s at speed 2 adds 0.032.
  if (audioRunning())
    clock_ = std::max(clock_, audio_.time());
  else
    clock_ += std::max(0.0, deltaSeconds) * speed_;
  std::optional<VideoFrame> due;
  // Each due picture replaces the one before, so late ones are dropped: if the clock jumps from
  // 1.00 to 1.10 at 30 frames a second, 1.033 and 1.067 are skipped, 1.100 is shown and 1.133
  // waits in next_. At the limit the newest so far is shown and the next Tick goes on from there.
  for (int decodes = 0; decodes < kMaxDecodesPerTick;) {
    if (!next_) {
      if (pictureEnded_) break;
      next_ = decoder_->Next();
      ++decodes;
      if (!next_) {
        pictureEnded_ = true;
        break;
      }
    }
    if (next_->time > clock_ + 1e-4) break;
    due = std::move(next_);
    next_.reset();
  }
  if (due) Present(std::move(*due));
  // With a known length the clock decides, so the last picture stands while longer sound plays
  // out. With none, the pictures must be used up and the sound no longer running.
  const bool over = length_ > 0 ? clock_ >= length_ : pictureEnded_ && !next_ && !audioRunning();
  if (over) ReachEnd();
}

void VideoPlayer::ReachEnd() {
  if (loop_) {
    clock_ = 0;
    decoder_->SeekTo(0);
    next_.reset();
    pictureEnded_ = false;
    if (audio_.valid()) {
      audio_.Stop();
      audio_.Play();
    }
  } else {
    clock_ = length_;
    state_ = VideoState::Ready;
    atEnd_ = true;
    audio_.Stop();
  }
  endReached_.Invoke();
}

void VideoPlayer::Present(VideoFrame frame) {
  frame_ = std::move(frame.image);
  frameTime_ = frame.time;
  // Without a render system the picture still reaches frame(), so headless runs can read it.
  if (!RenderSystem::Exists() || frame_.empty()) return;
  // The same size keeps the same texture object, so holders of texture() need no event.
  if (texture_ && texture_->width() == frame_.width() && texture_->height() == frame_.height()) {
    texture_->Update(frame_);
    return;
  }
  texture_ = Texture::FromImage(RenderSystem::Get().device(), frame_, "video " + LoggedAddress(address_));
  if (texture_) texture_->SetSmooth(true);
  textureChanged_.Invoke();
}

}  // namespace engine
