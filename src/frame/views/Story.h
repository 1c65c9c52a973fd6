// What the frame uses of the song selection and story screens: the song list (its shipped
// song ids, and a reload of one of its tabs, built by the menus), the story dialogue box
// (built by the menus) and the story week panel (built by the menus into mode select).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

struct ListSongController : public engine::Component {
  /// Ids of the songs whose chart data ships with the game (read from the catalogue once).
  static const std::vector<std::string>& listSongIds();
  /// Fills the list with the songs of `tab` (the list's tab numbers) and shows it; with
  /// `jump` it scrolls to the tab's own place, else to the top.
  virtual void loadListSong(int tab, bool jump) = 0;
  /// The tab shown (0 until one is loaded).
  int currentTab = 0;
};

class DialogView : public engine::Component {
 public:
  /// Shows the dialogue script `resourcePath` ("maps/" + songId + "Dialogue" before a song) and
  /// hides the box's object when it is over, then calls `onDone`; a missing script does both
  /// at once.
  virtual void Load(std::string_view resourcePath, std::function<void()> onDone) = 0;
};

/// The story week panel of mode select (built by the menus): opened on the story sub-screens,
/// closed with them.
class WeekSelectView : public engine::Component {
 public:
  static inline engine::Handle<WeekSelectView> ins{};
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace game
