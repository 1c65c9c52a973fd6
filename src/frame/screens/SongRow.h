// The art kit's song row, shared by the song lists: a kit cell with the song's number on a
// plate, its name and singer (each on one line, shrunk or cut after a whole word, never
// wrapped), and a line with the song's length, its stars and the best score. A song whose
// pack must be downloaded first shows a download badge at the end of the singer line; a locked
// song shows the lock with the ads still needed ("x3") where the best score goes. Every badge
// sits inside the row. The band on the right (`controls`, `controlsWidth` wide, the row's
// full height) is left to the screen for its own buttons; a taller row keeps the song block
// in its top `kSongRowHeight`. Without the kit (tests) the row is a plain rounded panel.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "frame/views/GameModes.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class HighScore;
class OneLineText;
class Song;

namespace screens {

class ScreenArt;

/// Height of the song block of a row (canvas units).
inline constexpr float kSongRowHeight = 132;

/// What a row shows of one song.
struct SongRowInfo {
  std::string index;  // the number on the plate ("" hides the plate)
  std::string name;
  std::string singer;
  float seconds = 0;  // 0: unknown, no length shown
  int stars = 0;
  bool needsDownload = false;
  bool locked = false;
  int adsRemaining = 0;

  /// The row of `song` as numbered `index`: its name (the id when it has none), singer and
  /// length, its stars, locked when not unlocked in `mode` (with the ads still needed), and
  /// the download need (a song outside the build whose pack is not on the device).
  static SongRowInfo For(const Song& song, std::string index, GameMode mode);
};

class SongRow final : public engine::Component {
 public:
  static constexpr int kMaxStars = 3;

  engine::Handle<engine::ui::Image> background;
  engine::Handle<engine::GameObject> indexPlate;
  engine::Handle<engine::ui::Text> indexText;
  engine::Handle<OneLineText> songName;
  engine::Handle<OneLineText> singer;
  engine::Handle<engine::GameObject> lengthGroup;
  engine::Handle<engine::ui::Text> lengthText;
  std::vector<engine::Handle<engine::ui::Image>> stars;
  engine::SpritePtr starOn, starOff;
  /// The best score ("Highscore: ..."), hidden while there is none and while locked.
  engine::Handle<HighScore> highScore;
  engine::Handle<engine::GameObject> downloadBadge;
  engine::Handle<engine::GameObject> lockBadge;
  engine::Handle<engine::ui::Text> adsRemainText;
  /// The screen's band on the right.
  engine::Handle<engine::ui::RectTransform> controls;
  /// Cell tints: locked, unlocked.
  engine::Color lockedTint{0.62f, 0.58f, 0.70f, 1};
  engine::Color unlockedTint{1, 1, 1, 1};

  /// Fills the row; the best score is the one of `songId` in `scoreMode`.
  void Show(const SongRowInfo& info, const std::string& songId, GameMode scoreMode = GameMode::FreePlay);
  /// Stars shown lit.
  int litStars() const { return litStars_; }

 private:
  float singerRightFree_ = 0;
  int litStars_ = 0;
};

/// A row under `parent` (its height set by the caller's layout, at least kSongRowHeight).
SongRow& MakeSongRow(engine::GameObject& parent, const std::string& name, const ScreenArt& art, float controlsWidth);

}  // namespace screens
}  // namespace game
