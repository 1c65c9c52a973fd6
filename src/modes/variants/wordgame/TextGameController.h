// TextGameController: the timed word game that pops up over the lane battle. A word is shown
// as a row of covered letter slots and its letters as shuffled buttons; the player taps the
// letters in the word's order before the countdown ends. A right letter uncovers the next
// slot; a wrong letter or the end of the countdown closes the game. What success, failure and
// time-out do to the battle is bound to the five events (written calls from the overlay's
// data, or code callbacks).
//
// Pieces: the overlay's first child is its panel; `missingTextList` are the slots, frame
// animations fed with the letter's pictures (the names of `missingAlphaBet` that begin with
// the letter, "1QUESTION" for "?"), each with its cover as first child; `textList` are the
// labels of the letter buttons, each on an object with an OnTapSprite whose message comes
// here, under the button's plate (its parent), which is what shows and hides.
//
// At Start the controller becomes `ins` and the tool's word game (TextGameLink), draws its
// canvas with the main camera, moves under the parent of the running battle's controller and
// takes scale 1; it unregisters when destroyed. The countdown runs on real time, so it keeps
// running while the battle is paused. Close also stops the countdown, so a finished round
// never reports running out of time afterwards. A letter without pictures gets a square,
// covered slot (logged once per letter); without a countdown a round has no time limit.
// A closed round keeps its panel up for kCloseHoldSeconds (real time) without its buttons, so
// the player sees the word as it ended; the events are raised at once. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/tool/TextGameLink.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "modes/variants/wordgame/TextGameTextList.h"

namespace engine::ui {
class Text;
}

namespace game {

class ImageAnimate;
class TimeCountDown;

class TextGameController final : public engine::Component, public TextGameLink {
 public:
  static inline engine::Handle<TextGameController> ins{};
  /// How long a closed round's panel stays up.
  static constexpr float kCloseHoldSeconds = 1.0f;

  std::vector<TextGameTextList> dataConfig;
  engine::Handle<TimeCountDown> timeCountDown;
  std::vector<engine::SpritePtr> missingAlphaBet;
  std::vector<engine::Handle<ImageAnimate>> missingTextList;
  std::vector<engine::Handle<engine::ui::Text>> textList;

  engine::CallbackList onCompleteText;
  engine::CallbackList onOutOfTime;
  engine::CallbackList onWrongText;
  engine::CallbackList onTrueText;
  engine::CallbackList onClose;

  std::string word = "TEST";
  int letterIndex = 0;
  int timeLimit = 0;
  /// Plays a sound effect by name; unset: the audio manager's effects.
  std::function<void(const std::string&)> playSound;

  /// Draws a word for `seconds`, shows the panel, starts the countdown and lays out the
  /// slots and the shuffled buttons; a round already running starts over.
  void Play(int seconds) override;
  /// Draws a word of the pool for the limit and sets timeLimit (see DrawText).
  std::string RandomText(int seconds);
  /// A tap on the button whose label is `button`.
  void OnLetterTapped(const engine::ui::Text& button);
  /// The countdown ran out: onOutOfTime, then Close.
  void OnTimeUp();
  /// Ends the round: hides the buttons, stops the countdown, raises onClose; the panel goes
  /// kCloseHoldSeconds later.
  void Close();

  /// The panel (first child); null without children.
  engine::GameObject* panel() const;
  /// A round is running.
  bool playing() const { return playing_; }
  /// The button object of label i (its plate, or the label's own object without one).
  engine::GameObject* Button(std::size_t i) const;
  /// The letter pictures of `letter`, in sheet order.
  std::vector<engine::SpritePtr> PicturesOf(char letter) const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  /// "OnTapSpriteDown" from a letter button.
  bool OnMessage(std::string_view message, const std::any& arg) override;

 private:
  void LaySlot(std::size_t i, char letter);
  void ArrangeRows();
  void Sound(const std::string& name);
  bool playing_ = false;
  float hold_ = 0;  // seconds the closed round's panel stays up
  /// Shows or hides the panel; while it shows, the battle's lyric caption (low on the screen,
  /// where the panel lies) moves to its high band, and back once the panel hides.
  void ShowPanel(bool on);
  bool captionMoved_ = false;
  std::string warnedLetters_;
  bool warnedCountdown_ = false;
};

}  // namespace game
