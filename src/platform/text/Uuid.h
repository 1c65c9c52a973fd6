// Random UUIDs (version 4) as 36 lower-case characters, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// A new random UUID from the operating system's random source. Any thread.
std::string NewUuid();
/// The UUID text of 16 bytes, with the version and variant bits set (v4).
std::string UuidFromBytes(std::array<uint8_t, 16> bytes);
/// True for the 36-character lower-case form with hyphens at 8, 13, 18 and 23.
bool IsUuid(std::string_view text);

}  // namespace platform
