// TwoJamberSongUIDetail: the song panel of the two-player list. A song cell opens it (Show);
// it shows the song's two characters, each part's note units and score multiplier (every value
// twice: once for the person at the bottom and once, turned half a turn, for the person at the
// top), and lets them choose who plays which: SelectCharacter1 gives the bottom person (player
// 1) the player character, SelectCharacter2 the opponent character. The chosen character
// stands upright for the bottom person, the other one for the top person. A random pick
// steps between the two, 15 to 30 times 0.1 s apart (the engine's seeded random), then waits
// 0.5 s; taps on the characters and on Play are ignored meanwhile. Play starts the song
// through its cell. The choice is the level state's isSelectPlayer1.
//
// The counts are the chart of the level state's difficulty, loaded into a chart loader on the
// panel's object, counted with the default note speed and no note mapping (no battle runs
// here): in the battle the stage's mapping and speed apply, so the multipliers played can
// differ a little for songs with long notes.
// One per list scene (`ins`); main thread only.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "songdata/chart/ChartLookup.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class TwoJamberSongUI;

class TwoJamberSongUIDetail : public engine::Component {
 public:
  static inline engine::Handle<TwoJamberSongUIDetail> ins{};

  engine::Handle<engine::GameObject> container{};
  engine::Handle<engine::ui::Image> character1{}, character2{};
  engine::Handle<engine::GameObject> selectCharacter1{}, selectCharacter2{};
  /// Player part units (twice), opponent part units (twice).
  engine::Handle<engine::ui::Text> numNotesText11{}, numNotesText12{}, numNotesText21{}, numNotesText22{};
  /// Player part multiplier (twice), opponent part multiplier (twice).
  engine::Handle<engine::ui::Text> scoreRatioText11{}, scoreRatioText12{}, scoreRatioText21{}, scoreRatioText22{};
  engine::Handle<TwoJamberSongUI> currentSongUI{};
  bool isPicking = false;
  /// Where charts are looked up: the game's sources (data folder, resources) unless set.
  std::function<ChartSources()> chartSources;

  static constexpr float kPickStepSeconds = 0.1f;
  static constexpr float kPickSettleSeconds = 0.5f;
  static constexpr int kMinPickSteps = 15, kMaxPickSteps = 30;

  void Awake() override;
  void OnDestroy() override;

  /// Pictures of the cell's song, the marks for the current choice, the counts, then shown.
  void Show(TwoJamberSongUI& cell);
  void Hide();
  void SelectCharacter1();
  void SelectCharacter2();
  void SelectRandomCharacter();
  void PlaySong();
  /// The chart of the level state's difficulty for the current cell's song, counted.
  void RefreshNoteCounts();
  /// Whether the panel is up.
  bool IsShown() const;

 private:
  void Select(bool player1);
  engine::Routine PickRoutine(int steps);
};

/// The panel over `parent` (the list's column), hidden; its buttons wired.
TwoJamberSongUIDetail& BuildTwoJamberSongPanel(engine::GameObject& parent);

}  // namespace game
