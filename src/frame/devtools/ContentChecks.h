// Content checkers the developers run over the generated content. They only log (errors for
// what is missing) and change nothing; a broken entry is reported and the check goes on.
//  - CharacterDataUnitTest: every object of listCharacters has a Character with an idle clip,
//    a defeat icon, an icon and an animator.
//  - SongDataUnitTest: every built-in song has its "maps/" entry and its "Level/" text.
//  - MapClipNameMatches: the map-name rule (the clip name up to its first "_", lower-cased,
//    must occur in the lower-cased map name).
// Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/views/Song.h"

namespace engine {
class GameObject;
}

namespace game {

bool MapClipNameMatches(std::string_view clipName, std::string_view mapName);

class CharacterDataUnitTest final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> listCharacters;
  void Start() override;
  /// Runs the check; returns how many problems it logged.
  int Check() const;
};

class SongDataUnitTest final : public engine::Component {
 public:
  std::shared_ptr<const SongData> songData;
  /// True when a resource exists (path without extension, e.g. "Level/abc"); default: a
  /// file with that name and any extension in the installed assets folder.
  std::function<bool(const std::string&)> resourceExists;
  /// The text of a resource (empty when missing); default: the installed assets folder.
  std::function<std::string(const std::string&)> loadText;
  void Start() override;
  int Check() const;
};

}  // namespace game
