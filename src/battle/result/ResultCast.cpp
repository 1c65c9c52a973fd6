/*
 * Decides which two characters the result screen shows, with which mood, and loads their
 * portraits. CurrentCast gathers the song's singer, the picks and the swap flag from the level
 * state and hands them to CastFor, which needs no live scene. CastFor fills each slot from the
 * pick or a fallback in the registry, and Portrait later turns a member's art id and mood into a
 * sprite.
 */
#include "battle/result/ResultCast.h"

#include <cctype>
#include <utility>

#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "frame/views/LevelController.h"

namespace game::result {
namespace {

// Compares byte by byte; the cast to unsigned char is needed because tolower is undefined for
// negative char values, which bytes above 127 can give.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

/// A pick the player really made (the default slots keep the stage's own character).
bool IsPick(const CharacterResource& r) { return !r.id.empty() && r.id.rfind("default-", 0) != 0; }

CastMember Member(const CharacterResource& r, const char* mood) { return {r.ArtId(), r.name, mood}; }

}  // namespace

const CharacterResource* OpponentSinging(const ResourceManager& registry, std::string_view singer) {
  // A full match anywhere in the list wins before first words are compared, so an earlier opponent
  // who shares only the first name cannot take the song.
  for (const CharacterResourcePtr& r : registry.opponents)
    if (r && IsPick(*r) && (SameName(r->name, singer) || SameName(r->ArtId(), singer))) return r.get();
  // "Vela Brightwire" sung as "Vela": the first word of the name.
  for (const CharacterResourcePtr& r : registry.opponents) {
    if (!r || !IsPick(*r)) continue;
    // Without a space find gives npos and substr keeps the whole name; the singer is cut the same
    // way below.
    const std::string_view first = std::string_view(r->name).substr(0, r->name.find(' '));
    if (!first.empty() && SameName(first, singer.substr(0, singer.find(' ')))) return r.get();
  }
  return nullptr;
}

ResultCast CastFor(const ResourceManager& registry, std::string_view singer, const CharacterResource& pickedHero,
                   const CharacterResource& pickedOpponent, bool win, bool swapped) {
  ResultCast cast;
  const char* heroMood = win ? "happy" : "sad";
  const char* opponentMood = win ? "sad" : "smug";
  if (IsPick(pickedHero)) {
    cast.hero = Member(pickedHero, heroMood);
  } else if (!registry.heroes.empty() && registry.heroes.front()) {
    // The first registry entry is the default; with an empty list the member stays blank, and
    // Portrait returns null for its empty art id.
    cast.hero = Member(*registry.heroes.front(), heroMood);
  }
  if (IsPick(pickedOpponent)) {
    cast.opponent = Member(pickedOpponent, opponentMood);
  } else if (const CharacterResource* sung = OpponentSinging(registry, singer)) {
    cast.opponent = Member(*sung, opponentMood);
  } else if (!registry.opponents.empty() && registry.opponents.front()) {
    cast.opponent = Member(*registry.opponents.front(), opponentMood);
  }
  if (swapped) {
    std::swap(cast.hero, cast.opponent);
    // Swapping the moods back keeps them with the slots: after a swapped win the hero slot holds
    // the opponent character, but still "happy".
    std::swap(cast.hero.mood, cast.opponent.mood);
  }
  return cast;
}

ResultCast CurrentCast(bool win) {
  const LevelController* level = LevelController::ins.get();
  const SongPtr song = level ? level->GetCurrentSong() : nullptr;
  return CastFor(ResourceManager::Generated(), song ? std::string_view(song->singer) : std::string_view{},
                 SelectedCharacterResource::player(), SelectedCharacterResource::opponent(), win,
                 level && level->isSwapCharacter);
}

std::string PortraitPicture(const std::string& artId) { return "portraits/" + artId + ".png"; }

engine::SpritePtr Portrait(const std::string& artId, const std::string& mood) {
  if (artId.empty() || !engine::RenderSystem::Exists()) return nullptr;
  auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), PortraitPicture(artId),
                                         "portraits/" + artId + ".xml");
  if (!sheet) return nullptr;  // the loader logged why
  std::vector<engine::SpritePtr> frames = sheet->Animation(mood);
  if (frames.empty()) frames = sheet->Animation("normal");
  return frames.empty() ? nullptr : frames.front();
}

}  // namespace game::result
