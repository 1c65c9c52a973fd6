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
#include <optional>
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
class SpriteRenderer;
}  // namespace engine

namespace game {

class Character;

/// One selectable character: where its template is found (its on-demand pack named after the
/// id, else the template "templateFolder/id"), its icon and whether an ad may unlock it.
class CharacterResource {
 public:
  virtual ~CharacterResource() = default;

  std::string id;
  std::string name;  // shown in pickers
  std::string description;  // the pickers' line about it (may be empty)
  /// The generated art it is drawn with ("chars/<artId>.*"); `id` when empty.
  std::string artId;
  /// Icon source when `iconSprite` is empty (may be empty).
  engine::Handle<engine::SpriteRenderer> iconRenderer;
  engine::SpritePtr iconSprite;  // the picker icon; may be null
  std::string assetBundleFilePath;
  std::string templateFolder = "Characters";
  bool canUnlockByAds = true;

  const std::string& Id() const { return id; }
  /// `iconSprite`, else the sprite of `iconRenderer`, else null (logged once per id: the
  /// picker draws its placeholder).
  engine::SpritePtr Icon() const;
  bool IsBundled() const { return !assetBundleFilePath.empty(); }
  bool CanUnlockByAds() const { return canUnlockByAds; }
  /// The engine template this resource instantiates.
  std::string TemplateName() const { return templateFolder + "/" + id; }
  const std::string& ArtId() const { return artId.empty() ? id : artId; }

  /// Instantiates the template under `parent` (or in the active scene). Returns the object,
  /// or null (logged once per id) when no such template is registered or the engine is
  /// missing.
  engine::GameObject* Instantiate(engine::GameObject* parent = nullptr) const;

  /// The routine form, run on `host` (the loaded object goes under the host's object): yields
  /// one LoadSucceeded or one LoadFailed, then ends. Waits of the chain pass through.
  engine::Routine LoadFor(engine::Component& host) const;
  /// The callback form, started on `host`: onLoaded with the loaded character, else onFailed.
  /// Either may be empty.
  virtual void LoadFor(engine::Component& host, std::function<void(Character&)> onLoaded,
                       std::function<void()> onFailed) const;
  /// The routine form with an explicit parent (null: the active scene).
  engine::Routine LoadRoutine(engine::GameObject* parent = nullptr) const;
  /// The same load without step values of its own: the outcome (LoadSucceeded or LoadFailed)
  /// goes into *outcome when it ends. The binder passes on only part of it.
  virtual engine::Routine LoadOutcome(engine::GameObject* parent, std::shared_ptr<std::any> outcome) const;

  /// The loader the song-data layer installs at start-up: the resource's chain (its asset
  /// pack first, then the template). Its routine puts the outcome step value (LoadSucceeded
  /// or LoadFailed) into *outcome and yields nothing itself; its waits are the engine's.
  /// Empty: the routine forms instantiate the template at once.
  using ChainRoutine = std::function<engine::Routine(const CharacterResource&, engine::GameObject* parent,
                                                     std::shared_ptr<std::any> outcome)>;
  static inline ChainRoutine loaderChain{};
  /// The callback form of the same chain, bound to the host. Empty: the template at once.
  using ChainCallback = std::function<void(const CharacterResource&, engine::Component& host,
                                           std::function<void(Character&)> onLoaded, std::function<void()> onFailed)>;
  static inline ChainCallback loaderCallback{};
};

using CharacterResourcePtr = std::shared_ptr<const CharacterResource>;

/// Stands for no character: every load fails at once.
class EmptyCharacterResource final : public CharacterResource {
 public:
  /// A new empty resource on every call.
  static std::shared_ptr<EmptyCharacterResource> Default() { return std::make_shared<EmptyCharacterResource>(); }
  using CharacterResource::LoadFor;
  void LoadFor(engine::Component& host, std::function<void(Character&)> onLoaded,
               std::function<void()> onFailed) const override;
  engine::Routine LoadOutcome(engine::GameObject* parent, std::shared_ptr<std::any> outcome) const override;
};

/// A read-only view over a list of resources, in list order.
class CharacterResourceList {
 public:
  explicit CharacterResourceList(const std::vector<CharacterResourcePtr>& list) : list_(&list) {}
  auto begin() const { return list_->begin(); }
  auto end() const { return list_->end(); }
  std::size_t size() const { return list_->size(); }
  bool empty() const { return list_->empty(); }
  const CharacterResourcePtr& operator[](std::size_t i) const { return (*list_)[i]; }

 private:
  const std::vector<CharacterResourcePtr>* list_;
};

/// A list of resources, e.g. the heroes a picker offers. Its first entry is the slot's default.
struct CharacterResourceCollection {
  std::vector<CharacterResourcePtr> characterResources;
  CharacterResourceList Resources() const { return CharacterResourceList(characterResources); }
  /// The first resource with this id, or null.
  CharacterResourcePtr Find(std::string_view id) const;
};
using CharacterResourceCollectionPtr = std::shared_ptr<const CharacterResourceCollection>;

/// A character slot's resource and the slot's default id (kept as a record of the slot).
class CharacterResourceBinder {
 public:
  CharacterResourcePtr resource;
  std::string defaultCharacterId;

  static CharacterResourceBinder ForHero(CharacterResourcePtr r) { return {std::move(r), "default-hero"}; }
  static CharacterResourceBinder ForOpponent(CharacterResourcePtr r) { return {std::move(r), "default-op"}; }
  static CharacterResourceBinder ForPartner(CharacterResourcePtr r) { return {std::move(r), "default-partner"}; }

  /// Runs the resource's routine on `host` and passes its steps on; ends at once, without
  /// passing it on, at a LoadFailed (logged). A LoadSucceeded carries the character.
  engine::Routine LoadFor(engine::Component& host) const;
  /// The same without step values of its own: a LoadSucceeded goes into *loaded, a failure
  /// leaves it empty. For callers that place what was loaded.
  engine::Routine LoadInto(engine::Component& host, std::shared_ptr<std::any> loaded) const;
};

/// Registry of the selectable characters, compared by `id` (exact text). Plain authoring data:
/// the role lists are the collections the scenes' selections are built from.
class ResourceManager {
 public:
  std::vector<CharacterResourcePtr> allCharacters;
  std::vector<CharacterResourcePtr> heroes;
  std::vector<CharacterResourcePtr> partners;
  std::vector<CharacterResourcePtr> opponents;

  CharacterResourceList Heroes() const { return CharacterResourceList(heroes); }
  CharacterResourceList Partners() const { return CharacterResourceList(partners); }
  CharacterResourceList Opponents() const { return CharacterResourceList(opponents); }
  bool HasHeroes() const { return !heroes.empty(); }
  bool HasPartners() const { return !partners.empty(); }
  bool HasOpponents() const { return !opponents.empty(); }
  /// Every hero, then each partner and then each opponent whose id is not listed yet.
  std::vector<CharacterResourcePtr> SelectedCharacters() const;
  /// A role's list as a collection (heroes, partners, opponents).
  CharacterResourceCollectionPtr HeroCollection() const;
  CharacterResourceCollectionPtr PartnerCollection() const;
  CharacterResourceCollectionPtr OpponentCollection() const;

  /// The resource with this id in `allCharacters`, or null.
  CharacterResourcePtr Find(std::string_view id) const;
  /// Adds to `allCharacters` (once per id) and to the list of its role ("hero", "partner",
  /// "opponent"). Refused (logged): an id that is not a plain name (empty, "/", "\\", ".."),
  /// and an id already in that role (the first wins). Returns whether it was added.
  bool Add(CharacterResourcePtr resource, std::string_view role);

  /// The registry of the generated characters, read once from "chars/collection.json" in the
  /// asset folders. A missing or unreadable list is logged and gives the built-in one (the
  /// generator's cast: "rico", "pippa", "pim", "vela", "bitsy", "duke", "grit", "mossy",
  /// "kestrel"), with the default ids in front as above.
  static const ResourceManager& Generated();
  /// Reads a collection text (keys "heroes", "partners", "opponents"; entries with "id",
  /// "name" and optional "description", "art", "assetBundleFilePath", "canUnlockByAds"); entries without an
  /// id are skipped (logged, naming `where`). The default ids are added in front of each role
  /// that has a character (unless the collection lists them itself). Text that does not
  /// parse gives an empty registry and one error line.
  static ResourceManager FromCollectionJson(std::string_view text, std::string_view where);
  static ResourceManager BuiltIn();
};

/// The three selected characters, shared by every scene for the process. A scene that carries
/// this component fills the empty slots at creation from the in-use ids of the player profile
/// ("InUseCharacter", "PT-InUseCharacter", "OP-InUseCharacter"), and rebuilds a slot whose
/// resource no longer matches its stored id (a previewed character, an id written elsewhere).
class SelectedCharacterResource : public engine::Component {
 public:
  CharacterResourceCollectionPtr heroes, partners, opponents;

  static std::optional<CharacterResourceBinder> Hero, Partner, Opponent;

  /// Fills the slots from the stored in-use ids (see the class comment). Called at Start (the
  /// scene has set the collections by then; none set: the generated registry's).
  void FillSlots();
  void Start() override;

  /// The collections of the generated registry.
  void UseGenerated();

  /// The binder of a slot built from `collection` for `storedId`: its first resource with that
  /// id, else an empty resource.
  static CharacterResourceBinder SlotFor(const CharacterResourceCollection* collection, std::string_view storedId,
                                         CharacterResourceBinder (*make)(CharacterResourcePtr));
  /// Rebuilds `slot` when it is empty or its resource's id differs from `storedId`.
  static void Reconcile(std::optional<CharacterResourceBinder>& slot, const CharacterResourceCollection* collection,
                        std::string_view storedId, CharacterResourceBinder (*make)(CharacterResourcePtr));

  static const CharacterResource& player();
  static const CharacterResource& partner();
  static const CharacterResource& opponent();
  static void SetPlayer(CharacterResourcePtr r);
  static void SetPartner(CharacterResourcePtr r);
  static void SetOpponent(CharacterResourcePtr r);
};

}  // namespace game
