/*
 * Reads a whole file into memory and turns each failure it detects into a FileRead value carrying
 * a problem kind, a short reason and a message with the path. ReadDataFile opens first and then
 * checks type and size on the descriptor, so the checks and the reads concern the same file even
 * if the path is replaced meanwhile. Problem builds the failed results, including those a parser
 * raises later through Malformed. ReportDataFile then decides whether a failure is ignored,
 * logged, or handed to MoveAside.
 */
#include "platform/files/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/files/Files.h"

namespace platform {
namespace {

/// Closes a descriptor on every path.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  // Copying is deleted because two owners would close the same number twice, and by then it could
  // belong to another open file.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// A FIFO at /a/b gives the reason "not a regular file (a FIFO)" and the error "/a/b: not a regular
// file (a FIFO)". An empty `why` drops the brackets.
FileRead Problem(FileProblem problem, const std::filesystem::path& path, std::string_view why) {
  FileRead r;
  r.problem = problem;
  r.reason = std::string(ToString(problem));
  if (!why.empty()) r.reason += " (" + std::string(why) + ")";
  r.error = path.string() + ": " + r.reason;
  return r;
}

FileRead OpenProblem(const std::filesystem::path& path, int err) {
  switch (err) {
    case ENOENT: return Problem(FileProblem::Missing, path, {});
    case ELOOP: return Problem(FileProblem::NotAFile, path, "a symlink loop");
    case ENOTDIR: return Problem(FileProblem::NotAFile, path, "a folder on its path is a file");
    // Opening a socket by path fails with ENXIO, so it is classified here and never reaches the
    // fstat check.
    case ENXIO: return Problem(FileProblem::NotAFile, path, "a socket or device");
    default: return Problem(FileProblem::Unreadable, path, std::strerror(err));
  }
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a plain file";
}

}  // namespace

std::string_view ToString(FileProblem problem) {
  switch (problem) {
    case FileProblem::None: return "ok";
    case FileProblem::Missing: return "missing";
    case FileProblem::NotAFile: return "not a regular file";
    case FileProblem::Unreadable: return "unreadable";
    case FileProblem::TooLarge: return "too large";
    case FileProblem::Malformed: return "not what we expected";
  }
  return "?";
}

FileRead ReadDataFile(const std::filesystem::path& path, uint64_t maxBytes) {
  // Non-blocking, so that opening a FIFO returns at once; the type is checked before any read.
  const int raw = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (raw < 0) return OpenProblem(path, errno);
  const Fd fd(raw);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return Problem(FileProblem::Unreadable, path, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Problem(FileProblem::NotAFile, path, KindOf(st.st_mode));
  const auto size = static_cast<uint64_t>(st.st_size);
  // Checked before the resize below, so an oversized file costs no memory.
  if (size > maxBytes)
    return Problem(FileProblem::TooLarge, path, std::to_string(size) + " bytes, at most " + std::to_string(maxBytes));
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) (void)::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

  FileRead r;
  r.bytes.resize(static_cast<std::size_t>(size));
  std::size_t done = 0;
  for (;;) {
    // A full buffer does not prove the end of the file; only a read returning 0 does. A 100-byte
    // file with a limit of 10000 fills the buffer, grows it to 4196, reads 0 and is cut back to
    // 100.
    if (done == r.bytes.size()) {
      // The file may have grown since fstat: read on in steps, up to the limit.
      if (r.bytes.size() >= maxBytes) {
        // At the limit there is no room to grow, so one spare byte tells a file that ends exactly
        // here from one that continues.
        char extra = 0;
        if (::read(fd.get(), &extra, 1) > 0) return Problem(FileProblem::TooLarge, path, "it grew while it was read");
        break;
      }
      r.bytes.resize(static_cast<std::size_t>(std::min<uint64_t>(maxBytes, r.bytes.size() + 4096)));
    }
    const ssize_t n = ::read(fd.get(), r.bytes.data() + done, r.bytes.size() - done);
    // A signal interrupted the call before any byte was transferred, so the same read is repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Problem(FileProblem::Unreadable, path, std::strerror(errno));
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Drops the unused tail left by the last growth step or by a file that shrank after fstat.
  r.bytes.resize(done);
  r.problem = FileProblem::None;
  return r;
}

FileRead Malformed(const std::filesystem::path& path, std::string_view why) {
  return Problem(FileProblem::Malformed, path, why);
}

void ReportDataFile(std::string_view what, const std::filesystem::path& path, const FileRead& read,
                    std::string_view fallback, FileOwner owner) {
  if (read.ok() || read.problem == FileProblem::Missing) return;
  // TooLarge and Unreadable files stay in place even when the game owns them, since neither result
  // shows that the contents are damaged.
  const bool moveAside = owner == FileOwner::Game &&
                         (read.problem == FileProblem::NotAFile || read.problem == FileProblem::Malformed);
  if (!moveAside) {
    engine::Log().warn("{} {}; {}", what, read.error, fallback);
    return;
  }
  // MoveAside writes the one line (where it went, or why it could not be moved).
  (void)MoveAside(path, fmt::format("{}: {}; {}", what, read.reason, fallback));
}

}  // namespace platform
