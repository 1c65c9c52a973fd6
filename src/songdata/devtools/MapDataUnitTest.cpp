/*
 * Checks that the maps in listMap have audio clips named after them, logging and counting each
 * mismatch. Start runs the check and drops the count, which a direct caller can use.
 */
#include "songdata/devtools/MapDataUnitTest.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/devtools/ContentChecks.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

/// A clip resource's own name: what follows its last folder ("MusicData/abc_Inst" -> "abc_Inst").
std::string_view ClipName(std::string_view resource) {
  // Without a slash the whole name is returned; with several, as in "a/b/c", only "c" is left.
  const std::size_t slash = resource.find_last_of('/');
  return slash == std::string_view::npos ? resource : resource.substr(slash + 1);
}

}  // namespace

void MapDataUnitTest::Start() { TestAllMusicFileInMapData(); }

int MapDataUnitTest::TestAllMusicFileInMapData() const {
  engine::Log().info("TestAllMusicFileInMapData");
  int problems = 0;
  auto error = [&problems](const std::string& line) {
    engine::Log().error("{}", line);
    ++problems;
  };
  for (const auto& handle : listMap) {
    const MapData* map = handle.get();
    // A handle that yields no map is skipped and does not count as a problem.
    if (!map) continue;
    const std::string& name = map->gameObject().name();
    if (map->musicInst.empty()) {
      error("Chua gan file nhac cho map " + name);
      // Ends the checks for this map, so a missing instrumental counts once and the voice clip is
      // not looked at. A map with both clips can add two problems.
      continue;
    }
    if (!MapClipNameMatches(ClipName(map->musicInst), name)) error("File nhac inst gan vao map bi sai ten " + name);
    if (!map->musicVoice.empty() && !MapClipNameMatches(ClipName(map->musicVoice), name))
      error("File nhac voice gan vao map bi sai ten " + name);
  }
  return problems;
}

}  // namespace game
