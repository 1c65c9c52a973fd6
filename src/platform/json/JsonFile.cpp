/*
 * Chains reading, parsing and the root check, and folds a failure at any of them into the one
 * FileRead, so callers test a single result. LoadJsonObjectFile adds the reporting and reduces the
 * outcome to an optional.
 */
#include "platform/json/JsonFile.h"

#include "platform/json/JsonParse.h"

namespace platform {

JsonFileRead ReadJsonObjectFile(const std::filesystem::path& path) {
  JsonFileRead out;
  out.file = ReadDataFile(path);
  if (!out.file.ok()) return out;
  auto json = ParseJson(out.file.bytes);
  if (!json) {
    out.file = Malformed(path, json.error());
  } else if (!json.value().is_object()) {
    // Text such as "[1]" parses correctly but ends up here, with `json` left null.
    out.file = Malformed(path, "not a JSON object");
  } else {
    out.json = std::move(json).value();
  }
  return out;
}

std::optional<nlohmann::json> LoadJsonObjectFile(std::string_view what, const std::filesystem::path& path,
                                                 std::string_view fallback, FileOwner owner) {
  JsonFileRead read = ReadJsonObjectFile(path);
  if (read.ok()) return std::move(read.json);
  ReportDataFile(what, path, read.file, fallback, owner);
  return std::nullopt;
}

}  // namespace platform
