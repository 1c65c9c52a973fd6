// Dialog: the box in which story characters talk before a song (and the tutorial explains
// itself). Load reads a script (DialogScript.h), shows the box and its first row; each row
// types into `dialogText` while the speaker's voice blip repeats and their portrait plays the
// row's expression. Skip (a tap on the box) completes a row still typing, else shows the next
// one; after the last row (or at once, from the skip button) the box closes and runs the
// action Load was given, exactly once, whoever hides it (disabling or destroying it closes it
// too). Closing stops the typing where it is, the voice loop and the expression.
//
// A box keeps `lineIndex` between loads: a second Load into the same box goes on counting
// from where the first ended, so make one box per showing (the battle makes one per song).
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "frame/views/Story.h"

namespace engine::ui {
class Text;
}

namespace game {

class Dialog : public DialogView {
 public:
  static constexpr float kSecondsPerCharacter = 0.05f;
  static constexpr float kAutoRunPause = 1.0f;
  static constexpr const char* kDefaultVoice = "Audio/pixelText";
  static constexpr const char* kPlayerSpeaker = "hero";

  // Portraits.
  engine::Handle<engine::GameObject> opPlayer;
  engine::Handle<engine::GameObject> myPlayer;
  bool isUseCustomCharacter = false;
  /// Portraits named after speakers (custom characters).
  std::vector<engine::Handle<engine::GameObject>> listCustomPlayer;
  /// Objects named after speakers, shown for the previous row's speaker.
  std::vector<engine::Handle<engine::GameObject>> listCustomPlayerBefore;

  // Texts.
  engine::Handle<engine::ui::Text> dialogText;
  /// Optional: shows the previous row's text.
  engine::Handle<engine::ui::Text> dialogTextBefore;

  // Script source.
  std::string dialogTextId;
  /// The script used when the named one is missing.
  std::optional<std::string> dialogTextAsset;
  /// Shows one random row only, drawn from the engine's seeded random source (one seed, one
  /// row every run).
  bool isRandomText = false;
  /// Reads a text resource by name; none when it is missing. Set by the template.
  std::function<std::optional<std::string>(const std::string& id)> loadText;

  // Sounds: voice blips (null: kDefaultVoice, loaded through the audio manager).
  engine::AudioClipPtr opPlayerSound;
  engine::AudioClipPtr myPlayerSound;
  /// Plays one blip; set by tests, else the audio manager's effects channel.
  std::function<void(const engine::AudioClipPtr&)> playBlip;

  /// Called once a row's speaker and portrait are shown, before its text types (the box sets
  /// the name over the text from it).
  std::function<void()> onRowShown;

  /// Goes on by itself kAutoRunPause after a row has finished typing.
  bool autoRun = false;

  // State.
  bool hasExpression = false;
  std::vector<std::string> dialogLines;
  int lineIndex = -1;
  std::function<void()> onClosed;
  std::string speaker;
  std::string currentText;
  bool isPlayerSpeaking = false;

  /// Loads the script `id` (or "maps/" + dialogTextId when that is set), shows row 0; `action`
  /// runs when the box closes. A missing script without a fallback logs and closes at once.
  void Load(std::string_view id, std::function<void()> action) override;
  /// Load with dialogTextId and no action.
  void Load();
  /// Completes a typing row, else shows the next one, else closes.
  void Skip();
  /// The skip button: closes the box at once, with the click sound.
  void OnSkip();
  /// A tap released on the box: Skip and the click sound.
  void OnMouseUp();
  engine::GameObject* GetCurrentPlayer() const;
  static void PlayAnimationByName(engine::GameObject* portrait, std::string_view expression);
  static void StopAnimation(engine::GameObject* portrait, std::string_view expression);
  /// Hides the box, stops the typing, the voice and the expression, and runs onClosed once.
  void CloseDialog();

  bool isTyping() const { return typing_.isActive(); }
  bool isVoicePlaying() const { return voice_.isActive(); }
  const std::string& expression() const { return expression_; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowRow();
  void OnTypingComplete();
  void StartVoice();
  void StopVoice();
  engine::AudioClipPtr Blip() const;
  void Click();

  std::string expression_;
  engine::TweenHandle typing_;
  engine::TweenHandle voice_;
  engine::TweenHandle autoSkip_;
  bool closing_ = false;
};

}  // namespace game
