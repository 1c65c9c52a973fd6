// FaultyFileOps: an IFileOps for tests that passes every step to a real one, except that it
// makes a chosen step fail: the Nth counted call, once or from then on. A failed write first
// writes half of its bytes (a torn write, as a full disk leaves it); a failed close still
// closes the descriptor; a failed rename or folder fsync does nothing. Single-threaded.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/FileOps.h"

namespace platform {

enum class FileStep : uint8_t { Open = 1, Write = 2, Sync = 4, Close = 8, Rename = 16, SyncFolder = 32, Remove = 64 };

/// A set of FileStep values (bit mask).
using FileSteps = uint8_t;
inline constexpr FileSteps kAllFileSteps = 0x7f;
constexpr FileSteps Only(FileStep step) { return static_cast<FileSteps>(step); }
constexpr FileSteps operator|(FileStep a, FileStep b) { return static_cast<FileSteps>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b)); }

const char* FileStepName(FileStep step);

class FaultyFileOps final : public IFileOps {
 public:
  explicit FaultyFileOps(IFileOps& real = PosixOps()) : real_(real) {}

  /// Makes the `n`th call (1-based, counted from now over the steps in `steps`) fail; with
  /// `forever`, every later counted call fails too. `n` = 0 turns faults off.
  void FailAt(int n, FileSteps steps = kAllFileSteps, bool forever = false);
  /// Counted calls since the last FailAt, and how many of them failed.
  int counted() const { return counted_; }
  int failures() const { return failures_; }

  Result<int> OpenForWrite(const std::filesystem::path& path) override;
  Status Write(int fd, const void* data, std::size_t size) override;
  Status Sync(int fd) override;
  Status Close(int fd) override;
  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  Status SyncFolder(const std::filesystem::path& folder) override;
  Status Remove(const std::filesystem::path& path) override;

 private:
  /// Counts a call of `step`; true when it must fail.
  bool Trip(FileStep step);
  Failure Injected(FileStep step) const;

  IFileOps& real_;
  int failAt_ = 0;
  FileSteps steps_ = kAllFileSteps;
  bool forever_ = false;
  int counted_ = 0;
  int failures_ = 0;
};

}  // namespace platform
