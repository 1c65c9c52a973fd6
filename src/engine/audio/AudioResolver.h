// AudioResolver: turns an audio resource name ("Audio/confirmMenu") into a file under the
// assets folder: the name itself when it carries an extension and exists, otherwise the first
// of name + ".ogg", ".mp3", ".wav", ".flac" that exists.
//
// Threads: any (it only reads the file system).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class AudioResolver {
 public:
  explicit AudioResolver(std::filesystem::path root = {}) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

  /// The file of `name`, or nullopt when there is none (or the name tries to leave the root).
  std::optional<std::filesystem::path> Resolve(const std::string& name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
