/*
 * Builds the set of sources a chart lookup reads from: the map's own texts, a reader over the data
 * folder, a reader over the installed assets, and a way back to the home scene. Both readers
 * answer in three ways, nullopt for no such file, a failure for a refused name or a failed read,
 * or the text. The lookup can therefore tell an absent chart from an unreadable one.
 */
#include "songdata/chart/TextResources.h"

#include <system_error>

#include "engine/core/Object.h"
#include "frame/scenes/SceneController.h"
#include "frame/scenes/SceneNames.h"
#include "frame/state/GameStatic.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "songdata/download/DataFolderReader.h"

namespace game {
namespace {

constexpr std::string_view kTextExtension = ".json";

SourceText ReadDataFile(std::string_view name) {
  const DataFolderReader reader = DataFolderReader::Game();
  if (reader.folder().empty()) return std::nullopt;  // before start-up there are no downloads
  auto path = reader.PathOf(name);
  if (!path) return platform::Result<std::string>(platform::Fail(path.error()));
  std::error_code ec;
  // Tested here because ReadText reports a missing file as a failure, while this reader must
  // answer none. A folder of that name passes this test and comes back as a failure from ReadText.
  if (!std::filesystem::exists(path.value(), ec)) return std::nullopt;
  return reader.ReadText(name);
}

bool GoHome() {
  GameStatic* state = GameStatic::ins.get();
  // The battle's controller type lives further up; only its presence matters here.
  if (!state || !engine::ResolveHandle(state->gameController.id())) return false;
  SceneController* controller = SceneController::ins.get();
  if (!controller) return false;
  controller->LoadScene(std::string(scenes::SCENE_HOME));
  return true;
}

}  // namespace

SourceText ReadTextResource(const std::filesystem::path& assetsFolder, std::string_view name) {
  auto path = platform::SafeJoin(assetsFolder, std::string(name) + std::string(kTextExtension));
  if (!path) return platform::Result<std::string>(platform::Fail(path.error()));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path.value(), ec)) return std::nullopt;
  return platform::Files().ReadText(path.value());
}

ChartSources GameChartSources(std::vector<std::string> mapTexts) {
  ChartSources sources;
  sources.mapTexts = std::move(mapTexts);
  sources.readDataFile = ReadDataFile;
  // The assets folder is looked up once and kept by value in the lambda, so the callback stays
  // usable after this function returns.
  sources.readResource = [assets = platform::InstalledAssetsFolder()](std::string_view name) {
    return ReadTextResource(assets, name);
  };
  sources.goHome = GoHome;
  return sources;
}

}  // namespace game
