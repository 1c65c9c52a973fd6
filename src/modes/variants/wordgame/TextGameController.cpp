/*
 * Runs rounds in which a word must be tapped letter by letter, in order, before the time is up.
 * Play draws the word, fills the slots and shuffles the letters over the buttons. Taps arrive
 * through OnMessage and reach OnLetterTapped, which compares them with the letter at
 * `letterIndex`. A wrong tap, the last right one and the countdown's end all lead to Close; Update
 * then hides the panel after a short hold. ShowPanel also moves the battle's lyric caption out of
 * the way and back.
 */
#include "modes/variants/wordgame/TextGameController.h"

#include "battle/controller/GameController.h"
#include "battle/events/ChartEventDriver.h"
#include "battle/sequences/SequenceTemplates.h"
#include "songdata/maps/MapData.h"
#include "battle/lose/TimeCountDown.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/ui/effects/OnTapSprite.h"
#include "frame/views/characters/Triggers.h"

namespace game {
namespace {

constexpr const char* kRightSound = "clickText";
constexpr const char* kQuestionPicture = "1QUESTION";
/// Canvas units between two slots and between two buttons.
constexpr float kSlotGap = 8;
constexpr float kButtonGap = 8;

void Show(engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

/// Places the shown rectangles side by side, centred on x 0, `gap` apart.
void CentreRow(const std::vector<engine::ui::RectTransform*>& row, float gap) {
  // Two 50 wide rectangles with a gap of 8 make 108, so x starts at -54 and the middles land at
  // -29 and 29. The empty check keeps the unsigned size() - 1 from wrapping round.
  float width = 0;
  for (const auto* r : row) width += r->sizeDelta().x;
  width += gap * static_cast<float>(row.empty() ? 0 : row.size() - 1);
  float x = -width / 2;
  for (auto* r : row) {
    const float w = r->sizeDelta().x;
    r->SetAnchoredPosition({x + w / 2, r->anchoredPosition().y});
    x += w + gap;
  }
}

}  // namespace

engine::GameObject* TextGameController::panel() const {
  const auto& children = gameObject().children();
  return children.empty() ? nullptr : children.front();
}

// What is shown and hidden for a letter: the label's parent when that carries an Image, otherwise
// the label itself. Null when the index has no label.
engine::GameObject* TextGameController::Button(std::size_t i) const {
  engine::ui::Text* label = i < textList.size() ? textList[i].get() : nullptr;
  if (!label) return nullptr;
  engine::GameObject* plate = label->gameObject().parent();
  return plate && plate->GetComponent<engine::ui::Image>() ? plate : &label->gameObject();
}

// Matches by the start of the sprite's name and is case-sensitive. The order of `missingAlphaBet`
// is kept, as the result becomes the slot's sprite list.
std::vector<engine::SpritePtr> TextGameController::PicturesOf(char letter) const {
  const std::string prefix = letter == '?' ? std::string(kQuestionPicture) : std::string(1, letter);
  std::vector<engine::SpritePtr> out;
  for (const engine::SpritePtr& s : missingAlphaBet)
    if (s && s->name.starts_with(prefix)) out.push_back(s);
  return out;
}

// Also sets `timeLimit` as a side effect, so Play has to call it before it starts the countdown.
std::string TextGameController::RandomText(int seconds) {
  TextGameDraw draw = DrawText(dataConfig, seconds, engine::Rng());
  timeLimit = draw.timeLimit;
  return std::move(draw.word);
}

void TextGameController::Play(int seconds) {
  word = RandomText(seconds);
  ShowPanel(true);
  playing_ = true;
  // Cancels the hold of a round that has just closed; otherwise Update would hide the panel in the
  // middle of the new one.
  hold_ = 0;
  letterIndex = 0;
  if (TimeCountDown* count = timeCountDown.get()) {
    engine::Handle<TextGameController> self = this;
    count->StartRun(static_cast<float>(timeLimit), [self](bool) {
      if (TextGameController* c = self.get()) c->OnTimeUp();
    }, {});
  } else if (!warnedCountdown_) {
    warnedCountdown_ = true;
    engine::Log().warn("Word game '{}': no countdown; its rounds have no time limit", gameObject().name());
  }
  // PlayableWord gets the smaller of the two list sizes, so 6 slots and 5 buttons give 5. The code
  // below indexes both lists by letter without a bounds check and relies on the word fitting them.
  word = PlayableWord(word, std::min(missingTextList.size(), textList.size()));
  for (std::size_t i = 0; i < missingTextList.size(); ++i) {
    if (ImageAnimate* slot = missingTextList[i].get()) {
      Show(&slot->gameObject(), false);
      // The slot's first child is shown while its letter is still to be found; OnLetterTapped
      // hides it again.
      const auto& children = slot->gameObject().children();
      if (!children.empty()) Show(children.front(), true);
    }
    Show(Button(i), false);
  }
  for (std::size_t i = 0; i < word.size(); ++i) {
    LaySlot(i, word[i]);
    Show(Button(i), true);
  }
  const std::string shuffled = ShuffleLetters(word, engine::Rng());
  for (std::size_t i = 0; i < shuffled.size(); ++i) {
    engine::ui::Text* label = textList[i].get();
    if (!label) continue;
    label->SetText(std::string(1, shuffled[i]));
    // Sends the label's taps to this object, where OnMessage receives them.
    if (auto* tap = label->gameObject().GetComponent<OnTapSprite>()) tap->messageObject = &gameObject();
  }
  // Has to come last, because LaySlot changes the slot widths that the row is centred by.
  ArrangeRows();
}

void TextGameController::LaySlot(std::size_t i, char letter) {
  ImageAnimate* slot = missingTextList[i].get();
  if (!slot) return;
  engine::GameObject& o = slot->gameObject();
  Show(&o, true);
  std::vector<engine::SpritePtr> pictures = PicturesOf(letter);
  auto& rect = engine::ui::RectOf(o);
  // The height stays and the width follows the first picture's aspect: a slot 100 high with a 60
  // by 80 picture becomes 75 wide. Without a usable picture the slot is square.
  const float height = rect.sizeDelta().y;
  float width = height;
  if (pictures.empty()) {
    // Remembers the letters already reported, so each one is logged once per controller.
    if (warnedLetters_.find(letter) == std::string::npos) {
      warnedLetters_ += letter;
      engine::Log().warn("Word game '{}': no picture for the letter '{}'; its slot stays plain", gameObject().name(),
                         letter);
    }
  } else if (const engine::Sprite& first = *pictures.front(); first.rect.height > 0) {
    width = height * (first.rect.width / first.rect.height);
  }
  rect.SetSizeDelta({width, height});
  slot->spriteList = std::move(pictures);
  if (slot->spriteList.empty()) {
    slot->Stop();
    if (engine::ui::Image* image = o.GetComponent<engine::ui::Image>()) image->sprite = nullptr;
  } else {
    slot->Play();
  }
}

void TextGameController::ArrangeRows() {
  std::vector<engine::ui::RectTransform*> slots, buttons;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (ImageAnimate* s = i < missingTextList.size() ? missingTextList[i].get() : nullptr)
      slots.push_back(&engine::ui::RectOf(s->gameObject()));
    if (engine::GameObject* b = Button(i)) buttons.push_back(&engine::ui::RectOf(*b));
  }
  CentreRow(slots, kSlotGap);
  CentreRow(buttons, kButtonGap);
}

void TextGameController::OnLetterTapped(const engine::ui::Text& button) {
  if (!playing() || letterIndex >= static_cast<int>(word.size())) return;
  const std::string expected(1, word[static_cast<std::size_t>(letterIndex)]);
  // Compares the text, not the button, so either of two equal letters is accepted. One wrong
  // letter ends the round.
  if (button.text() != expected) {
    onWrongText.Invoke();
    Close();
    return;
  }
  if (ImageAnimate* slot = missingTextList[static_cast<std::size_t>(letterIndex)].get()) {
    const auto& children = slot->gameObject().children();
    if (!children.empty()) Show(children.front(), false);
  }
  ++letterIndex;
  Sound(kRightSound);
  // Finds the tapped button by address, so that its twin with the same letter stays up.
  for (std::size_t i = 0; i < textList.size(); ++i)
    if (textList[i].get() == &button) Show(Button(i), false);
  onTrueText.Invoke();
  if (letterIndex == static_cast<int>(word.size())) {
    // Closed before the event, so listeners to `onCompleteText` already see the round as over. A
    // wrong tap or a timeout raises its own event first and closes afterwards.
    Close();
    onCompleteText.Invoke();
  }
}

void TextGameController::OnTimeUp() {
  onOutOfTime.Invoke();
  Close();
}

// A running round leaves the panel up for `kCloseHoldSeconds`; when no round is running the panel
// goes at once. The buttons are hidden right away in both cases, and `onClose` is raised on every
// call.
void TextGameController::Close() {
  if (playing_) hold_ = kCloseHoldSeconds;
  else ShowPanel(false);
  playing_ = false;
  for (std::size_t i = 0; i < textList.size(); ++i) Show(Button(i), false);
  if (TimeCountDown* count = timeCountDown.get()) {
    count->Stop();
    count->time = 0;  // a countdown not started yet would begin again from its time at its Start
  }
  onClose.Invoke();
}

void TextGameController::Update() {
  if (hold_ <= 0) return;
  // Unscaled time, so the panel also goes away while game time is slowed or stopped.
  hold_ -= engine::GameTime().unscaledDeltaTime;
  if (hold_ <= 0) ShowPanel(false);
}

void TextGameController::ShowPanel(bool on) {
  Show(panel(), on);
  const GameController* battle = GameController::THIS.get();
  // A mode that plays in the low band has its caption high already.
  if (on == captionMoved_ || !battle || battle->PlaysInTheLowBand()) return;
  const MapData* map = battle->GetMapData();
  engine::GameObject* caption = map ? map->gameObject().Find(kLyricCaptionObject) : nullptr;
  if (!caption) return;
  if (on) PlaceLyricCaptionHigh(*caption);
  else PlaceLyricCaptionLow(*caption);
  // Set only after the caption has really been moved. If no battle, map or caption was found, the
  // next call tries again, and a caption that was never raised is not lowered.
  captionMoved_ = on;
}

void TextGameController::Sound(const std::string& name) {
  // A `playSound` callback, when set, replaces the audio manager completely.
  if (playSound) return playSound(name);
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(name, "", -1);
}

void TextGameController::Start() {
  ins = this;
  TextGameLink::Register(this);
  if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) {
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Camera::main();
  }
  // Joins the battle's parent without keeping its world placement; the scale is then set back to
  // 1.
  if (GameController* battle = GameController::THIS.get()) gameObject().SetParent(battle->gameObject().parent(), false);
  gameObject().transform().SetLocalScale({1, 1, 1});
}

void TextGameController::OnDestroy() {
  if (ins.get() == this) ins = nullptr;
  TextGameLink::Unregister(this);
}

bool TextGameController::OnMessage(std::string_view message, const std::any& arg) {
  if (message != OnTapSprite::kDownMessage) return false;
  // The pointer form of any_cast gives null for another type instead of throwing. A down message
  // without a usable tap still counts as handled.
  auto* const* tap = std::any_cast<OnTapSprite*>(&arg);
  if (!tap || !*tap) return true;
  if (const auto* label = (*tap)->gameObject().GetComponent<engine::ui::Text>()) OnLetterTapped(*label);
  return true;
}

}  // namespace game
