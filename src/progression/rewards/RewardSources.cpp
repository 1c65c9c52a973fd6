#include "progression/rewards/RewardSources.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "frame/views/LevelController.h"

namespace game {

namespace {

/// The health-bar icon of the character's generated art ("chars/<art>.png", frame "icon").
engine::SpritePtr ArtIcon(const CharacterResource& resource) {
  if (!engine::RenderSystem::Exists()) return nullptr;
  const std::string base = "chars/" + resource.ArtId();
  auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), base + ".png", base + ".xml");
  return sheet ? sheet->Find("icon") : nullptr;
}

}  // namespace

RewardSources RewardSources::Installed() {
  RewardSources s;
  s.characters = [](std::string_view path) -> CharacterResourceCollectionPtr {
    const ResourceManager& cast = ResourceManager::Generated();
    if (path == kHeroes) return cast.HeroCollection();
    if (path == kPartners) return cast.PartnerCollection();
    if (path == kOpponents) return cast.OpponentCollection();
    return nullptr;
  };
  s.characterIcon = ArtIcon;
  // A missing or broken skin list is logged by the loader (naming its file) and lists nothing.
  s.notes = [] { return std::optional<ListNoteResourceCollection>(ListNoteResourceCollection::LoadInstalled()); };
  s.songs = [] {
    const LevelController* level = LevelController::ins.get();
    return level ? level->songData.listSongOffline() : std::vector<SongPtr>{};
  };
  return s;
}

}  // namespace game
