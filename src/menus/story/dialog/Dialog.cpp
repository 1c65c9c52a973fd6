/*
 * Runs a dialogue row by row: Load fetches the script, Skip picks the next row, and ShowRow starts
 * its portrait, typing and voice. The end of typing leads to OnTypingComplete, which quiets the
 * row and, with autoRun, schedules the next Skip. The current portrait and expression_ must stay
 * unchanged until the row is stopped, because stopping looks up the same animation states again.
 * Closing always goes through CloseDialog, and closing_ blocks a second pass until the next Load.
 */
#include "menus/story/dialog/Dialog.h"

#include <algorithm>
#include <cctype>

#include "battle/autoplay/AutoPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/views/characters/Triggers.h"
#include "menus/story/dialog/DialogScript.h"

namespace game {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The result is a view into the caller's text, so that text must outlive it. The casts matter
// because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

/// Shows each object exactly when its name equals `name`, ignoring case; returns the match.
engine::GameObject* ShowNamed(const std::vector<engine::Handle<engine::GameObject>>& objects, const std::string& name) {
  // Without a match every live object ends up hidden and the result is null. If two objects share
  // the name, both show and the later one is returned.
  engine::GameObject* match = nullptr;
  const std::string wanted = Lower(name);
  for (const auto& handle : objects) {
    engine::GameObject* o = handle.get();
    if (!o) continue;
    const bool same = Lower(o->name()) == wanted;
    o->SetActive(same);
    if (same) match = o;
  }
  return match;
}

/// The states of `animator` whose clip's name, lower-cased and trimmed, holds `expression`.
std::vector<std::string> MatchingStates(const engine::Animator& animator, std::string_view expression) {
  std::vector<std::string> states;
  const auto& controller = animator.controller();
  if (!controller) return states;
  const std::string wanted = Lower(expression);
  for (const auto& state : controller->states) {
    // A clip index outside the list, such as -1, would read beyond the vector, so that state is
    // passed over.
    if (state.clip < 0 || state.clip >= static_cast<int>(controller->clips.size())) continue;
    const std::string clip = Lower(Trim(controller->clips[state.clip]->name));
    // A substring is enough: "sad" matches both "hero_sad" and "Sad2". An empty expression matches
    // each state that has a valid clip.
    if (clip.find(wanted) != std::string::npos) states.push_back(state.name);
  }
  return states;
}

}  // namespace

void Dialog::Load() { Load(dialogTextId, nullptr); }

void Dialog::Load(std::string_view id, std::function<void()> action) {
  // Both are set before anything can fail: the CloseDialog for a missing script must run this
  // load's action and would return early on a closing_ left from the last showing.
  onClosed = std::move(action);
  closing_ = false;
  // A battle the autoplayer plays has nobody to tap the lines on: they go on by themselves.
  if (!autoRun && engine::Engine::Exists() && engine::Engine::Get().world().FindObjectOfType<AutoPlayer>()) {
    engine::Log().info("dialogue: lines go on by themselves under the autoplayer");
    autoRun = true;
  }
  const std::string resource = dialogTextId.empty() ? std::string(id) : "maps/" + dialogTextId;
  std::optional<dialog::Script> script;
  if (loadText)
    if (auto text = loadText(resource)) script = dialog::ParseScript(*text);
  if (!script && dialogTextAsset) script = dialog::ParseScript(*dialogTextAsset);
  if (!script) {
    engine::Log().error("Error load text assets {}", resource);
    CloseDialog();
    return;
  }
  dialogLines = std::move(script->rows);
  hasExpression = script->hasExpression;
  if (isRandomText && !dialogLines.empty()) {
    const int pick = engine::Engine::Get().random().Range(0, static_cast<int>(dialogLines.size()));
    dialogLines = {dialogLines[static_cast<std::size_t>(pick)]};
  }
  // The box is activated before the first Skip because a script without rows closes there. In the
  // other order the box would be left showing after its close.
  gameObject().SetActive(true);
  Skip();
}

void Dialog::Skip() {
  // A row still typing is completed first, even the last one, so it can be read.
  if (typing_.isActive()) {
    typing_.Complete();
    return;
  }
  // A tap during the auto-run pause would otherwise leave the delayed Skip pending, and it would
  // cut into the next row.
  autoSkip_.Kill();
  for (;;) {
    // The cast to int keeps an empty script from wrapping around: size 0 gives -1, and lineIndex
    // -1 closes at once. With 3 rows, index 2 is the last and closes.
    if (lineIndex >= static_cast<int>(dialogLines.size()) - 1) {
      CloseDialog();
      return;
    }
    if (lineIndex >= 0) {
      // On the first pass speaker and currentText still describe the row being left, so this has
      // to run before currentText is replaced below.
      ShowNamed(listCustomPlayerBefore, speaker);
      if (auto* before = dialogTextBefore.get()) before->SetText(currentText);
    }
    ++lineIndex;
    currentText = dialogLines[lineIndex];
    // Shorter rows are passed over. If only such rows remain, the loop reaches the end test and
    // closes the box.
    if (currentText.size() >= dialog::kMinRowLength) break;
  }
  ShowRow();
}

void Dialog::ShowRow() {
  const dialog::Row row = dialog::ParseRow(currentText, hasExpression);
  speaker = row.speaker;
  expression_ = row.expression;
  // From here currentText is the spoken part without the row's other fields. Skip later hands it
  // to dialogTextBefore.
  currentText = row.text;
  isPlayerSpeaking = speaker == kPlayerSpeaker;
  engine::Log().info("char name {} text : {} :: expression = {}", speaker, currentText, expression_);

  if (isUseCustomCharacter) {
    // Pointing myPlayer at the match makes GetCurrentPlayer and the animation calls act on that
    // portrait. An unknown speaker leaves it as it was.
    if (auto* match = ShowNamed(listCustomPlayer, speaker)) myPlayer = match;
  } else {
    if (auto* op = opPlayer.get()) op->SetActive(!isPlayerSpeaking);
    if (auto* my = myPlayer.get()) my->SetActive(isPlayerSpeaking);
  }
  if (onRowShown) onRowShown();

  engine::TypedText typed(currentText);
  // Duration follows the visible length: 40 visible characters take 40 * 0.05 = 2 seconds.
  const float seconds = static_cast<float>(typed.visibleLength()) * kSecondsPerCharacter;
  if (auto* text = dialogText.get()) text->SetText("");
  engine::Handle<engine::ui::Text> target = dialogText;
  typing_ = engine::tween::TypeText(
                [target](const std::string& shown) {
                  if (auto* text = target.get()) text->SetText(shown);
                },
                currentText, seconds)
                .SetEase(engine::Ease::Linear)
                .SetTarget(*this)
                .OnComplete([this] { OnTypingComplete(); });
  StartVoice();
  PlayAnimationByName(GetCurrentPlayer(), expression_);
}

void Dialog::OnTypingComplete() {
  // With the handle dropped, the next Skip advances instead of trying to complete this row again.
  typing_ = {};
  StopVoice();
  StopAnimation(GetCurrentPlayer(), expression_);
  if (autoRun) autoSkip_ = engine::tween::DelayedCall(kAutoRunPause, [this] { Skip(); }).SetTarget(*this);
}

engine::AudioClipPtr Dialog::Blip() const {
  engine::AudioClipPtr clip = isPlayerSpeaking ? myPlayerSound : opPlayerSound;
  if (!clip)
    if (auto* audio = AudioManager2::Instance()) clip = audio->LoadClipAt(kDefaultVoice);
  return clip;
}

void Dialog::StartVoice() {
  StopVoice();
  const engine::AudioClipPtr clip = Blip();
  // A missing or empty blip would make an endless loop of zero waits: no voice then.
  if (!clip || clip->length() <= 0) return;
  // The interval comes before the callback, so a 0.2 second clip first sounds 0.2 seconds into the
  // row and then repeats back to back. The loop has no end of its own; StopVoice must kill it.
  voice_ = engine::tween::NewSequence()
               .AppendInterval(static_cast<float>(clip->length()))
               .AppendCallback([this, clip] {
                 if (playBlip)
                   playBlip(clip);
                 else if (auto* audio = AudioManager2::Instance())
                   audio->PlaySFX(clip);
               })
               .SetLoops(-1)
               .SetId(currentText)
               .SetTarget(*this);
}

void Dialog::StopVoice() {
  voice_.Kill();
  voice_ = {};
}

engine::GameObject* Dialog::GetCurrentPlayer() const {
  // With custom characters myPlayer stands for whoever speaks, so opPlayer is used only in the
  // two-portrait mode.
  return (isUseCustomCharacter || isPlayerSpeaking) ? myPlayer.get() : opPlayer.get();
}

void Dialog::PlayAnimationByName(engine::GameObject* portrait, std::string_view expression) {
  if (!portrait) return;
  if (auto* frames = portrait->GetComponent<ImageAnimate>()) frames->Play();
  if (auto* animator = portrait->GetComponent<engine::Animator>()) {
    // StopAnimation leaves the animator disabled after each row, so it has to be switched on again
    // here.
    animator->SetEnabled(true);
    for (const std::string& state : MatchingStates(*animator, expression)) animator->Play(state);
  }
}

void Dialog::StopAnimation(engine::GameObject* portrait, std::string_view expression) {
  if (!portrait) return;
  if (auto* frames = portrait->GetComponent<ImageAnimate>()) frames->Stop();
  // A row can be stopped twice, at the end of typing and again on closing. The enabled check keeps
  // the second stop from replaying the states.
  if (auto* animator = portrait->GetComponent<engine::Animator>(); animator && animator->enabled()) {
    for (const std::string& state : MatchingStates(*animator, expression)) animator->Play(state, 0, 0);
    animator->SetEnabled(false);
  }
}

void Dialog::CloseDialog() {
  if (closing_) return;  // hiding the box disables it, which closes it again
  closing_ = true;
  typing_.Kill();
  typing_ = {};
  autoSkip_.Kill();
  StopVoice();
  StopAnimation(GetCurrentPlayer(), expression_);
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  // The action is moved out and onClosed cleared before the call, so an action that loads this box
  // again can set a new onClosed without it being wiped afterwards.
  if (auto done = std::move(onClosed)) {
    onClosed = nullptr;
    done();
  }
}

void Dialog::Click() {
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX("clickText", "", -1);
}

void Dialog::OnSkip() {
  // The skip button ends the whole dialogue, not just the row.
  CloseDialog();
  Click();
}

void Dialog::OnMouseUp() {
  Skip();
  Click();
}

// When other code hides the box, the close and its action start here. When CloseDialog itself hid
// it, closing_ turns this call into a no-op.
void Dialog::OnDisable() { CloseDialog(); }

void Dialog::OnDestroy() { CloseDialog(); }

}  // namespace game
