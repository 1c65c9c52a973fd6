/*
 * Implements the file steps directly on POSIX calls and turns a failing errno into a Failure with
 * readable text. The class keeps no state, so a descriptor returned by OpenForWrite is the only
 * link between the open, write, sync and close calls, which the caller must make in that order.
 */
#include "platform/files/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {
namespace {

Failure Errno(const char* what, const std::filesystem::path& path) {
  return Fail(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

Failure Errno(const char* what) { return Fail(std::string(what) + ": " + std::strerror(errno)); }

class PosixFileOps final : public IFileOps {
 public:
  Result<int> OpenForWrite(const std::filesystem::path& path) override {
    // An existing file loses its contents at once, so callers that must keep the old data have to
    // open a different name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Errno("cannot open", path);
    return fd;
  }

  Status Write(int fd, const void* data, std::size_t size) override {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
      const ssize_t n = ::write(fd, p, size);
      // Interrupted before any byte was written, so `p` and `size` are still right for a retry.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Errno("write failed");
      // Without this check, a write that keeps returning 0 would loop forever.
      if (n == 0) return Fail("write failed: no progress");
      // A short write of 10 out of 100 bytes moves `p` on by 10 and leaves 90 for the next pass.
      p += n;
      size -= static_cast<std::size_t>(n);
    }
    return {};
  }

  Status Sync(int fd) override {
    if (::fsync(fd) != 0) return Errno("fsync failed");
    return {};
  }

  Status Close(int fd) override {
    if (::close(fd) != 0) return Errno("close failed");
    return {};
  }

  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return Errno("cannot rename to", to);
    return {};
  }

  Status SyncFolder(const std::filesystem::path& folder) override {
    // An empty path stands for the current folder, as parent_path() returns for a bare file name.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Errno("cannot open folder", folder);
    const int rc = ::fsync(fd);
    // The close below may overwrite errno, so the fsync error is kept and put back before Errno
    // reads it.
    const int err = errno;
    ::close(fd);
    if (rc != 0) {
      errno = err;
      return Errno("folder fsync failed", folder);
    }
    return {};
  }

  Status Remove(const std::filesystem::path& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Errno("cannot remove", path);
    return {};
  }
};

}  // namespace

IFileOps& PosixOps() {
  static PosixFileOps ops;  // stateless
  return ops;
}

}  // namespace platform
