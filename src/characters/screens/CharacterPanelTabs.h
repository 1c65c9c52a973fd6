// The tabs of the characters panel as a table: each row names the tab, the preference prefix
// of its picker and how the picker is built on its page. One more tab is one more row of
// kCharacterPanelTabs (CharacterPanelTabs.cpp); the panel's tab strip shares its width among
// the rows.
//
// A row's builder makes the picker's object under `parts.pages` (named as the picker wants to
// be found: "ListIconCharacter", "ListIconPT", ...), adds the picker and its own settings,
// then hands it to DressPickerPage, which gives it the shared panel parts, its cell row and
// its show area.
#pragma once

#include <span>
#include <string>

#include "engine/core/Handle.h"
#include "frame/views/characters/CharacterResource.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class CharacterSelect;

/// What the pages share (below the show window) and what one page is given.
struct CharacterPanelParts {
  engine::GameObject* pages = nullptr;  // parent of the pickers' objects (the cells panel)
  engine::GameObject* stand = nullptr;  // this page's show area
  engine::ui::Text* name = nullptr;
  engine::ui::Text* description = nullptr;
  engine::ui::Text* guide = nullptr;
  engine::GameObject* useButton = nullptr;
  engine::GameObject* adButton = nullptr;
  /// The picture of a locked character, over the show window.
  engine::ui::Image* avatar = nullptr;
  /// The collections of the generated registry (tests set their own).
  const ResourceManager* characters = nullptr;
};

struct CharacterPanelTab {
  const char* label;
  const char* selectId;
  CharacterSelect& (*build)(const CharacterPanelParts& parts, const CharacterPanelTab& row);
};

std::span<const CharacterPanelTab> CharacterPanelTabs();

/// Template name of the character cells (registered by RegisterCharacterPanelCell).
inline constexpr const char* kCharacterPanelCell = "CharacterPanelCell";

/// Gives `picker` (its object under parts.pages) its row's prefix, the shared texts and
/// buttons, a scrolling grid of cells on its object and the page's show area. Returns it.
CharacterSelect& DressPickerPage(CharacterSelect& picker, const CharacterPanelParts& parts, const CharacterPanelTab& row);

/// Fetches the icons of `picker`'s page (small cuts of the characters' sheets) and the sheet of
/// the character its show window opens on ahead, on the texture cache's workers, when the page
/// gives its characters their icons (a role's page); nothing otherwise.
void FetchPageIconsAhead(const CharacterSelect& picker);

/// The role's list for a picker: the default slot first, without the character it stands for
/// listed a second time under its own id (the two would look the same).
CharacterResourceCollectionPtr PanelCollection(const CharacterResourceCollectionPtr& role);

}  // namespace game
