#include "frame/views/characters/CharacterResource.h"

#include <any>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "frame/config/GameConfig.h"

namespace game {

namespace {

bool Listed(std::string_view list, std::string_view id) {
  while (!list.empty()) {
    const auto comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item == id) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// Puts "default-hero", "default-partner" and "default-op" in front of their roles, drawn with
// the first character of the role.
void AddDefaultSlots(ResourceManager& m, std::string_view unlocked) {
  const std::pair<std::vector<CharacterResourcePtr>*, const char*> roles[] = {
      {&m.heroes, "default-hero"}, {&m.partners, "default-partner"}, {&m.opponents, "default-op"}};
  for (const auto& [list, id] : roles) {
    if (list->empty() || m.Find(id)) continue;
    auto slot = std::make_shared<CharacterResource>(*list->front());
    slot->id = id;
    slot->artId = list->front()->ArtId();
    slot->isUnlock = Listed(unlocked, id);
    list->insert(list->begin(), slot);
    m.allCharacters.insert(m.allCharacters.begin(), slot);
  }
}

}  // namespace

engine::GameObject* CharacterResource::Instantiate(engine::GameObject* parent) const {
  static std::set<std::string> warned;  // one line per id, not one per attempt
  if (!engine::Engine::Exists() || !engine::Engine::Get().templates().Has(TemplateName())) {
    if (warned.insert(id).second) engine::Log().error("Character \"{}\": no template {}", id, TemplateName());
    return nullptr;
  }
  return engine::Engine::Get().templates().Instantiate(TemplateName(), parent);
}

void CharacterResource::Load(std::function<void(engine::GameObject&)> onSuccess, std::function<void()> onFailed,
                             engine::GameObject* parent) const {
  if (auto* o = Instantiate(parent)) {
    if (onSuccess) onSuccess(*o);
  } else if (onFailed) {
    onFailed();
  }
}

engine::Routine CharacterResource::LoadRoutine(engine::GameObject* parent) const {
  // The installed chain, awaited outside any branch (see Routine.h); none: an empty routine.
  auto chained = std::make_shared<std::any>();
  engine::Routine chain = loaderChain ? loaderChain(*this, parent, chained) : engine::Routine{};
  co_await std::move(chain);
  if (loaderChain) {
    if (!chained->has_value()) *chained = LoadFailed{"no report from " + TemplateName()};
    const std::any step = *chained;
    co_yield step;
    co_return;
  }
  // The outcome is a named value: g++ 12 destroys temporaries of a co_yield twice when the
  // co_yield sits in a branch.
  std::any outcome;
  if (engine::GameObject* o = Instantiate(parent))
    outcome = LoadSucceeded{engine::Handle<engine::GameObject>(o)};
  else
    outcome = LoadFailed{"no template " + TemplateName()};
  co_yield outcome;
}

engine::Routine CharacterResourceBinder::LoadFor() {
  if (!resource) {
    engine::Log().error("no character resource bound to '{}'", gameObject().name());
    co_return;
  }
  // The installed chain reports into `outcome`: a success is passed on, a failure ends here
  // quietly. Awaited outside any branch (see Routine.h).
  const auto& installed = CharacterResource::loaderChain;
  auto outcome = std::make_shared<std::any>();
  engine::Routine chain = installed ? installed(*resource, &gameObject(), outcome) : engine::Routine{};
  co_await std::move(chain);
  if (installed) {
    if (const auto* ok = std::any_cast<LoadSucceeded>(outcome.get())) {
      const LoadSucceeded loaded = *ok;
      co_yield loaded;
    } else {
      engine::Log().warn("character '{}' did not load", resource->id);
    }
    co_return;
  }
  engine::GameObject* o = resource->Instantiate(&gameObject());
  if (!o) {
    engine::Log().warn("character '{}' did not load", resource->id);
    co_return;
  }
  const LoadSucceeded loaded{engine::Handle<engine::GameObject>(o)};
  co_yield loaded;
}

CharacterResourcePtr ResourceManager::Find(std::string_view id) const {
  for (const auto& r : allCharacters)
    if (r && r->id == id) return r;
  return nullptr;
}

void ResourceManager::Add(CharacterResourcePtr resource, std::string_view role) {
  if (!resource) return;
  allCharacters.push_back(resource);
  if (role == "hero") heroes.push_back(resource);
  else if (role == "partner") partners.push_back(resource);
  else if (role == "opponent") opponents.push_back(resource);
}

ResourceManager ResourceManager::FromCollectionJson(std::string_view text, std::string_view where,
                                                    std::string_view unlocked) {
  ResourceManager out;
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Log().warn("{}: not a character collection", where);
    return out;
  }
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
      r->name = e.value("name", r->id);
      r->assetBundleFilePath = e.value("assetBundleFilePath", std::string{});
      r->isUnlock = Listed(unlocked, r->id);
      out.Add(std::move(r), role);
    }
  }
  AddDefaultSlots(out, unlocked);
  return out;
}

ResourceManager ResourceManager::BuiltIn(std::string_view unlocked) {
  ResourceManager out;
  static constexpr std::pair<const char*, const char*> kChars[] = {
      {"rico", "hero"},      {"pippa", "partner"},  {"pim", "opponent"},   {"vela", "opponent"},
      {"bitsy", "opponent"}, {"duke", "opponent"},  {"grit", "opponent"},  {"mossy", "opponent"},
      {"kestrel", "opponent"}};
  for (const auto& [id, role] : kChars) {
    auto r = std::make_shared<CharacterResource>();
    r->id = id;
    r->name = id;
    r->isUnlock = Listed(unlocked, id);
    out.Add(std::move(r), role);
  }
  AddDefaultSlots(out, unlocked);
  return out;
}

const ResourceManager& ResourceManager::Generated() {
  static const ResourceManager generated = [] {
    const std::string unlocked = GameConfig::defaultUnlockedCharacters;
    for (const auto& root : engine::TextureCache::DefaultAssetRoots()) {
      const auto path = root / "chars" / "collection.json";
      std::ifstream in(path, std::ios::binary);
      if (!in) continue;
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      auto m = FromCollectionJson(text, path.string(), unlocked);
      if (!m.allCharacters.empty()) return m;
    }
    engine::Log().warn("chars/collection.json not found or empty; using the built-in character list");
    return BuiltIn(unlocked);
  }();
  return generated;
}

namespace {

struct Selection {
  CharacterResourcePtr player, partner, opponent;
};

Selection& Selected() {
  static Selection s;
  return s;
}

const CharacterResource& OrEmpty(const CharacterResourcePtr& r) {
  static const CharacterResource empty{};
  return r ? *r : empty;
}

}  // namespace

const CharacterResource& SelectedCharacterResource::player() { return OrEmpty(Selected().player); }
const CharacterResource& SelectedCharacterResource::partner() { return OrEmpty(Selected().partner); }
const CharacterResource& SelectedCharacterResource::opponent() { return OrEmpty(Selected().opponent); }
void SelectedCharacterResource::SetPlayer(CharacterResourcePtr r) { Selected().player = std::move(r); }
void SelectedCharacterResource::SetPartner(CharacterResourcePtr r) { Selected().partner = std::move(r); }
void SelectedCharacterResource::SetOpponent(CharacterResourcePtr r) { Selected().opponent = std::move(r); }

}  // namespace game
