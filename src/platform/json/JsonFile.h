// A JSON object read from a data-folder file: ReadDataFile, then ParseJson, then the check that
// the root is an object. Anything else comes back as a FileRead problem ("not what we
// expected" for text that is not a JSON object), never as an exception.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/files/DataFile.h"

namespace platform {

struct JsonFileRead {
  FileRead file;  // problem None when `json` holds the object
  nlohmann::json json;
  bool ok() const { return file.ok(); }
};

JsonFileRead ReadJsonObjectFile(const std::filesystem::path& path);

/// ReadJsonObjectFile, reporting a file it could not use (ReportDataFile: one line naming
/// `what`, the file and `fallback`; a damaged file of the game's own moved aside). Nullopt for
/// a missing file too, without a line.
std::optional<nlohmann::json> LoadJsonObjectFile(std::string_view what, const std::filesystem::path& path,
                                                 std::string_view fallback, FileOwner owner);

}  // namespace platform
