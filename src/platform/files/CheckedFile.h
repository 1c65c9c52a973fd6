// Checked files: a payload followed by a one-line trailer "\n#check <length> <crc32>\n", so
// that a truncated, zero-filled or bit-flipped save is recognised as damaged instead of being
// read as wrong values. Written atomically through Files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/Files.h"

namespace platform {

/// CRC-32 (the zlib polynomial) of `data`.
uint32_t Crc32(std::string_view data);

/// Writes `payload` plus its trailer atomically (see Files::WriteText).
Status WriteChecked(Files& files, const std::filesystem::path& path, std::string_view payload);

enum class CheckedState { Ok, Missing, Damaged, Unreadable };

struct CheckedRead {
  CheckedState state = CheckedState::Missing;
  std::string payload;  // set when state is Ok
  std::string error;    // why, when not Ok
};

/// Reads and verifies a checked file. Never throws; a damaged file is reported, not changed.
CheckedRead ReadChecked(const Files& files, const std::filesystem::path& path);

/// ReadChecked for a save the game falls back from: a damaged file is moved aside
/// (MoveAside, logged) so the next save does not overwrite the evidence; a missing file is
/// the quiet "no save yet". Returns the payload when the file was whole.
Result<std::string> LoadChecked(const Files& files, const std::filesystem::path& path);

}  // namespace platform
