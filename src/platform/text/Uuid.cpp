/*
 * Makes UUID text from random or given bytes and checks the form of existing text. Both ways of
 * making one end in UuidTextFromBytes, which overwrites six bits of the input, so the original
 * bytes cannot be fully recovered from the text.
 */
#include "platform/text/Uuid.h"

#include <random>

namespace platform {

std::string NewUuid() { return std::string(NewUuidText().view()); }

UuidText NewUuidText() {
  std::random_device source;  // the kernel's random source, not the game's seeded one
  std::array<uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const uint32_t r = source();
    // Each draw supplies four bytes, lowest first.
    for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(r >> (8 * k));
  }
  return UuidTextFromBytes(bytes);
}

std::string UuidFromBytes(std::array<uint8_t, 16> bytes) { return std::string(UuidTextFromBytes(bytes).view()); }

UuidText UuidTextFromBytes(std::array<uint8_t, 16> bytes) {
  // The low four bits stay and the high four become 4: 0xFF turns into 0x4F.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  // Two bits are fixed, so this byte's first hex digit is 8, 9, a or b: 0xFF turns into 0xBF.
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  UuidText text;
  std::size_t at = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // These are byte indexes; with two characters per byte and the earlier hyphens they land at
    // text positions 8, 13, 18 and 23.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.chars_[at++] = '-';
    text.chars_[at++] = kHex[bytes[i] >> 4];
    text.chars_[at++] = kHex[bytes[i] & 0x0F];
  }
  return text;
}

bool IsUuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    // Only the form is checked: upper-case digits fail, while the version and variant digits may
    // be any hex digit.
    if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace platform
