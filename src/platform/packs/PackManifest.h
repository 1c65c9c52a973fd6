// The manifest of an asset pack: <pack folder>/manifest.json, written by the content
// generator as {"name", "songs": [ids], "files": [{"path", "size"}], "totalSize"}.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/Result.h"

namespace platform {

struct PackFile {
  std::string path;  // relative to the pack folder, never leaving it
  uint64_t size = 0;
};

struct PackManifest {
  std::string name;
  std::vector<std::string> songs;
  std::vector<PackFile> files;
  uint64_t totalSize = 0;
};

/// Reads <folder>/manifest.json. Fails (with the file and the reason) when it is missing, not
/// JSON, has no name, or names a file outside the folder. A missing totalSize is the sum of
/// the files' sizes.
Result<PackManifest> LoadPackManifest(const std::filesystem::path& folder);

}  // namespace platform
