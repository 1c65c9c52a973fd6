/*
 * Turns a save name into a path and moves lists of texts through JSON to and from that file.
 * SaveObject and LoadObject both start at FileOf, so a refused name or an unset folder ends the
 * call before the disk is touched. Loading is all or nothing: a single bad entry discards the
 * whole list.
 */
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
  // Names made only of dots, such as "." and "..", would mean folders; ".a" still passes because
  // it holds another character.
  return name.find_first_not_of('.') != std::string_view::npos;
}

platform::Result<fs::path> BinarySaveFile::FileOf(std::string_view name) const {
  // Only an empty name falls back to the default. A refused name is an error, so it can't land in
  // the default save by mistake.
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
  // A folder or FIFO in its place, or text that is not a list of texts, is moved aside (kept,
  // out of the way of the next save); an unreadable file is left alone.
  platform::FileRead read = platform::ReadDataFile(file.value());
  std::vector<std::string> out;
  if (read.ok()) {
    auto tree = platform::ParseJson(read.bytes);
    if (!tree) {
      // Overwriting the read result sends content faults down the same reporting branch as failed
      // reads.
      read = platform::Malformed(file.value(), tree.error());
    } else if (!tree.value().is_array()) {
      read = platform::Malformed(file.value(), "not a list");
    } else {
      for (const auto& entry : tree.value()) {
        if (!entry.is_string()) {
          read = platform::Malformed(file.value(), "an entry is not a text");
          // Entries gathered so far stay in out, but the failed read state below keeps them from
          // being returned.
          break;
        }
        out.push_back(entry.get<std::string>());
      }
    }
  }
  if (!read.ok()) {
    platform::ReportDataFile("save", file.value(), read, "loading none", platform::FileOwner::Game);
    return std::nullopt;
  }
  // An empty JSON array arrives here as an empty list, which callers can tell apart from no save
  // at all.
  return out;
}

}  // namespace game
