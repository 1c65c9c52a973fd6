// RatePopup: the review request, a sliding panel with a question and two buttons whose texts
// and actions change at every step (the listeners of both buttons are replaced each time):
// "do you enjoy the game" -> yes: "please rate us" -> yes: the store page, "Rated" = 1. The
// scene sets `popup` (the panel does not default it to itself) and calls RandomShow when it
// starts. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frame/ui/popups/Popup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class RatePopup : public Popup {
 public:
  static constexpr const char* enjoy = "Bạn yêu quí có thích trò chơi này hay cần thêm bài hát không?";
  static constexpr const char* like = "Hãy bình luận trên trang ứng dụng giúp mình nhé?";
  static constexpr const char* dont_like = "Méo thích thì thôi :))";
  /// Preference key: 1 once the player chose to rate.
  static constexpr const char* kRatedKey = "Rated";
  /// Preference key: how many times RandomShow has drawn whether to ask.
  static constexpr const char* kChancesKey = "RateChances";

  engine::Handle<engine::ui::Text> status;
  engine::Handle<engine::ui::Button> btnYes;
  engine::Handle<engine::ui::Button> btnNo;

  /// Logs " Is rate " + whether "Rated" is 1; when it is not, shows the first question with a
  /// chance of one in three: draw number "RateChances" (then counted) of the engine's seed
  /// (AsksAt), so runs with the same seed and data folder ask at the same visits, however
  /// much else has drawn from the engine's random source before.
  void RandomShow();
  /// Whether draw `chance` (0 first) of `seed` asks: one in three.
  static bool AsksAt(uint64_t seed, int chance);
  void ShowLikeQuestion();
  void ShowLike();
  void showUnlike();
  /// Hides the panel.
  void NotRate();
  /// Hides the panel, opens the store page (https only; none set: nothing opens) and stores
  /// "Rated" = 1.
  void RateNow();
  /// Hides the panel (nothing else on the desktop).
  void RemindLater();

  void Start() override;

 protected:
  bool DefaultsPopupToSelf() const override { return false; }

 private:
  using Step = void (RatePopup::*)();
  void SetStep(const char* question, const char* yesText, Step yes, const char* noText, Step no);
};

}  // namespace game
