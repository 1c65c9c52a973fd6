/*
 * Collects bytes in a temporary file beside the destination and moves it into place with a single
 * rename. The constructor opens the descriptor, Write and Reset need it open, and Commit closes
 * it, so a sink can be committed once. A non-empty temp_ means there is still a file to remove,
 * which Discard relies on.
 */
#include "platform/net/AtomicFileSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

AtomicFileSink::AtomicFileSink(std::filesystem::path destination) : destination_(std::move(destination)) {
  std::error_code ec;
  const auto folder = destination_.parent_path().empty() ? std::filesystem::path(".") : destination_.parent_path();
  std::filesystem::create_directories(folder, ec);
  // "<name>.XXXXXX.partial": the files module's listings leave such leftovers out.
  std::string pattern = (folder / (destination_.filename().string() + ".XXXXXX.partial")).string();
  // mkstemps overwrites the six X's in place, so the pattern must be a mutable buffer; 8 is the
  // length of ".partial", the suffix it leaves alone.
  fd_ = mkstemps(pattern.data(), 8);
  if (fd_ < 0) {
    error_ = std::string("cannot create a temporary file in ") + folder.string() + ": " + std::strerror(errno);
    return;
  }
  temp_ = pattern;
}

AtomicFileSink::~AtomicFileSink() { Discard(); }

void AtomicFileSink::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) {
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
    temp_.clear();
  }
}

bool AtomicFileSink::Write(std::string_view bytes) {
  if (fd_ < 0) return false;
  // Fills across calls: chunks of 10 and 10 bytes add 10 and then 6.
  if (head_.size() < 16) head_.append(bytes.substr(0, 16 - head_.size()));
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = std::string("write failed: ") + std::strerror(errno);
      return false;
    }
    // write may accept fewer bytes than asked, so the loop continues with the remainder.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool AtomicFileSink::Reset() {
  head_.clear();
  // Truncating does not move the file offset; without the seek the next write would leave a gap of
  // zeros at the start.
  return fd_ >= 0 && ::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0;
}

bool AtomicFileSink::Commit() {
  if (fd_ < 0) return false;
  const bool synced = ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  // Cleared before Discard can run, which would otherwise close the same descriptor number again.
  fd_ = -1;
  if (!synced || !closed) {
    error_ = std::string("flush failed: ") + std::strerror(errno);
    Discard();
    return false;
  }
  if (std::rename(temp_.c_str(), destination_.c_str()) != 0) {
    error_ = std::string("rename failed: ") + std::strerror(errno);
    Discard();
    return false;
  }
  temp_.clear();
  // Make the rename itself durable.
  const auto folder = destination_.parent_path().empty() ? std::filesystem::path(".") : destination_.parent_path();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace platform
