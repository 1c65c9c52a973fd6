// CharacterResourceCollectionController: the picker of characters (hero, partner or
// opponent). Its cells are made from `characterResourceTemplate`, one per resource of
// `collection`; a locked character shows its icon in the avatar picture, an owned one its
// model loaded through the resource and idling in the show area. Using a character (Use or
// the ad unlock) also puts it into the selected-character slot named by the picker object:
// "ListIconCharacter" the hero, "ListIconPT" the partner, "ListIconOP" the opponent, so the
// next battle shows it; a click only previews. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/views/characters/CharacterResource.h"
#include "frame/views/characters/Pickers.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class CharacterResourceCollectionController : public CharacterSelect {
 public:
  static constexpr const char* kEventOnlyGuide = "This character is received from event only!";
  static constexpr const char* kHeroPicker = "ListIconCharacter";
  static constexpr const char* kPartnerPicker = "ListIconPT";
  static constexpr const char* kOpponentPicker = "ListIconOP";

  /// Template of one cell: a CharacterSelectCell (its `image` an engine::ui::Image; a Button
  /// on the cell's object is bound to its OnClick).
  std::string characterResourceTemplate;
  CharacterResourceCollectionPtr collection;
  /// Where the collection was read from (named in the error when it is missing).
  std::string collectionResourcePath;
  engine::Handle<engine::ui::Image> imgCharacterAvatar;
  engine::Handle<engine::ui::Text> guideText;

  /// Rebuilds the cells from the collection, then the base.
  void InitSelection() override;
  /// The base, then the guide text.
  engine::Routine ShowCellPreview(CharacterSelectCell& cell) override;
  /// Locked: the icon in the avatar picture. Owned: the resource's model in the show area
  /// (the avatar when it fails to load).
  engine::Routine LoadCellModel(CharacterSelectCell& cell, std::shared_ptr<engine::Handle<engine::GameObject>> made) override;
  /// The base, then the slot of this picker.
  void UseCell(CharacterSelectCell& cell) override;
  /// The base (owns and uses the character), then shows it again: now owned, its model
  /// loads in place of its icon.
  void UnlockSelectedWithAds() override;
  void OnDisable() override;

 private:
  void ShowAvatar(const CharacterSelectCell* cell);
};

}  // namespace game
