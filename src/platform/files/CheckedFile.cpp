/*
 * Appends a length and a checksum to a payload on writing, and on reading returns the payload only
 * if both still match. Trailer and Verify are the two halves of the format and must change
 * together. ReadChecked sorts the outcome into states without touching the file; LoadChecked adds
 * the reaction, moving damaged files aside but leaving unreadable ones in place.
 */
#include "platform/files/CheckedFile.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "engine/core/Log.h"
#include "platform/files/DataFile.h"

namespace platform {
namespace {

constexpr std::string_view kTag = "\n#check ";

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    // Eight shift steps work out the effect of one byte value in advance, so Crc32 needs one table
    // lookup per byte.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr auto kCrcTable = MakeCrcTable();

std::string Trailer(std::string_view payload) {
  char buf[48];
  // The payload "abc" gives "3 352441c2" after the tag. The checksum is padded to eight digits, as
  // Verify requires.
  std::snprintf(buf, sizeof buf, "%zu %08x\n", payload.size(), static_cast<unsigned>(Crc32(payload)));
  return std::string(kTag) + buf;
}

template <typename T>
bool ParseField(std::string_view text, T& out, int base) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return ec == std::errc() && end == text.data() + text.size();
}

/// The payload of a whole checked text, or why it is damaged.
Result<std::string> Verify(const std::string& text) {
  // Searches from the end, so a payload that contains the tag text itself is still split at the
  // real trailer.
  const std::size_t tag = text.rfind(kTag);
  if (tag == std::string::npos || text.empty() || text.back() != '\n') return Fail("no check line (cut short?)");
  // The final 1 leaves out the closing newline, which the check above has made certain is there.
  const std::string_view line = std::string_view(text).substr(tag + kTag.size(), text.size() - tag - kTag.size() - 1);
  const std::size_t space = line.find(' ');
  std::size_t length = 0;
  uint32_t crc = 0;
  const std::string_view crcText = space == std::string_view::npos ? "" : line.substr(space + 1);
  // from_chars would also take capital letters or fewer digits; only the exact form Trailer writes
  // is accepted.
  const bool crcCanonical =
      crcText.size() == 8 && crcText.find_first_not_of("0123456789abcdef") == std::string_view::npos;
  if (!crcCanonical || !ParseField(line.substr(0, space), length, 10) || !ParseField(crcText, crc, 16))
    return Fail("unreadable check line");
  // The tag's position equals the payload's length, so a file that lost bytes in the middle fails
  // here.
  if (length != tag) return Fail("length does not match (cut short?)");
  std::string payload = text.substr(0, tag);
  if (Crc32(payload) != crc) return Fail("checksum does not match");
  return payload;
}

}  // namespace

uint32_t Crc32(std::string_view data) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : data) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

Status WriteChecked(Files& files, const std::filesystem::path& path, std::string_view payload) {
  std::string text(payload);
  text += Trailer(payload);
  return files.WriteText(path, text);
}

CheckedRead ReadChecked(const Files& files, const std::filesystem::path& path) {
  (void)files;  // the read goes through ReadDataFile, which never blocks or throws
  FileRead read = ReadDataFile(path);
  switch (read.problem) {
    case FileProblem::None:
    // Text the reader finds malformed is not rejected yet; Verify decides from the length and
    // checksum.
    case FileProblem::Malformed: break;
    case FileProblem::Missing: return {CheckedState::Missing, {}, "missing " + path.string()};
    // A folder or a FIFO where the save belongs: damaged, so it is moved out of the way of the next save.
    case FileProblem::NotAFile: return {CheckedState::Damaged, {}, read.reason};
    case FileProblem::Unreadable:
    case FileProblem::TooLarge: return {CheckedState::Unreadable, {}, read.error};
  }
  auto payload = Verify(read.bytes);
  if (!payload) return {CheckedState::Damaged, {}, payload.error()};
  return {CheckedState::Ok, std::move(payload).value(), {}};
}

Result<std::string> LoadChecked(const Files& files, const std::filesystem::path& path) {
  CheckedRead read = ReadChecked(files, path);
  switch (read.state) {
    case CheckedState::Ok: return std::move(read.payload);
    case CheckedState::Missing: return Fail(read.error);
    case CheckedState::Unreadable:
      engine::Log().warn("cannot read {}: {}", path.string(), read.error);
      return Fail(read.error);
    // The load fails with the read error whether or not the move succeeds.
    case CheckedState::Damaged: (void)MoveAside(path, read.error); return Fail(read.error);
  }
  return Fail(read.error);
}

}  // namespace platform
