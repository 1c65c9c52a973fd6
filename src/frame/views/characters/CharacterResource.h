// Character resources: the record of one selectable character, the registry of all of them and
// the ones the player picked.
//
// A resource's template is the engine template named `templateFolder` + "/" + `id`
// (RegisterCharacterTemplates in CharacterArt.h registers one per resource, drawn from the
// generated art "chars/<artId>"). The slots' default ids "default-hero", "default-partner" and
// "default-op" have no art of their own: they stand for the first character of their role in
// the generated collection (the default cast), and are listed first in their role. The
// resource's own loader instantiates it at once; a bundled resource (an asset-pack path) is loaded
// the same way, its pack having been installed by the pack store. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "frame/views/LoadSteps.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterResource {
 public:
  std::string id;
  std::string name;  // shown in pickers
  /// The generated art it is drawn with ("chars/<artId>.*"); `id` when empty.
  std::string artId;
  std::string assetBundleFilePath;
  std::string templateFolder = "Characters";
  engine::SpritePtr icon;  // may be null
  bool isUnlock = false;

  bool IsBundled() const { return !assetBundleFilePath.empty(); }
  /// The engine template this resource instantiates.
  std::string TemplateName() const { return templateFolder + "/" + id; }
  const std::string& ArtId() const { return artId.empty() ? id : artId; }

  /// Instantiates the template under `parent` (or in the active scene). Returns the object,
  /// or null (logged once per id) when no such template is registered or the engine is
  /// missing.
  engine::GameObject* Instantiate(engine::GameObject* parent = nullptr) const;
  /// The callback form: onSuccess with the new object, else onFailed. Either may be empty.
  void Load(std::function<void(engine::GameObject&)> onSuccess, std::function<void()> onFailed,
            engine::GameObject* parent = nullptr) const;
  /// The routine form: yields one LoadSucceeded or one LoadFailed, then ends.
  engine::Routine LoadRoutine(engine::GameObject* parent = nullptr) const;

  /// The loader the song-data layer installs at start-up: the resource's chain (its asset
  /// pack first, then the template). Its routine puts the outcome step value (LoadSucceeded
  /// or LoadFailed) into *outcome and yields nothing itself; its waits are the engine's.
  /// Empty: the routine forms instantiate the template at once.
  using ChainRoutine = std::function<engine::Routine(const CharacterResource&, engine::GameObject* parent,
                                                     std::shared_ptr<std::any> outcome)>;
  static inline ChainRoutine loaderChain{};
};

/// A component bound to the character resource it shows.
class CharacterResourceBinder : public engine::Component {
 public:
  std::shared_ptr<const CharacterResource> resource;
  /// Runs the bound resource's loader under this object and passes its step values on; ends
  /// at once, without passing it on, at a LoadFailed (logged). A LoadSucceeded carries the
  /// character.
  engine::Routine LoadFor();
};

using CharacterResourcePtr = std::shared_ptr<const CharacterResource>;

/// Registry of the selectable characters, compared by `id` (exact text).
class ResourceManager {
 public:
  std::vector<CharacterResourcePtr> allCharacters;
  std::vector<CharacterResourcePtr> heroes;
  std::vector<CharacterResourcePtr> partners;
  std::vector<CharacterResourcePtr> opponents;

  /// The resource with this id in `allCharacters`, or null.
  CharacterResourcePtr Find(std::string_view id) const;
  /// Adds to `allCharacters` and to the list of its role ("hero", "partner", "opponent").
  void Add(CharacterResourcePtr resource, std::string_view role);

  /// The registry of the generated characters, read once from "chars/collection.json" in the
  /// asset folders. A missing or unreadable list is logged and gives the built-in one (the
  /// generator's cast: "rico", "pippa", "pim", "vela", "bitsy", "duke", "grit", "mossy",
  /// "kestrel"), with the default ids in front as above.
  static const ResourceManager& Generated();
  /// Reads a collection text (keys "heroes", "partners", "opponents"; entries with "id" and
  /// "name"); entries without an id are skipped (logged, naming `where`). Ids listed in
  /// `unlocked` (comma-separated) are marked unlocked. The default ids are added in front of
  /// each role that has a character (unless the collection lists them itself).
  static ResourceManager FromCollectionJson(std::string_view text, std::string_view where,
                                            std::string_view unlocked);
  static ResourceManager BuiltIn(std::string_view unlocked);
};

/// The character resources the player chose; an empty default resource when none was chosen.
struct SelectedCharacterResource {
  static const CharacterResource& player();
  static const CharacterResource& partner();
  static const CharacterResource& opponent();
  static void SetPlayer(CharacterResourcePtr r);
  static void SetPartner(CharacterResourcePtr r);
  static void SetOpponent(CharacterResourcePtr r);
};

}  // namespace game
