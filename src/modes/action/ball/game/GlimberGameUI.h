// Glimber::GameUI: the bouncing-ball scene's small score and star display: the score, the
// progress bar under three stars (a star pops when it is earned: scale 0, then 3, then 1 in
// 0.15 s steps), the rating text and a loading line. The scene binds its calls. Main thread
// only.
#pragma once

#include <string>

#include "battle/notes/BonusState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {
class MusicController;
class TextScoreBonusEffect;
}

namespace game::Glimber {

class GameUI : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.15f;
  static constexpr float kPopScale = 3;

  engine::Handle<TextScoreBonusEffect> scoreBonusText;
  engine::Handle<engine::ui::Text> scoreText;
  engine::Handle<engine::ui::RectTransform> progressStar;
  engine::Handle<engine::GameObject> star1, star2, star3;
  engine::Handle<engine::GameObject> loadingTextObj;
  float progressWidth = 1165;

  void Show();
  void Hide();
  void UpdateScoreUI(int score);
  /// Progress bar width = progressWidth x fraction; its height is kept.
  void UpdateProgressStar(float fraction);
  /// Stars 1..3 shown for count > 0, > 1, > 2; the star numbered `count` pops. Counts outside
  /// 1..3 only set what shows.
  void UpdateStarUI(int count);
  void PlayScoreBonusTextEffect(BonusState state, const std::string& text);
  void ShowLoadingText();
  /// Nothing when the line has gone.
  void HideLoadingText();
};

/// The scene's binding of the display: each frame the stars the song's progress has earned
/// (the music controller's count) and the progress bar.
class GameUIBinding : public engine::Component {
 public:
  engine::Handle<GameUI> ui;
  engine::Handle<MusicController> music;

  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace game::Glimber
