// FoodGameController: the controller of "GameFood", an endless meal of short songs. The table
// holds three covered plates (Disk), each hiding a random song of the catalogue. Opening a
// plate brings the song's opponent to the table and plays one window of the song in the
// ordinary battle (FoodMusicController); winning it puts a food on the plate, and tapping the
// food feeds the hero, which is the only way health comes back: hits heal nothing and the
// opponent deals no damage. An empty bar offers the revive while the visit has revives left
// ("NUMREVIVAL"), else the visit ends on "GameResultFood", always handed over as a win.
//
// Between songs the battle rests in PREPARING with no current plate. `introFinished` gates
// the taps on plates: it is set when the entrance animation ends and cleared while a food is
// eaten. The battle's loading routine loads each plate's song (LoadMapData); this class only
// overrides its steps:
//   visit     initGame, PlayStartAnimationRoutine, SkipAnimation, RandomDisks
//   plates    AssignDiskSong, PickSong, OnDiskClick, OnOpenDisk, OnEatFood
//   loading   LoadMapData, OnMapLoaded, the three cast routines, LoadTapArea, OnGameReady
//   rules     ApplyDifficultyConfig, HandleTouchSuccessNote, IsUnDying, FocusCharacter
//   outcome   GoToWinResult, ShowGameOver, Revival, GoToResultScreen, GoToHomeCor
// An opened plate asks for an interstitial; its song starts only once no ad was shown or
// the shown one closed, so a window never plays under an ad. An opened plate's song becomes the
// level state's current song, so the result names the last plate's cast. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/controller/GameController.h"
#include "modes/variants/food/Food.h"
#include "modes/variants/food/FoodRules.h"

namespace game {

class Disk;

class FoodGameController : public GameController {
 public:
  /// Meals after which a run with a battle report ends (--exit-after-song).
  static constexpr int kReportedMeals = 3;
  /// Health of a revive: half or full, whatever the bar's maximum.
  static constexpr float kReviveHalfHealth = 15, kReviveFullHealth = 30;
  /// Seconds the food flies to the hero, and how far below the hero's top it lands.
  static constexpr float kEatFlySeconds = 0.5f, kEatDrop = 3;

  // Fields of the scene -----------------------------------------------------------------------
  std::vector<engine::Handle<Disk>> disks;
  engine::Handle<Character> defaultPlayer{};
  /// The songs not yet given to a plate (the catalogue's offline songs).
  FoodSongPool songPool{[] { return CatalogueSongs(); }};
  engine::Handle<Disk> currentDisk{};
  engine::Handle<engine::GameObject> videoPlayerEat{}, videoPlayerEnter{}, videoPlayerEndGame{};
  std::vector<Food> listFoodDefault;
  int assignCount = 0;
  /// Where the hero sits (behind the table) and the hero's sorting order there. The hero is
  /// the player character of the visit's first song, taken from its map (built alone, see
  /// BuildHeroMap).
  engine::Handle<engine::GameObject> heroSeat{};
  int heroSortingOrder = 0;
  /// Plate taps are allowed (see the top).
  bool introFinished = false;
  /// Picks an index below n (the engine's random source; tests set their own).
  std::function<int(int)> pickIndex = [](int n) { return DefaultPick(n); };

  static std::vector<SongPtr> CatalogueSongs();
  /// The pictures the hero of the level state's current song draws at the table (the scene
  /// fetches them while it loads).
  static std::vector<std::string> HeroPictures();
  /// The map of `songId` with its player in it, or null when there is no such map: only the
  /// map's player where the map source can build that alone, else the whole map. The caller
  /// takes the player and destroys the rest.
  static engine::GameObject* BuildHeroMap(const std::string& songId);
  static int DefaultPick(int n);

  // Plates ------------------------------------------------------------------------------------
  void RandomDisks();
  void AssignDiskSong(Disk& disk);
  void PickSong(Disk& disk);
  void OnDiskClick(Disk& disk);
  void OnOpenDisk(Disk& disk);
  /// The level state's current song becomes `song` (the song an opened plate plays).
  void MakeCurrentSong(const Song& song);
  void OnEatFood(Disk& disk);
  /// The health of the next food: difficulty + int(speed rate) + "DFHTHINCF".
  int FoodHealth() const;
  /// The food for `map`: GetFood over `foods`, or a random one of them when the map has no
  /// opponent.
  std::optional<Food> GetFood(const std::vector<Food>& foods, const MapData& map) const;
  /// A meal is on its way (the food flying or the eating animation).
  bool isEating() const { return eating_; }

  // Visit -------------------------------------------------------------------------------------
  void initGame(SongPtr song, const std::string& text, bool flag) override;
  engine::Routine PlayStartAnimationRoutine() override;
  void SkipAnimation() override;
  void OnIntroFinished() override;

  // Loading a plate's song ---------------------------------------------------------------------
  /// The battle's loading routine for the plate's song (the loading overlay stays down).
  void LoadMapData(SongPtr song);
  void OnMapLoaded(MapData* map) override;
  void ApplyAnimationSettings() override {}
  engine::Routine LoadPlayerCharacterRoutine(engine::Handle<MapData> songMap) override;
  engine::Routine LoadOpponentCharacterRoutine(engine::Handle<MapData> songMap) override;
  engine::Routine LoadTapArea() override;
  void OnGameReady() override;
  void ApplyDifficultyConfig(DifficultMode difficulty) override;

  // Rules ----------------------------------------------------------------------------------------
  void HandleTouchSuccessNote(BoxBase& /*note*/) override {}
  bool IsUnDying() const override { return false; }
  void FocusCharacter(Character* /*character*/) override {}
  bool IsFoodMode() const override { return true; }
  /// Also at the table between songs, so a visit can be left through the pause panel.
  bool CanPause() const override;
  void ResumeGame() override;
  void PushFinishedGameActivity() override {}
  void PushFailedGameActivity() override {}

  // Outcome ----------------------------------------------------------------------------------------
  void GoToWinResult() override;
  void ShowGameOver() override;
  void Revival(bool half) override;
  void GoToResultScreen(GameResultType result) override;
  engine::Routine GoToHomeCor() override;

  /// The base's redraw; an opponent a chart event brought in (inside the hidden map) comes to
  /// the table too.
  void RedrawHealthBar() override;

  // Battle report ---------------------------------------------------------------------------------
  ReportStage BattleReportStage() const override;
  std::string ReportDetails() const override;

 private:
  engine::Routine EatRoutine(engine::Handle<Disk> disk);
  /// defaultPlayer from `song`'s map, at the seat (nothing when it is set or has no map).
  void SeatHero(const Song& song);
  /// Puts the map's opponent at the table, at the current plate.
  void SeatOpponent(MapData& map);
  /// Starts the plate's song once the ad and the audio allow it.
  void StartWhenAllowed();
  /// The map of the last song, with its opponent.
  void DestroyMap();
  /// Every opponent seated for the current song (a chart event may bring more than one).
  std::vector<engine::Handle<engine::GameObject>> guests_;
  bool firstSong_ = true;
  bool eating_ = false;
  bool adSettled_ = true;
  bool startPending_ = false;
  int mealsLogged_ = 0;
  /// The bar's health when the last song ended; the next song starts from it.
  float healthBetweenSongs_ = 0;
};

}  // namespace game
