// ContentProblem: one thing wrong with a progression content file, with where it was (the file
// and the JSON path inside it) and what was done about it. ProblemList collects them while the
// files are read.
#pragma once

#include <string>
#include <vector>

namespace game {

struct ContentProblem {
  enum class Severity { Warning, Error };
  Severity severity = Severity::Error;
  std::string file;  // "achievements.json"
  std::string path;  // "allAchievements[2].filters[1]"; empty for the file as a whole
  std::string message;

  /// "achievements.json: allAchievements[2].filters[1]" (the file alone when there is no path).
  std::string Where() const { return path.empty() ? file : file + ": " + path; }
  std::string ToString() const { return Where() + ": " + message; }
};

class ProblemList {
 public:
  void Error(std::string file, std::string path, std::string message) {
    items_.push_back({ContentProblem::Severity::Error, std::move(file), std::move(path), std::move(message)});
  }
  void Warn(std::string file, std::string path, std::string message) {
    items_.push_back({ContentProblem::Severity::Warning, std::move(file), std::move(path), std::move(message)});
  }
  const std::vector<ContentProblem>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  /// Adds "; " + `what` + " dropped" to every error reported since `since` (a size()), so the
  /// causes say what was lost.
  void NoteDropped(std::size_t since, const std::string& what) {
    for (std::size_t i = since; i < items_.size(); ++i)
      if (items_[i].severity == ContentProblem::Severity::Error) items_[i].message += "; " + what + " dropped";
  }
  std::vector<ContentProblem> Take() { return std::move(items_); }

 private:
  std::vector<ContentProblem> items_;
};

}  // namespace game
