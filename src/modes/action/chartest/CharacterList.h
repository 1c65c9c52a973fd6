// The character list of the character-test menu ("CharacterSelect"): a grid of the characters
// of CharacterConfig, each an icon with a lock (locked) or a detail button (unlocked).
//
//   ListCharacterController  the grid: `ins`, the config it lists, the factory of its entries
//                            and the object they go under. At start it unlocks the starter
//                            characters (the remote text "UNLOCKCID"); LoadListCharacter builds
//                            the entries, once per list.
//   CharacterItemUI          one entry: its index in the config and its data. A locked one
//                            unlocks with a rewarded ad (the character and its first song); an
//                            unlocked one opens the detail panel (CharacterDetailUI.h).
//   CharacterSelectionController  a list of character ids kept as plain data.
//
// Unlocks live in the progress preferences: "unlock_char_" + id, and the character-test song
// unlock of (first song, character). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "frame/views/characters/CharacterConfig.h"

namespace engine::ui {
class Image;
class Text;
}

namespace game {

class CharacterItemUI;

/// The ids of an "UNLOCKCID" text: split at ",", each trimmed, empty ones left out.
std::vector<std::string> SplitCharacterIds(std::string_view text);

/// The name a character is shown with: its id with a capital first letter.
std::string CharacterDisplayName(const std::string& id);

/// Stores `character` as unlocked with its first song (a character without songs is unlocked
/// alone, logged).
void UnlockCharacterWithFirstSong(const CharacterData& character);

class ListCharacterController : public engine::Component {
 public:
  static inline engine::Handle<ListCharacterController> ins{};

  CharacterConfig characterConfig;
  /// Makes one entry under the given parent.
  std::function<CharacterItemUI&(engine::GameObject&)> itemTemplate;
  engine::Handle<engine::GameObject> container;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// With the global game state only: every "UNLOCKCID" id the config has is unlocked with its
  /// first song; ids the config lacks are ignored. Runs once per list.
  void UnlockCharacterDefault();
  /// One entry per character of the config, in order, under `container`; once per list (the
  /// starter unlocks run first when they have not yet).
  void LoadListCharacter();

  bool IsBuilt() const { return built_; }
  /// The entries made, in config order (dead handles once destroyed).
  const std::vector<engine::Handle<CharacterItemUI>>& items() const { return items_; }

 private:
  bool built_ = false;
  bool defaultsDone_ = false;
  std::vector<engine::Handle<CharacterItemUI>> items_;
};

class CharacterItemUI : public engine::Component {
 public:
  static constexpr const char* kUnlockFailedToast = "There is an error happened, please try again!";

  int id = -1;
  engine::Handle<engine::ui::Image> icon;
  CharacterData data;
  engine::Handle<engine::GameObject> iconLock;
  engine::Handle<engine::GameObject> btnDetail;
  engine::Handle<engine::ui::Text> nameText;  // may be empty

  /// Keeps both; the icon shows the character's picture at its aspect (the entry's placeholder
  /// look without one); the lock shows for a locked character, the detail button for an
  /// unlocked one.
  void SetInfo(int index, const CharacterData& character);
  /// The index becomes the level state's current character; the detail panel shows it.
  void ShowCharacterDetail();
  /// A rewarded ad: watched, OnUnlockedByAd; failed or skipped, the toast kUnlockFailedToast.
  /// An outcome that arrives after the entry is gone does nothing.
  void UnlockCharacter();
  /// The character and its first song stored as unlocked; the lock hidden, the detail button
  /// shown.
  void OnUnlockedByAd();

 private:
  void ShowLockState(bool unlocked);
};

class CharacterSelectionController : public engine::Component {
 public:
  std::vector<std::string> charcterList;
};

}  // namespace game
