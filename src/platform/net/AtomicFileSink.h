// Streams a download into a temporary file next to its destination, then fsyncs and renames
// it into place. Until Commit() the destination is untouched; a sink destroyed without
// Commit() removes its temporary file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class AtomicFileSink {
 public:
  explicit AtomicFileSink(std::filesystem::path destination);
  ~AtomicFileSink();
  AtomicFileSink(const AtomicFileSink&) = delete;
  AtomicFileSink& operator=(const AtomicFileSink&) = delete;

  /// False (with error()) when the folder or the temporary file could not be made.
  bool ok() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }

  /// Appends bytes; false on a write failure.
  bool Write(std::string_view bytes);
  /// Throws away what was written so far (a new attempt after a redirect).
  bool Reset();
  /// fsync, close, rename over the destination; false (temp removed) on failure.
  bool Commit();

  /// The first bytes written (up to 16), for content checks.
  const std::string& head() const { return head_; }

 private:
  void Discard();

  std::filesystem::path destination_;
  std::filesystem::path temp_;
  std::string head_;
  std::string error_;
  int fd_ = -1;
};

}  // namespace platform
