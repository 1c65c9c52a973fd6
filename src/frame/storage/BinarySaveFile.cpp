#include "frame/storage/BinarySaveFile.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/files/DataFile.h"
#include "platform/json/JsonParse.h"

namespace game {
namespace fs = std::filesystem;

BinarySaveFile& BinarySaveFile::Instance() {
  static BinarySaveFile instance;
  return instance;
}

bool BinarySaveFile::IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  const auto plain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  };
  if (!std::all_of(name.begin(), name.end(), plain)) return false;
  return name.find_first_not_of('.') != std::string_view::npos;
}

platform::Result<fs::path> BinarySaveFile::FileOf(std::string_view name) const {
  const std::string_view chosen = name.empty() ? kDefaultName : name;
  if (!IsPlainName(chosen)) return platform::Fail(fmt::format("'{}' is not a plain save name", chosen));
  if (folder_.empty()) return platform::Fail("no data folder set for saves");
  return folder_ / (std::string(chosen) + std::string(kExtension));
}

platform::Status BinarySaveFile::SaveObject(const std::vector<std::string>& value, std::string_view name) {
  auto file = FileOf(name);
  if (!file) {
    engine::Log().warn("save refused: {}", file.error());
    return file.status();
  }
  const std::string text = platform::DumpJson(nlohmann::json(value));
  return platform::Files(ops_).WriteText(file.value(), text);  // logs a failure with the path
}

std::optional<std::vector<std::string>> BinarySaveFile::LoadObject(std::string_view name) const {
  auto file = FileOf(name);
  if (!file) {
    engine::Log().warn("load refused: {}", file.error());
    return std::nullopt;
  }
  // A folder or FIFO in its place, or text that is not a list, is moved aside (kept, out of
  // the way of the next save); an unreadable file is left alone.
  const platform::FileRead read = platform::ReadDataFile(file.value());
  auto tree = read.ok() ? platform::ParseJson(read.bytes) : platform::Result<nlohmann::json>(platform::Fail(read.error));
  if (read.ok() && (!tree || !tree.value().is_array()))
    platform::ReportDataFile("save", file.value(), platform::Malformed(file.value(), tree ? "not a list" : tree.error()),
                             "loading none", platform::FileOwner::Game);
  else
    platform::ReportDataFile("save", file.value(), read, "loading none", platform::FileOwner::Game);
  if (!read.ok() || !tree || !tree.value().is_array()) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& entry : tree.value()) {
    if (!entry.is_string()) {
      engine::Log().warn("save {} is damaged (an entry is not a text); loading none", file.value().string());
      return std::nullopt;
    }
    out.push_back(entry.get<std::string>());
  }
  return out;
}

}  // namespace game
