/*
 * Finds the file for an audio name by testing candidates under root_ in a fixed order.
 */
#include "engine/audio/AudioResolver.h"

#include <array>

namespace engine {

std::optional<std::filesystem::path> AudioResolver::Resolve(const std::string& name) const {
  namespace fs = std::filesystem;
  if (name.empty()) return std::nullopt;
  const fs::path rel(name);
  if (rel.is_absolute()) return std::nullopt;
  // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  std::error_code ec;
  const fs::path base = root_ / rel;
  if (rel.has_extension() && fs::is_regular_file(base, ec)) return base;
  static constexpr std::array<const char*, 4> kExtensions = {".ogg", ".mp3", ".wav", ".flac"};
  for (const char* ext : kExtensions) {
    fs::path candidate = base;
    // Appends instead of replacing: "hit.v2" becomes "hit.v2.ogg".
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace engine
