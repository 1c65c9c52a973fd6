/*
 * Looks for gaps in the generated content and logs each one. Start on either checker just calls
 * Check, which can also be called directly and returns the number of problems it logged. The
 * character check reads the fields of live objects through handles, while the song check walks the
 * catalogue and asks two replaceable functions whether a resource exists and what text it holds.
 * Without replacements, both functions search the installed assets folder by file stem.
 */
#include "frame/devtools/ContentChecks.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "frame/views/characters/Character.h"
#include "platform/files/DataFolders.h"

namespace game {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

/// The first file "<folder>/<stem>.*" under the installed assets.
std::filesystem::path FindAsset(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path full = platform::InstalledAssetsFolder() / path;
  std::error_code ec;
  // A missing folder gives an empty path; the error_code overloads keep this test and the opening
  // of the iterator from throwing.
  if (!fs::is_directory(full.parent_path(), ec)) return {};
  for (const auto& entry : fs::directory_iterator(full.parent_path(), ec))
    if (entry.is_regular_file() && entry.path().stem() == full.filename()) return entry.path();
  return {};
}

}  // namespace

bool MapClipNameMatches(std::string_view clipName, std::string_view mapName) {
  // With no '_', find gives npos and substr keeps the whole name. "Tutorial_easy" gives
  // "tutorial", which occurs in "Map Tutorial 1"; an empty head matches every map name.
  const std::string_view head = clipName.substr(0, clipName.find('_'));
  return Lower(mapName).find(Lower(head)) != std::string::npos;
}

void CharacterDataUnitTest::Start() { Check(); }

int CharacterDataUnitTest::Check() const {
  int problems = 0;
  auto error = [&problems](const std::string& line) {
    engine::Log().error("{}", line);
    ++problems;
  };
  for (const auto& h : listCharacters) {
    const engine::GameObject* go = h.get();
    // A handle whose object is gone is skipped and not counted as a problem.
    if (!go) continue;
    const std::string& name = go->name();
    engine::Log().info("START Checking character {}", name);
    const Character* c = go->GetComponent<Character>();
    if (!c) {
      error(name + " :: thieu class Character");
      continue;
    }
    if (!c->idleClip) error(name + " :: Character thieu idleClip");
    if (!c->iconDie) error(name + " :: Character thieu iconDie");
    if (!c->icon) error(name + " :: Character thieu icon");
    if (!c->animator) error(name + " :: Character thieu animator");
  }
  return problems;
}

void SongDataUnitTest::Start() { Check(); }

int SongDataUnitTest::Check() const {
  auto exists = resourceExists ? resourceExists : [](const std::string& p) { return !FindAsset(p).empty(); };
  auto text = loadText ? loadText : [](const std::string& p) {
    const auto file = FindAsset(p);
    if (file.empty()) return std::string{};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    return body.str();
  };
  int problems = 0;
  if (songData) {
    for (const SongPtr& song : songData->listSong) {
      if (!song) continue;
      // The map is required only of songs marked for the build, the level text below of every
      // non-null song.
      if (song->isIncludeInBuild && !exists("maps/" + song->id)) {
        engine::Log().error("Thieu map trong build {}", song->id);
        ++problems;
      }
      // A missing file and an empty one both read as empty text, so either counts as one problem.
      if (text("Level/" + song->GetAudioBaseName()).empty()) {
        engine::Log().error("Thieu level trong build {}", song->id);
        ++problems;
      }
    }
  } else {
    engine::Log().warn("SongDataUnitTest: no catalogue to check");
  }
  engine::Log().info("Hoan thanh unit test songData");
  return problems;
}

}  // namespace game
