/*
 * Gathers the names that content may refer to, from the song list and from the files under the
 * assets folder. Collect fills the name sets at once but leaves sprites to a lookup function that
 * it stores in the result. That function goes to the disk when asked, so the folder must still be
 * there while references are checked.
 */
#include "progression/content/ContentReferences.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "battle/skins/NoteThemeData.h"
#include "engine/render/SpriteSheet.h"
#include "frame/views/characters/CharacterResource.h"

namespace game {

namespace {

// Reads the bytes unchanged; a file that does not open gives an empty text.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::function<bool(std::string_view)> SpriteLookup(const std::filesystem::path& assets) {
  // Held by shared pointer so that copies of the returned function use one cache.
  auto sheets = std::make_shared<std::map<std::string, std::set<std::string, std::less<>>, std::less<>>>();
  return [assets, sheets](std::string_view name) {
    // An absolute name would replace `assets` when the paths are joined, and ".." could climb out
    // of it, so both are refused first.
    if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return false;
    std::error_code ec;
    if (std::filesystem::is_regular_file(assets / (std::string(name) + ".png"), ec)) return true;
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return false;
    const std::string sheet(name.substr(0, slash));
    auto it = sheets->find(sheet);
    if (it == sheets->end()) {
      std::set<std::string, std::less<>> frames;
      const std::filesystem::path xml = assets / (sheet + ".xml");
      if (std::filesystem::is_regular_file(xml, ec)) {
        auto entries = engine::SpriteSheet::ParseEntries(ReadText(xml), xml.string());
        if (entries)
          for (const auto& e : *entries) frames.insert(e.name);
      }
      // Stored even when the sheet is missing or does not parse: the empty set answers later names
      // of that sheet without another read.
      it = sheets->emplace(sheet, std::move(frames)).first;
    }
    return it->second.count(name.substr(slash + 1)) > 0;
  };
}

ContentReferences ContentReferences::Collect(const std::filesystem::path& assets, const std::vector<SongPtr>& songs) {
  ContentReferences refs;
  for (const SongPtr& s : songs) {
    if (!s) continue;
    refs.songs.insert(s->id);
    if (s->isSelectBackground) refs.backgroundSongs.insert(s->id);
    ++refs.songsInWeek[s->week];
    if (!s->weekId.empty()) refs.weekIds.insert(s->weekId);
  }
  const std::filesystem::path chars = assets / "chars" / "collection.json";
  // Without a collection file the generated cast supplies the character ids.
  const ResourceManager cast = std::filesystem::exists(chars)
                                   ? ResourceManager::FromCollectionJson(ReadText(chars), chars.string())
                                   : ResourceManager::Generated();
  for (const auto& r : cast.heroes) refs.heroes.insert(r->id);
  for (const auto& r : cast.partners) refs.partners.insert(r->id);
  for (const auto& r : cast.opponents) refs.opponents.insert(r->id);
  for (const auto& skin : ListNoteResourceCollection::Load(assets, nullptr).listNotesThemeData)
    refs.noteSkins.insert(skin.id);
  refs.spriteExists = SpriteLookup(assets);
  return refs;
}

}  // namespace game
