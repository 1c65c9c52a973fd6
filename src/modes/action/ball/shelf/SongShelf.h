// The bouncing-ball song shelf: a simple list of the mode's songs with their stars.
//   SongGlimber   one song of the shelf: its asset name (the song's id), its instrumental,
//                 its tempo and its stars (the preference asset name + "Stars")
//   SongHolder    one row: the song's name and three star images, lit for the stars earned
//   SongManager   at creation it reads the shelf's songs (every song of the level state's
//                 lists with a ball chart) and makes a row for each under contentHolder
// No screen of the game opens the shelf; developer runs show it as the scene "GlimberShelf".
// Main thread only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

inline constexpr std::string_view kGlimberShelfScene = "GlimberShelf";

struct SongGlimber {
  std::string name;  // the asset name: the song's id
  std::string song;  // the instrumental's audio resource
  int BPM = 0;
  int stars = 0;
};

class SongHolder : public engine::Component {
 public:
  SongGlimber song;
  engine::Handle<engine::ui::Text> songName;
  std::array<engine::Handle<engine::ui::Image>, 3> stars{};
  engine::Color activeStars{1, 0.85f, 0.25f, 1};
  engine::Color inactiveStars{0.35f, 0.35f, 0.45f, 1};

  void SetSong(const SongGlimber& s);
  /// Stars from the preference (name + "Stars", default 0); star i lit when i < stars.
  void UpdateInfo();
};

class SongManager : public engine::Component {
 public:
  /// Makes one row (with its SongHolder) under `parent`.
  std::function<SongHolder&(engine::GameObject& parent)> songHolderPrefab;
  engine::Handle<engine::GameObject> contentHolder;
  std::vector<SongGlimber> songs;

  void Start() override;
  /// The shelf's songs: every song of the level state with a ball chart.
  static std::vector<SongGlimber> LoadSongs();
};

void BuildGlimberShelf(engine::Scene& scene);
/// Registers "GlimberShelf" (developer runs only).
void RegisterGlimberShelf(engine::Engine& engine);

}  // namespace game
