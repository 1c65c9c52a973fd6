// WeekSelect: the story week panel inside mode select. It shows one week of the level
// state's song list at a time: the week's item (its banner art and track names), the singer
// as title, the best week score, and start (an unlocked week) or the lock with the try offer
// (a locked one). Past the last local week it pages into banner weeks, one per record of
// BannerAds::listWeekBanner, shown in the banner slot instead of songs; after them it wraps to
// week 0. Weeks without songs are skipped both ways.
//
// Items: `makeItem` builds the item of a week id under `tWeekItemHolder` (null when the week
// has no art of its own); the default item is made once and only hidden when another takes
// its place, every other item is destroyed when replaced. The item's character, when it has
// one, is registered with the beat ticker, which beats at the tempo of the week's first song
// (WeekBeatTick: on the instrumental's own clock while it plays). Without any item the
// panel's own track texts name the songs. A banner week shows its record's picture in the
// slot when it has one, else its text alone.
//
// As a week shows, the items of the weeks a page either way would show next are fetched on
// the picture workers (`itemPictures`; the app drives the fetches every frame), so a page
// finds its item's art and character sheet decoded instead of decoding them in its frame.
//
// While the panel is the active instance the level state plays the shown week's instrumental
// (its map preload); disabling the panel stops the music. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "frame/views/Story.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BannerAds;
class Song;
class BPMTick;
class HighScore;
class ModeSelectController;

class LevelController;

/// The week the panel opens on: the level state's current week, or the highest unlocked one
/// when that is still 0.
int OpeningWeek(const LevelController& level);

/// One week's item: its track-name texts and, optionally, its character.
class WeekSelectItem final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ui::Text>> listTrack;
  engine::Handle<engine::GameObject> character;
  /// The default item stands in for weeks without art; it is kept when replaced.
  bool isDefault = false;
};

class WeekSelect final : public WeekSelectView {
 public:
  engine::Handle<HighScore> highScore;
  engine::Handle<engine::ui::Text> currentWeek;
  engine::Handle<engine::GameObject> gNextWeek;
  engine::Handle<engine::GameObject> gPrevWeek;
  engine::Handle<engine::GameObject> gLockWeek;
  engine::Handle<engine::GameObject> gStartGame;
  engine::Handle<BannerAds> bannerAds;
  engine::Handle<engine::GameObject> tWeekItemHolder;
  engine::Handle<BPMTick> bPMTick;
  engine::Handle<WeekSelectItem> currentItem;
  engine::Handle<WeekSelectItem> defaultItem;
  /// The track texts of the current item.
  std::vector<engine::Handle<engine::ui::Text>> listTracks;
  /// The panel's own track texts, used while no item at all is on display.
  std::vector<engine::Handle<engine::ui::Text>> fallbackTracks;
  engine::Handle<ModeSelectController> controller;
  /// Builds the item of a week id ("Default" for the default item) under the holder; null
  /// when there is no art for it.
  std::function<WeekSelectItem*(engine::GameObject& holder, const std::string& weekId)> makeItem;
  /// The pictures the item of a week id shows (its art, its character's sheet), for fetching
  /// the next weeks' items ahead; none set: nothing is fetched.
  std::function<std::vector<std::string>(const std::string& weekId)> itemPictures;
  /// The tempo of a song (its chart's); 0 or less when unknown. The ticker counts the shown
  /// week's beats at its first song's tempo, kDefaultBpm when unknown.
  std::function<int(const Song& song)> songBpm;
  static constexpr int kDefaultBpm = 100;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Show() override;
  void Hide() override;
  /// Shows `week` when it is not the current week.
  void SelectWeek(int week);
  /// The next showable week: local weeks, then banner weeks, then week 0; at most once round,
  /// keeping the shown week when no other can be shown.
  void NextWeek();
  void PrevWeek();
  /// Shows the level state's current week; false (nothing changed) when it cannot be shown.
  bool ShowWeek();
  /// Fills the current item (the default one when none) with the week's song names.
  void RefreshWeekItem();
  /// Puts the current week's item on display.
  void LoadWeekSelect();
  /// Closes the panel and the story sub-screen.
  void OnCloseSubScreen();

 private:
  bool ShowBannerWeek(int week, int maxLocal);
  void SetTempo(const Song& firstSong, int week);
  void Page(int step);
  /// The song week a page of `step` from the current week shows; -1 when it shows a banner
  /// week or nothing else.
  int PageTarget(int step) const;
  /// Fetches the items of the weeks a page either way would show.
  void FetchNextItems();
  std::string shownItemId_;
  int tempoWeek_ = -1;  // the week the ticker counts for
  bool missingLogged_ = false;
};

}  // namespace game
