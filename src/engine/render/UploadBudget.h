// UploadBudget: how much one frame may spend turning decoded pictures into textures, shared by
// every call that takes pictures in during that frame (a scene's load waiting for its pictures,
// the song's load, a touring stage's next stage, the app's upkeep driving the fetches of the
// week panel, of sequences and of the dialogue's portraits), so two of them in one frame spend
// one budget between them and what does not fit waits for the next frames.
//
// It counts bytes of texture storage written: making a texture writes its whole storage once
// (the renderer fills it as it makes it), an upload writes its rows. Bytes rather than a clock,
// so the same pictures go up on the same frames in every run, headless or not, however loaded
// the machine. A frame's first step always goes, whatever its size (a texture bigger than the
// budget is made alone in its frame); later ones go while they fit. Pictures a frame must show
// go up at once whatever is left, and count too, so the fetches ahead wait for the next frame.
//
// A frame is a number the owner passes in (the engine's frame count); a new number refills it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class UploadBudget {
 public:
  /// About a third of a 60 Hz frame on the software renderer (making a texture and filling it
  /// costs about 0.4 ms a megabyte of storage, under load more).
  static constexpr std::size_t kBytesPerFrame = std::size_t{16} << 20;

  explicit UploadBudget(std::size_t bytesPerFrame = kBytesPerFrame) : perFrame_(bytesPerFrame) {}

  /// Another budget from the next step on (0: one step a frame).
  void SetPerFrame(std::size_t bytes) { perFrame_ = bytes; }
  std::size_t perFrame() const { return perFrame_; }

  /// Whether a step of `bytes` goes in frame `frame`: the frame's first does, the others while
  /// they fit what is left.
  bool Allows(uint64_t frame, std::size_t bytes) {
    Begin(frame);
    return spent_ == 0 || spent_ + bytes <= perFrame_;
  }
  /// Whether anything more goes in frame `frame` (some of the budget left).
  bool Left(uint64_t frame) {
    Begin(frame);
    return spent_ == 0 || spent_ < perFrame_;
  }
  /// Counts `bytes` written in frame `frame` (budgeted steps and pictures taken at once alike).
  void Spend(uint64_t frame, std::size_t bytes) {
    Begin(frame);
    spent_ += bytes;
  }
  /// Bytes written in frame `frame` so far.
  std::size_t Spent(uint64_t frame) {
    Begin(frame);
    return spent_;
  }

 private:
  void Begin(uint64_t frame) {
    if (frame == frame_) return;
    frame_ = frame;
    spent_ = 0;
  }

  std::size_t perFrame_;
  std::size_t spent_ = 0;
  uint64_t frame_ = ~uint64_t{0};
};

}  // namespace engine
