// Random UUIDs (version 4) as 36 lower-case characters, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// A UUID's 36 characters held in place: making one allocates nothing (records made many times
/// a second carry one).
class UuidText {
 public:
  std::string_view view() const { return {chars_.data(), chars_.size()}; }

 private:
  friend UuidText UuidTextFromBytes(std::array<uint8_t, 16> bytes);
  std::array<char, 36> chars_{};
};

/// A new random UUID from the operating system's random source. Any thread.
std::string NewUuid();
UuidText NewUuidText();
/// The UUID text of 16 bytes, with the version and variant bits set (v4).
std::string UuidFromBytes(std::array<uint8_t, 16> bytes);
UuidText UuidTextFromBytes(std::array<uint8_t, 16> bytes);
/// True for the 36-character lower-case form with hyphens at 8, 13, 18 and 23.
bool IsUuid(std::string_view text);

}  // namespace platform
