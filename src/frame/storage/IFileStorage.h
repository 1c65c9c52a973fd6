// IFileStorage: whole files by full path (the picture cache and other downloads use it).
// Reads give an empty optional when the file is missing or unreadable (logged, never thrown);
// writes replace the file atomically and return the path, or the empty text on failure
// (logged with the path and the reason; an existing file is then left as it was).
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IFileStorage {
 public:
  virtual ~IFileStorage() = default;
  virtual bool Exists(const std::string& path) const = 0;
  /// Removes the file; true when it is gone afterwards (a missing file counts as gone).
  virtual bool Delete(const std::string& path) = 0;
  virtual std::optional<std::string> ReadText(const std::string& path) const = 0;
  virtual std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) const = 0;
  /// Creates the file's folder when missing, then replaces the file's content.
  virtual std::string WriteText(const std::string& path, std::string_view text) = 0;
  virtual std::string WriteBytes(const std::string& path, std::span<const uint8_t> bytes) = 0;
};

}  // namespace game
