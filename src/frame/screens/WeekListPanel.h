// WeekListPanel: the week list of the story modes, a plain panel inside mode select over the
// level state: the week number, its songs each with a high-score label, a lock mark, previous
// and next week, start (unlocked weeks), try with an ad (locked weeks) and close, which
// forgets the sub-screen. Each week shown has its map preloaded by the level state, whose
// instrumental plays as menu music until the list closes. A week index outside the weeks of
// the list is brought back into range (logged); a week without songs shows an empty list.
// Main thread only.
#pragma once
#include <vector>
#include "engine/core/Handle.h"
#include "frame/views/Story.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class HighScore;
class ModeSelectController;

class WeekListPanel final : public WeekSelectView {
 public:
  engine::Handle<ModeSelectController> controller;
  engine::Handle<engine::ui::Text> weekTitle;
  engine::Handle<engine::GameObject> lockMark;
  engine::Handle<engine::ui::Button> startButton;
  engine::Handle<engine::ui::Button> tryButton;
  /// One row per song slot: its name text and its high-score label.
  struct Row {
    engine::Handle<engine::ui::Text> name;
    engine::Handle<HighScore> score;
  };
  std::vector<Row> rows;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void Refresh();
  void OnClickNextWeek();
  void OnClickPreviousWeek();
  void OnCloseSubScreen();

  /// Lowest and highest week of the level state's songs (1, 1 without songs).
  static std::pair<int, int> WeekRange();
  bool locked() const;
};

}  // namespace game
