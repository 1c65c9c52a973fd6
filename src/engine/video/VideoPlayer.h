// VideoPlayer: plays one video (a local MP4 or WebM file, or an http(s) address that is first
// downloaded to the cache) into an image and a texture, with its sound track through the
// engine's mixer. The picture follows the sound's clock when the video has sound (and an
// audio system runs); otherwise it follows the time given to Tick, times the speed.
//
//   engine::VideoPlayer video;
//   video.SetSource((assets / "Video/intro.mp4").string());   // or "https://.../clip.webm"
//   auto c = video.onEndReached().Subscribe([] { ... });
//   video.Play();                                   // prepares first when needed
//   every frame: video.Tick(time.unscaledDeltaTime); draw video.texture()
//
// VideoPlayerComponent wraps one for scene objects (sprite, camera overlay or texture only).
//
// States: Idle -> (Downloading) -> Preparing -> Ready (paused at a frame) <-> Playing;
// Error is final until SetSource is called again. Preparing (opening the file and decoding
// its whole sound track into a mixer clip, up to kMaxAudioTrackSeconds) runs on a worker
// thread unless prepareOnWorker is off; Tick picks the result up. Pictures are decoded on the
// main thread in Tick, only up to the frame due now (late frames are dropped, at most
// kMaxDecodesPerTick a call), and uploaded to the texture there.
//
// Events are raised on the main thread, from Tick or from the call that caused them (Play
// raises onStarted; Prepare/Play may raise onError at once, and onPrepared when preparing
// on the calling thread):
//   onPrepared      the file is open; length(), width(), height() hold; the first frame is shown
//   onStarted       each time playback starts or resumes
//   onSeekCompleted each time a Seek has landed (the frame at the new time is shown)
//   onEndReached    the end was reached (also at each loop when looping)
//   onError(reason) the source is missing, not a video, or the download failed: once per
//                   source; the player then stays in Error and every call does nothing.
//
// Threads: main thread only.
#pragma once
#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/WorkerResults.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoDownloader.h"

namespace engine {

enum class VideoState { Idle, Downloading, Preparing, Ready, Playing, Error };

class VideoPlayer {
 public:
  static constexpr int kMaxDecodesPerTick = 8;

  VideoPlayer();
  ~VideoPlayer();
  VideoPlayer(const VideoPlayer&) = delete;
  VideoPlayer& operator=(const VideoPlayer&) = delete;

  // Source --------------------------------------------------------------------------------
  /// A file path or an http(s) address; resets the player to Idle (an error is forgotten).
  void SetSource(std::string address);
  /// Bytes of a video file held in memory (tests, bundles).
  void SetSourceBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string name);
  const std::string& source() const { return address_; }
  /// Who downloads online addresses. None set: an HttpVideoDownloader over the running
  /// HttpClient into `cacheFolder` (or the data folders' cache/video); with no HttpClient
  /// an online address raises onError.
  void SetDownloader(std::shared_ptr<VideoDownloader> downloader) { downloader_ = std::move(downloader); }
  std::filesystem::path cacheFolder;

  // Settings ------------------------------------------------------------------------------
  /// Play as soon as the owning component starts (read by VideoPlayerComponent).
  bool playOnAwake = true;
  /// Prepare on a worker thread (default). False prepares inside Prepare/Play on the calling
  /// thread, so onPrepared fires from that call: headless runs that must be frame-exact.
  bool prepareOnWorker = true;
  /// With prepareOnWorker: the first Tick of the frame after the one preparing started in
  /// waits for the worker and takes its result, and no Tick takes it earlier. Runs that wait for
  /// workers (headless) get the video prepared on the same frame every run, while the rest of the
  /// frame that started it goes on beside the work. Off: Tick takes the result once it is there.
  /// Follows the run's WaitForWorkerResults() unless set (on in headless runs, off for players).
  bool waitForPreparedNextFrame = WaitForWorkerResults();
  bool isLooping() const { return loop_; }
  void SetLooping(bool on);
  float playbackSpeed() const { return speed_; }
  /// 0..8; the sound follows (at a changed pitch).
  void SetPlaybackSpeed(float speed);
  /// The sound track's volume, 0..1.
  void SetVolume(float volume);
  float volume() const { return volume_; }

  // Control -------------------------------------------------------------------------------
  /// Starts downloading / preparing; nothing when already prepared, preparing or in Error.
  void Prepare();
  /// Plays from the current time (preparing first when needed). After the end, from the start.
  void Play();
  void Pause();
  /// Pauses and goes back to the start.
  void Stop();
  /// Moves to `seconds` (clamped to 0..length; time() answers it at once); the frame there
  /// and onSeekCompleted follow from the next Tick.
  /// Before the player is prepared the seek is kept and done once it is.
  void Seek(double seconds);
  /// Once a frame: moves the clock by `deltaSeconds` (when the sound does not lead), shows
  /// the frame due, raises the events.
  void Tick(double deltaSeconds);

  // State ---------------------------------------------------------------------------------
  VideoState state() const { return state_; }
  bool isPrepared() const { return state_ == VideoState::Ready || state_ == VideoState::Playing; }
  bool isPlaying() const { return state_ == VideoState::Playing; }
  bool isSeeking() const { return seekTarget_.has_value(); }
  bool hasError() const { return state_ == VideoState::Error; }
  const std::string& error() const { return error_; }
  /// Seconds into the video.
  double time() const { return clock_; }
  /// Seconds; 0 until prepared.
  double length() const { return length_; }
  int width() const { return decoder_ ? decoder_->width() : 0; }
  int height() const { return decoder_ ? decoder_->height() : 0; }
  bool hasAudio() const { return static_cast<bool>(audioClip_); }
  /// 0..1 of the download of an online address (1 for local files once preparing).
  double downloadProgress() const { return download_ ? download_->progress : (state_ == VideoState::Idle ? 0 : 1); }

  /// The frame shown now (empty before the first), and its time.
  const Image& frame() const { return frame_; }
  double frameTime() const { return frameTime_; }
  /// The frame as a texture of the running RenderSystem (null without one or before the
  /// first frame). The same texture is updated in place while the size stays.
  const TexturePtr& texture() const { return texture_; }
  /// Raised when texture() becomes a different texture (first frame, new size).
  Event<>& onTextureChanged() { return textureChanged_; }

  Event<>& onPrepared() { return prepared_; }
  Event<>& onStarted() { return started_; }
  Event<>& onSeekCompleted() { return seekCompleted_; }
  Event<>& onEndReached() { return endReached_; }
  Event<const std::string&>& onError() { return errorEvent_; }

 /// Internal: what preparing hands back to the main thread.
  struct Prepared;

 private:
  void Reset();
  void Fail(const std::string& reason);
  void StartPreparing(MediaSource source);
  void PollDownload();
  /// Takes the worker's result when it is there (`wait`: waits for it first).
  void PollPrepare(bool wait = false);
  void FinishSeek();
  void Present(VideoFrame frame);
  void Advance(double deltaSeconds);
  void ReachEnd();
  void StartPlaying();
  bool audioRunning() const;

  std::string address_;
  std::shared_ptr<const std::vector<uint8_t>> bytes_;
  std::shared_ptr<VideoDownloader> downloader_;
  VideoDownloadPtr download_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::future<std::shared_ptr<Prepared>> preparing_;
  uint64_t preparingSince_ = 0;  // the frame the worker started in

  std::unique_ptr<VideoDecoder> decoder_;
  std::optional<VideoFrame> next_;
  bool pictureEnded_ = false;
  AudioClipPtr audioClip_;
  AudioSource audio_;

  VideoState state_ = VideoState::Idle;
  std::string error_;
  bool playWhenReady_ = false;
  bool atEnd_ = false;
  uint64_t generation_ = 0;  // moves on at each Reset: a listener may change the source
  std::optional<double> seekTarget_;
  double clock_ = 0;
  double length_ = 0;
  bool loop_ = false;
  float speed_ = 1;
  float volume_ = 1;

  Image frame_;
  double frameTime_ = 0;
  TexturePtr texture_;

  Event<> textureChanged_, prepared_, started_, seekCompleted_, endReached_;
  Event<const std::string&> errorEvent_;
};

}  // namespace engine
