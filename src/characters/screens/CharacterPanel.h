// CharacterPanel: the "Characters" panel of mode select. One page per tab, each a picker
// (CharacterSelect) with its own row of cells and its own show area in the world; the name,
// description, guide line and the Use / ad buttons below the show window are shared and
// always belong to the page on show. ShowPage(i) turns tab i on (its TabHeader through the
// picker's Open), hides the other pages and their show areas and shows the selected cell of
// page i again; Close runs the page's picker Close (interstitial and loading overlay, the
// mode-select screen back) and hides the panel. The back key closes an open panel instead of
// asking to quit. While the selected item is owned and in use the "In use" plate stands
// where the Use button would. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterSelect;
class TabHeader;

class CharacterPanel : public engine::Component {
 public:
  struct Page {
    engine::Handle<CharacterSelect> picker;
    engine::Handle<TabHeader> tab;
    /// The page's show area (a world object the camera draws behind the window).
    engine::Handle<engine::GameObject> stand;
  };
  std::vector<Page> pages;
  /// Shown while the selected item is owned and in use.
  engine::Handle<engine::GameObject> inUseNote;
  /// The world behind the show window (backdrop and stands), shown with the panel.
  engine::Handle<engine::GameObject> world;

  /// Shows the panel on `page` (the first when out of range).
  void Open(int page = 0);
  /// Shows page `index` (ignored when out of range or already shown).
  void ShowPage(int index);
  /// The shown page's Close, then hides the panel and its world.
  void Close();
  bool isOpen() const;
  int shownPage() const { return shown_; }
  CharacterSelect* shownPicker() const;

  void Awake() override;
  void LateUpdate() override;

 private:
  int shown_ = -1;
  engine::Connection back_;
};

}  // namespace game
