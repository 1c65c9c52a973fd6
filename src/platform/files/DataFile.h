// Reading one file from the data folder (settings, stores, downloads) with every way it can
// be wrong answered as a value: missing, not a regular file (a folder, a FIFO, a device, a
// symlink loop), unreadable (permissions, I/O error), too large, or not what the reader
// expected. Never throws, never blocks on a FIFO (the file is opened non-blocking and its type
// checked before the first read).
//
// ReportDataFile writes the one log line a reader owes for a file it falls back from, and
// moves a damaged file of the game's own aside (never deletes it) so the next write starts
// afresh and the evidence stays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class FileProblem { None, Missing, NotAFile, Unreadable, TooLarge, Malformed };

/// "missing", "not a regular file", "unreadable", "too large", "not what we expected".
std::string_view ToString(FileProblem problem);

/// The largest file ReadDataFile reads unless told otherwise (the game's own files are a
/// few megabytes at most; a downloaded image or chart well under this).
inline constexpr uint64_t kMaxDataFileBytes = 256ull << 20;

struct FileRead {
  FileProblem problem = FileProblem::Missing;
  std::string bytes;  // the whole file when problem is None
  std::string reason;  // why, when it is not: "not a regular file (a FIFO)"
  std::string error;   // the same, naming the file
  bool ok() const { return problem == FileProblem::None; }
};

/// The whole file, or why not. Follows symlinks (a loop is "not a regular file").
FileRead ReadDataFile(const std::filesystem::path& path, uint64_t maxBytes = kMaxDataFileBytes);

/// A FileRead that failed for the reader's own reason ("not what we expected").
FileRead Malformed(const std::filesystem::path& path, std::string_view why);

/// Whose file it is: the game writes its own (a damaged one is moved aside); a person or a
/// build writes the others (they are left where they are).
enum class FileOwner { Game, Person };

/// Logs one line for a file the reader falls back from: "<what> <file>: <why>; <fallback>".
/// A missing file is the quiet "nothing stored yet" (no line). A file of the game's own that
/// is not a regular file or not what was expected is moved aside (MoveAside). Does nothing
/// when `read` is ok.
void ReportDataFile(std::string_view what, const std::filesystem::path& path, const FileRead& read,
                    std::string_view fallback, FileOwner owner);

}  // namespace platform
