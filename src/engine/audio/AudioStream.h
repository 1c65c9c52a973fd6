// AudioStream: long music played from its compressed file instead of being held decoded. A
// worker thread decodes the file into a bounded ring of 16-bit frames ahead of where the mixer
// reads, so a song's music takes the ring's few hundred kilobytes instead of tens of megabytes.
// The samples are the same as a whole decode's (AudioClip::ToSample16 of the decoder's floats);
// only files at the mixer's rate in one or two channels stream (see OpenMusicFile).
//
// READING. The mixer asks for frames [from, from + n) with Read. Frames in the ring are copied
// out; a position outside the ring (a seek, a rewind, a restart) makes the worker seek its
// decoder there and refill. The reader never waits on the device's thread: frames not decoded
// yet read as silence and the position goes on, so the music keeps time (the main thread nudges
// the worker when it sends a seek, so that is about one device buffer). A reader on the main
// thread (headless runs, offline mixing) asks to wait: it then gets exactly the frames a whole
// decode has, so runs stay deterministic.
//
// FAILURE. A file that stops decoding part way (a read error, a file shorter than its header)
// reads as silence from that frame to the end; the failure is logged once. The clip keeps the
// header's length, so the song goes on to its end.
//
// Threads: Read from one reader at a time (the mixer); the rest from any thread. The worker
// takes the lock only to publish what it decoded, never while decoding.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sf_private_tag;

namespace engine {

class AudioStream {
 public:
  /// Frames the ring holds (about 2.7 s at 48 kHz).
  static constexpr int64_t kRingFrames = int64_t{1} << 17;
  /// The worker decodes once this much of the ring is free.
  static constexpr int64_t kRefillFrames = kRingFrames / 4;

  /// Starts decoding the opened `file` (taken over) of `frames` frames. Use OpenMusicFile.
  AudioStream(std::string name, std::filesystem::path path, sf_private_tag* file, int channels, int rate,
              int64_t frames);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  const std::string& name() const { return name_; }
  const std::filesystem::path& path() const { return path_; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  int64_t frames() const { return frames_; }

  /// Copies frames [from, from + n) into `out` (n × channels values), n at most kRingFrames /
  /// 2. Frames past a decode failure or past the end are 0. With `wait`, blocks until the worker
  /// has decoded them; without, frames not in the ring yet are 0 and the result is false.
  bool Read(int64_t from, int64_t n, int16_t* out, bool wait);
  /// Blocks until the ring holds its first fill from frame 0 (or the file failed first).
  void WaitForFirstFill();
  /// The reader is about to move (a seek, a start sent to the mixer): the worker looks at it
  /// often for a moment, so a device's mix is silent for as little as can be after it.
  void Nudge();

  /// Frames the ring holds now (never more than kRingFrames).
  int64_t held() const;
  /// The frame decoding failed at, or -1.
  int64_t failedAt() const;

 private:
  void Work();
  // With the lock held: where the decodable frames end (the length, or the failure), and
  // whether every decodable frame of [from, from + n) is in the ring.
  int64_t Limit() const;
  bool Holds(int64_t from, int64_t n) const;

  std::string name_;
  std::filesystem::path path_;
  sf_private_tag* file_;
  int channels_;
  int rate_;
  int64_t frames_;
  std::vector<int16_t> ring_;  // kRingFrames × channels; frame f lives at slot f % kRingFrames

  mutable std::mutex mutex_;
  std::condition_variable wake_;     // the worker: room, a reset or the end
  std::condition_variable decoded_;  // a waiting reader: frames published
  int64_t start_ = 0;      // oldest frame held
  int64_t end_ = 0;        // one past the newest frame held
  int64_t readerAt_ = 0;   // the reader's position: frames from here on are kept
  int64_t resetTo_ = -1;   // a position the reader wants the ring to start from anew
  uint64_t generation_ = 0;  // bumped by every reset, so a batch decoded before it is dropped
  int64_t failedAt_ = -1;
  int nudged_ = 0;  // quick looks left after a Nudge
  bool quit_ = false;
  std::thread worker_;  // last: started once everything above is set
};

}  // namespace engine
