// FreePlayTabHeaderController: the free-play screen's header row. When it starts (instead of
// collecting the headers it already holds) it creates, in this order under its own object:
// "ALL"; "NEW" when the list has new songs; "Favorite" when the list holds a favourite of its
// mode; one header per week that has songs in the list's mode, labelled with the week's
// singer and showing its opponent's icon; then it moves the search box after them. Each
// header's click makes it the active one and opens its tab in the list. "ALL" starts active.
// While a search filters the list no header is active; when the search is cleared the one
// active before comes back (a header clicked meanwhile ends the search's hold on the row).
//
// The headers come from the four factories the screen sets (each makes a header with a
// Button under the given parent); the row's layout is the screen's. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "frame/ui/tabs/TabController.h"
#include "frame/views/GameModes.h"
#include "menus/freeplay/WeekInfo.h"

namespace engine {
class GameObject;
}

namespace game {
class LevelController;
}

namespace game::freeplay {

class FreePlayTabHeader;
class ListSongController;

class FreePlayTabHeaderController : public TabController {
 public:
  static constexpr const char* kAllLabel = "ALL";
  static constexpr const char* kNewLabel = "NEW";
  static constexpr const char* kFavoriteLabel = "Favorite";

  using HeaderFactory = std::function<FreePlayTabHeader&(engine::GameObject& parent)>;

  HeaderFactory tabAllPrefab, tabNewPrefab, tabFavoritePrefab, tabHeaderPrefab;
  engine::Handle<engine::GameObject> gSearchBox;
  engine::Handle<ListSongController> listSongController;

  /// The headers made by LoadListTabHeader (null when not made).
  engine::Handle<FreePlayTabHeader> tabAll, tabNew, tabFavorite;
  std::vector<WeekInfo> weekInfos;

  /// LoadListTabHeader, unless it ran already.
  void Start() override;
  /// Builds the row (see the top). Runs once; later calls do nothing.
  void LoadListTabHeader();
  /// Whether a search filters the list: on, every header goes dark (the lit one is kept);
  /// off again, the kept one lights up.
  void ShowSearching(bool searching);
  bool searching() const { return searching_; }
  /// Weeks 0 up to the level state's highest local week that have songs in `mode`, each
  /// from its first song; the opponent icon is null when the song names none.
  static std::vector<WeekInfo> BuildWeekInfos(const LevelController& level, GameMode mode);

 private:
  /// A header from `factory` with `label` and `icon` (SetIcon), whose click makes it active
  /// and then runs `open` on the list; null without a factory.
  FreePlayTabHeader* MakeHeader(const HeaderFactory& factory, const std::string& label, engine::SpritePtr icon,
                                std::function<void(ListSongController&, FreePlayTabHeader&)> open);
  bool loaded_ = false;
  bool searching_ = false;
  engine::Handle<FreePlayTabHeader> litBeforeSearch_;
};

}  // namespace game::freeplay
