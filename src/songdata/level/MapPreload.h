// Where the level state's map preload gets a map: by default the engine's template
// "maps/" + id (the map subsystem registers one per song), one frame after it is asked for, as
// a background load would; the map's instrumental is unknown to the template registry, so the
// default source plays no music. The map subsystem, or a test, installs a source that knows
// more with Install. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine { class GameObject; }

namespace game {

struct PreloadedMap {
  std::function<void(engine::GameObject&)> builder;  // the map's template
  std::string musicInst;                             // its instrumental clip resource; empty for none
  std::vector<std::string> pictures{};               // texture paths its build draws (may be empty)
  /// The map with only its player built (BuildMapPlayer), and the pictures that draws; an
  /// empty builder when the source does not know it (then the whole map stands in).
  std::function<void(engine::GameObject&)> playerBuilder{};
  std::vector<std::string> playerPictures{};
};

struct MapPreload {
  /// Looks up a map resource ("maps/" + id); none when there is no such map.
  using Source = std::function<std::optional<PreloadedMap>(const std::string& resource)>;
  /// Game seconds the preload waits before it loads.
  static constexpr double kDelaySeconds = 1.0;

  /// Null restores the default source.
  static void Install(Source source) { installed() = std::move(source); }
  static std::optional<PreloadedMap> Load(const std::string& resource);

 private:
  static Source& installed() {
    static Source source;
    return source;
  }
};

}  // namespace game
