// What the frame uses of the song selection and story screens. The story dialogue stand-in
// ends at once and hides its box; the week panel comes with the mode-select screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

struct ListSongController {
  /// Ids of the songs whose chart data ships with the game (read from the catalogue once).
  static const std::vector<std::string>& listSongIds();
};

class DialogView : public engine::Component {
 public:
  /// Plays the dialogue "maps/" + songId + "Dialogue"; the stand-in has none, so it hides its
  /// own object at once and calls `onDone`.
  virtual void Load(std::string_view resourcePath, std::function<void()> onDone);
};

class WeekSelectView : public engine::Component {
 public:
  static inline engine::Handle<WeekSelectView> ins{};
};

}  // namespace game
