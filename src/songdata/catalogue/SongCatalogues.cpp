/*
 * Turns a catalogue name into a path under an assets folder, reads that file whole and hands its
 * text to SongCatalogueReader, logging how many songs came back.
 */
#include "songdata/catalogue/SongCatalogues.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "songdata/catalogue/SongCatalogueReader.h"

namespace game {

std::filesystem::path SongCatalogues::FileOf(std::string_view name, const std::filesystem::path& assets) {
  return assets / "Data" / (std::string(name) + ".json");
}

SongData SongCatalogues::Load(std::string_view name, const std::filesystem::path& assets) {
  const auto file = FileOf(name, assets.empty() ? platform::InstalledAssetsFolder() : assets);
  auto text = platform::Files().ReadText(file);
  if (!text) {
    engine::Log().error("song catalogue {}: cannot read {} ({}); no songs", name, file.string(), text.error());
    return {};
  }
  // A text that reads but does not parse comes back as an empty catalogue, so the line below then
  // reports 0 songs.
  SongData data = SongCatalogueReader::Read(text.value(), name);
  engine::Log().info("song catalogue {}: {} songs", name, data.listSong.size());
  return data;
}

}  // namespace game
