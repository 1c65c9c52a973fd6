/*
 * Builds the character registry from chars/collection.json or a built-in list, keeps the selected
 * hero, partner and opponent, and loads a character's object. Data runs from Generated() through
 * the role collections into three static slots, which Start fills from the ids in the player
 * profile. The routine loads go through LoadOutcome, which leaves its result in a shared std::any
 * for LoadRoutine and the binder to pass on; the callback form has its own path. The static hooks
 * loaderChain and loaderCallback, when installed, take the place of instantiating the template
 * directly.
 */
#include "frame/views/characters/CharacterResource.h"

#include <any>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "frame/storage/PlayerProfileStorage.h"
#include "frame/views/characters/Character.h"

namespace game {

namespace {

// An id names a pack and a template: no path parts.
bool SafeId(std::string_view id) {
  // Two dots in a row are refused anywhere in the id, so "a..b" fails while "a.b" passes.
  return !id.empty() && id.find('/') == std::string_view::npos && id.find('\\') == std::string_view::npos &&
         id.find("..") == std::string_view::npos;
}

// Puts "default-hero", "default-partner" and "default-op" in front of their roles, drawn with
// the first character of the role.
void AddDefaultSlots(ResourceManager& m) {
  const std::pair<std::vector<CharacterResourcePtr>*, const char*> roles[] = {
      {&m.heroes, "default-hero"}, {&m.partners, "default-partner"}, {&m.opponents, "default-op"}};
  for (const auto& [list, id] : roles) {
    // Find searches every role, so a default id that the collection lists anywhere, even under
    // another role, keeps the slot from being added.
    if (list->empty() || m.Find(id)) continue;
    // A copy, so the name, description and pack path carry over and the first character's own
    // record stays as it is.
    auto slot = std::make_shared<CharacterResource>(*list->front());
    slot->id = id;
    // Must be set explicitly: an empty artId falls back to the id, which is now the slot's. With
    // "rico" first and no art of its own, "default-hero" gets the art "rico".
    slot->artId = list->front()->ArtId();
    list->insert(list->begin(), slot);
    // Each role goes to the very front, so with all three roles filled allCharacters begins
    // "default-op", "default-partner", "default-hero".
    m.allCharacters.insert(m.allCharacters.begin(), slot);
  }
}

// Copies the list but shares the records: characters added to the registry later do not appear in
// a collection made earlier.
CharacterResourceCollectionPtr CollectionOf(const std::vector<CharacterResourcePtr>& list) {
  auto c = std::make_shared<CharacterResourceCollection>();
  c->characterResources = list;
  return c;
}

bool HasId(const std::vector<CharacterResourcePtr>& list, std::string_view id) {
  for (const auto& r : list)
    if (r && r->id == id) return true;
  return false;
}

}  // namespace

// The set of warned ids is shared by all resources, so two records with the same id give one line
// between them.
engine::SpritePtr CharacterResource::Icon() const {
  if (iconSprite) return iconSprite;
  if (const engine::SpriteRenderer* r = iconRenderer.get(); r && r->sprite) return r->sprite;
  static std::set<std::string> warned;
  if (warned.insert(id).second) engine::Log().warn("Character \"{}\" has no icon", id);
  return nullptr;
}

engine::GameObject* CharacterResource::Instantiate(engine::GameObject* parent) const {
  static std::set<std::string> warned;  // one line per id, not one per attempt
  // Exists() has to come first, since the template lookup goes through the engine instance.
  if (!engine::Engine::Exists() || !engine::Engine::Get().templates().Has(TemplateName())) {
    if (warned.insert(id).second) engine::Log().error("Character \"{}\": no template {}", id, TemplateName());
    return nullptr;
  }
  return engine::Engine::Get().templates().Instantiate(TemplateName(), parent);
}

engine::Routine CharacterResource::LoadFor(engine::Component& host) const { return LoadRoutine(&host.gameObject()); }

// An installed loaderCallback takes over the whole load, including the duty to report. Otherwise
// exactly one of the two callbacks is due, and it runs before this call returns.
void CharacterResource::LoadFor(engine::Component& host, std::function<void(Character&)> onLoaded,
                                std::function<void()> onFailed) const {
  if (loaderCallback) {
    loaderCallback(*this, host, std::move(onLoaded), std::move(onFailed));
    return;
  }
  engine::GameObject* o = Instantiate(&host.gameObject());
  if (Character* c = o ? o->GetComponent<Character>() : nullptr) {
    if (onLoaded) onLoaded(*c);
    return;
  }
  // An object without a Character component counts as a failure and is destroyed, so it does not
  // stay behind under the host.
  if (o) engine::Destroy(o);
  if (onFailed) onFailed();
}

// The coroutine keeps only the `this` pointer, so the caller must hold the resource until the
// routine ends.
engine::Routine CharacterResource::LoadRoutine(engine::GameObject* parent) const {
  // The outcome is a named value: g++ 12 destroys temporaries of a co_yield twice when the
  // co_yield sits in a branch.
  auto outcome = std::make_shared<std::any>();
  // LoadOutcome is virtual: an EmptyCharacterResource gets here too and yields its LoadFailed.
  engine::Routine quiet = LoadOutcome(parent, outcome);
  co_await std::move(quiet);
  const std::any step = *outcome;
  co_yield step;
}

engine::Routine CharacterResource::LoadOutcome(engine::GameObject* parent, std::shared_ptr<std::any> outcome) const {
  // The installed chain, awaited outside any branch (see Routine.h); none: an empty routine.
  engine::Routine chain = loaderChain ? loaderChain(*this, parent, outcome) : engine::Routine{};
  co_await std::move(chain);
  // With a chain installed the template is not tried as a second choice. A chain that ends without
  // reporting becomes a LoadFailed, so the caller of LoadRoutine does not receive an empty step.
  if (loaderChain) {
    if (!outcome->has_value()) *outcome = LoadFailed{"no report from " + TemplateName()};
    co_return;
  }
  if (engine::GameObject* o = Instantiate(parent))
    *outcome = LoadSucceeded{engine::Handle<engine::GameObject>(o)};
  else
    *outcome = LoadFailed{"no template " + TemplateName()};
}

// Reports within the call and leaves loaderCallback unasked, so an installed loader does not see
// the empty character.
void EmptyCharacterResource::LoadFor(engine::Component&, std::function<void(Character&)>,
                                     std::function<void()> onFailed) const {
  if (onFailed) onFailed();
}

CharacterResourcePtr CharacterResourceCollection::Find(std::string_view id) const {
  for (const auto& r : characterResources)
    if (r && r->id == id) return r;
  return nullptr;
}

// The co_return makes this function a coroutine although it waits for nothing. It ignores
// loaderChain as well.
engine::Routine EmptyCharacterResource::LoadOutcome(engine::GameObject*, std::shared_ptr<std::any> outcome) const {
  *outcome = LoadFailed{"no character"};
  co_return;
}

// Yields one step on success and none on failure, so a caller must treat a routine that ends
// without a LoadSucceeded as a failed load.
engine::Routine CharacterResourceBinder::LoadFor(engine::Component& host) const {
  auto loaded = std::make_shared<std::any>();
  engine::Routine load = LoadInto(host, loaded);
  co_await std::move(load);
  // The pointer form of any_cast gives null for an empty value or another type instead of
  // throwing.
  if (const auto* ok = std::any_cast<LoadSucceeded>(loaded.get())) {
    // A named copy for the reason given in LoadRoutine: this co_yield sits in a branch.
    const LoadSucceeded step = *ok;
    co_yield step;
  }
}

engine::Routine CharacterResourceBinder::LoadInto(engine::Component& host, std::shared_ptr<std::any> loaded) const {
  if (!resource) {
    engine::Log().error("no character resource bound to '{}'", host.gameObject().name());
    co_return;
  }
  // The resource's steps are its waits and its outcome: the waits pass through, a success is
  // kept, a failure ends here quietly. Awaited outside any branch (see Routine.h).
  const CharacterResourcePtr held = resource;
  // Kept apart from *loaded so that a LoadFailed does not reach the caller.
  auto outcome = std::make_shared<std::any>();
  // `held` lives in the coroutine's frame, so the resource outlasts the wait even if the slot is
  // given another one meanwhile.
  engine::Routine load = held->LoadOutcome(&host.gameObject(), outcome);
  co_await std::move(load);
  if (std::any_cast<LoadSucceeded>(outcome.get())) *loaded = *outcome;
  else if (!dynamic_cast<const EmptyCharacterResource*>(held.get()))  // that one said why when made
    engine::Log().warn("character '{}' did not load", held->id);
}

CharacterResourceCollectionPtr ResourceManager::HeroCollection() const { return CollectionOf(heroes); }
CharacterResourceCollectionPtr ResourceManager::PartnerCollection() const { return CollectionOf(partners); }
CharacterResourceCollectionPtr ResourceManager::OpponentCollection() const { return CollectionOf(opponents); }

// Heroes are taken as they stand; partners and opponents are checked against everything collected
// so far. The built-in list gives 2 heroes, 2 partners and 8 opponents, default slots included,
// and no id repeats, so 12 come out.
std::vector<CharacterResourcePtr> ResourceManager::SelectedCharacters() const {
  std::vector<CharacterResourcePtr> out;
  for (const auto& r : Heroes())
    if (r) out.push_back(r);
  for (const CharacterResourceList list : {Partners(), Opponents()})
    for (const auto& r : list)
      if (r && !HasId(out, r->id)) out.push_back(r);
  return out;
}

CharacterResourcePtr ResourceManager::Find(std::string_view id) const {
  for (const auto& r : allCharacters)
    if (r && r->id == id) return r;
  return nullptr;
}

bool ResourceManager::Add(CharacterResourcePtr resource, std::string_view role) {
  if (!resource) return false;
  if (!SafeId(resource->id)) {
    engine::Log().warn("character id \"{}\" refused: not a plain name", resource->id);
    return false;
  }
  // An unknown role leaves this null: the character then goes only into allCharacters, and the
  // result is still true.
  std::vector<CharacterResourcePtr>* list = role == "hero"       ? &heroes
                                           : role == "partner"  ? &partners
                                           : role == "opponent" ? &opponents
                                                                : nullptr;
  // Only a repeat within the same role is refused; one id may serve in several roles.
  if (list && HasId(*list, resource->id)) {
    engine::Log().warn("character id \"{}\" listed twice; the first is kept", resource->id);
    return false;
  }
  // The first record of an id stays here. If "pim" is added as hero and then as opponent,
  // Find("pim") returns the hero's record while the opponent list holds its own. This push must
  // precede the move below, which empties `resource`.
  if (!Find(resource->id)) allCharacters.push_back(resource);
  if (list) list->push_back(std::move(resource));
  return true;
}

ResourceManager ResourceManager::FromCollectionJson(std::string_view text, std::string_view where) {
  ResourceManager out;
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Log().error("{}: not a character collection", where);
    return out;
  }
  // The order matters for an id listed in two roles: the earlier role supplies the record in
  // allCharacters.
  static constexpr std::pair<const char*, const char*> kRoles[] = {
      {"heroes", "hero"}, {"partners", "partner"}, {"opponents", "opponent"}};
  for (const auto& [key, role] : kRoles) {
    auto list = j.find(key);
    if (list == j.end() || !list->is_array()) continue;
    for (const auto& e : *list) {
      if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || e["id"].get<std::string>().empty()) {
        engine::Log().warn("{}: an entry of \"{}\" has no id; skipped", where, key);
        continue;
      }
      auto r = std::make_shared<CharacterResource>();
      r->id = e["id"].get<std::string>();
      // A value that is not text counts as absent, so "name": 5 gives the id as the name.
      const auto text = [&e](const char* k, std::string fallback) {
        auto it = e.find(k);
        return it != e.end() && it->is_string() ? it->get<std::string>() : fallback;
      };
      r->name = text("name", r->id);
      r->description = text("description", std::string{});
      r->artId = text("art", std::string{});
      r->assetBundleFilePath = text("assetBundleFilePath", std::string{});
      // Only a JSON true or false is taken; the text "false" leaves the default, true.
      if (auto ads = e.find("canUnlockByAds"); ads != e.end() && ads->is_boolean()) r->canUnlockByAds = ads->get<bool>();
      out.Add(std::move(r), role);
    }
  }
  // Runs after all roles are read, because its check must see default ids listed under any of
  // them.
  AddDefaultSlots(out);
  return out;
}

// No art is set, so each character is drawn with the art of its own id.
ResourceManager ResourceManager::BuiltIn() {
  ResourceManager out;
  static constexpr std::pair<const char*, const char*> kChars[] = {
      {"rico", "hero"},      {"pippa", "partner"},  {"pim", "opponent"},   {"vela", "opponent"},
      {"bitsy", "opponent"}, {"duke", "opponent"},  {"grit", "opponent"},  {"mossy", "opponent"},
      {"kestrel", "opponent"}};
  for (const auto& [id, role] : kChars) {
    auto r = std::make_shared<CharacterResource>();
    r->id = id;
    r->name = id;
    out.Add(std::move(r), role);
  }
  AddDefaultSlots(out);
  return out;
}

// The lambda runs on the first call only; later calls return the same registry, and a change to
// the file shows after a restart.
const ResourceManager& ResourceManager::Generated() {
  static const ResourceManager generated = [] {
    for (const auto& root : engine::TextureCache::DefaultAssetRoots()) {
      const auto path = root / "chars" / "collection.json";
      std::ifstream in(path, std::ios::binary);
      if (!in) continue;
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      auto m = FromCollectionJson(text, path.string());
      // A root whose list is unreadable or empty does not end the search. The first root that
      // gives a character wins, and lists of different roots are not merged.
      if (!m.allCharacters.empty()) return m;
    }
    engine::Log().warn("chars/collection.json not found or empty; using the built-in character list");
    return BuiltIn();
  }();
  return generated;
}

std::optional<CharacterResourceBinder> SelectedCharacterResource::Hero;
std::optional<CharacterResourceBinder> SelectedCharacterResource::Partner;
std::optional<CharacterResourceBinder> SelectedCharacterResource::Opponent;

// The binder always has a resource: a null collection or an unknown id gives an
// EmptyCharacterResource, whose loads fail at once, so users of the slot need no null check.
CharacterResourceBinder SelectedCharacterResource::SlotFor(const CharacterResourceCollection* collection,
                                                           std::string_view storedId,
                                                           CharacterResourceBinder (*make)(CharacterResourcePtr)) {
  CharacterResourcePtr found = collection ? collection->Find(storedId) : nullptr;
  if (!found) {
    engine::Log().warn("character \"{}\" is not in its collection; the stage keeps its own", storedId);
    found = EmptyCharacterResource::Default();
  }
  return make(std::move(found));
}

void SelectedCharacterResource::Reconcile(std::optional<CharacterResourceBinder>& slot,
                                          const CharacterResourceCollection* collection, std::string_view storedId,
                                          CharacterResourceBinder (*make)(CharacterResourcePtr)) {
  // A slot set by a preview or an id written elsewhere no longer says what is in use.
  if (slot && slot->resource && slot->resource->id == storedId) return;
  // An empty resource has an empty id, so it does not match a stored id such as "vela". Without
  // this test the slot would be rebuilt, and the warning repeated, each time a scene fills it.
  // Once the collection has the id, the slot is rebuilt.
  if (slot && slot->resource && dynamic_cast<const EmptyCharacterResource*>(slot->resource.get()) &&
      !(collection && collection->Find(storedId)))
    return;  // still nothing to load for this id
  slot = SlotFor(collection, storedId, make);
}

void SelectedCharacterResource::FillSlots() {
  PlayerProfileStorage profile;
  Reconcile(Hero, heroes.get(), profile.GetInUseCharacter(), &CharacterResourceBinder::ForHero);
  Reconcile(Partner, partners.get(), profile.GetPartnerInUseCharacter(), &CharacterResourceBinder::ForPartner);
  Reconcile(Opponent, opponents.get(), profile.GetOpponentInUseCharacter(), &CharacterResourceBinder::ForOpponent);
}

void SelectedCharacterResource::UseGenerated() {
  const ResourceManager& m = ResourceManager::Generated();
  heroes = m.HeroCollection();
  partners = m.PartnerCollection();
  opponents = m.OpponentCollection();
}

void SelectedCharacterResource::Start() {
  // One collection set by the scene is enough to skip the generated ones. With only heroes set, a
  // partner slot that does not already match its stored id becomes an empty resource.
  if (!heroes && !partners && !opponents) UseGenerated();
  FillSlots();
}

namespace {

// An unset slot gives one shared empty record, so callers can read an id without a check and get
// "". Otherwise the reference belongs to the slot's resource; do not keep it across a change of
// the slot.
const CharacterResource& OrEmpty(const std::optional<CharacterResourceBinder>& slot) {
  static const CharacterResource empty{};
  return slot && slot->resource ? *slot->resource : empty;
}

}  // namespace

const CharacterResource& SelectedCharacterResource::player() { return OrEmpty(Hero); }
const CharacterResource& SelectedCharacterResource::partner() { return OrEmpty(Partner); }
const CharacterResource& SelectedCharacterResource::opponent() { return OrEmpty(Opponent); }
// Null clears the slot. The choice is not written to the profile, so the next FillSlots replaces a
// character whose id differs from the stored one.
void SelectedCharacterResource::SetPlayer(CharacterResourcePtr r) {
  Hero = r ? std::optional(CharacterResourceBinder::ForHero(std::move(r))) : std::nullopt;
}
void SelectedCharacterResource::SetPartner(CharacterResourcePtr r) {
  Partner = r ? std::optional(CharacterResourceBinder::ForPartner(std::move(r))) : std::nullopt;
}
void SelectedCharacterResource::SetOpponent(CharacterResourcePtr r) {
  Opponent = r ? std::optional(CharacterResourceBinder::ForOpponent(std::move(r))) : std::nullopt;
}

}  // namespace game
