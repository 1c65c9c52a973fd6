// IFileOps: the primitive file-system steps an atomic write is made of (open, write, fsync,
// close, rename, folder fsync, remove). The real implementation calls POSIX; tests put
// FaultyFileOps in front of it to make the Nth step fail. Every call reports failure through
// its Status (with errno's text), never by throwing. Callers own the descriptors they open
// and must Close them. Any thread may call the POSIX implementation.
#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/files/Result.h"

namespace platform {

class IFileOps {
 public:
  virtual ~IFileOps() = default;
  /// Creates or truncates `path` for writing; returns its descriptor.
  virtual Result<int> OpenForWrite(const std::filesystem::path& path) = 0;
  /// Writes all `size` bytes (a short write is retried until done or failed).
  virtual Status Write(int fd, const void* data, std::size_t size) = 0;
  /// Flushes the file's data and metadata to the disk.
  virtual Status Sync(int fd) = 0;
  virtual Status Close(int fd) = 0;
  /// Replaces `to` with `from` in one step (both in the same folder).
  virtual Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  /// Flushes a folder's entries, so a rename inside it survives a power cut.
  virtual Status SyncFolder(const std::filesystem::path& folder) = 0;
  /// Removes a file; a missing file is not an error.
  virtual Status Remove(const std::filesystem::path& path) = 0;
};

/// The real file system. Stateless; the same object serves everyone.
IFileOps& PosixOps();

}  // namespace platform
