// The two-player song panel's layout: a dimmed cover over the list and, on the kit's popup,
// from the top: the values for the person opposite (turned half a turn), the two characters
// on their selection marks (tap one to choose it), the values for the person at the bottom,
// then Random and Play. Each side's values stand under (or, turned, over) their character:
// the part's note units and its "Score x" badge.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUIDetail.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::GameObject;

constexpr float kPanelWidth = 600, kPanelHeight = 1000;
constexpr float kColumnX = 140;      // the characters' columns, left and right of the middle
constexpr float kCharacterY = 70, kCharacterSize = 220;
constexpr float kValuesY = 265;      // the two value blocks, above and below the characters
constexpr float kButtonsY = -420;
constexpr engine::Color kDim{0.05f, 0.04f, 0.10f, 0.72f};

struct PartTexts {
  ui::Text* notes = nullptr;
  ui::Text* ratio = nullptr;
};

/// One part's values in a block: its units over its "Score x" badge.
PartTexts PartValues(GameObject& block, const screens::ScreenArt& art, const std::string& name, float x) {
  ui::RectTransform& column = ui::CreateRect(block, name);
  column.Place({0.5f, 0.5f}, {250, 150}, {x, 0});
  PartTexts out;
  out.notes = &ui::CreateText(column.gameObject(), "Notes", "", 40, ui::TextAnchor::MiddleCenter);
  out.notes->rectTransform().Place({0.5f, 1}, {250, 60}, {0, -30});
  out.notes->SetColor(screens::kInk);
  ui::Image& badge = screens::FramePanel(column.gameObject(), "ScoreBadge", art, "plate_light", screens::kCream);
  badge.rectTransform().Place({0.5f, 0}, {220, 64}, {0, 32});
  out.ratio = &ui::CreateText(badge.gameObject(), "ScoreRatio", "", 30, ui::TextAnchor::MiddleCenter);
  out.ratio->rectTransform().Stretch(6);
  out.ratio->SetColor(screens::kInk);
  return out;
}

/// A block of both parts' values; `turned` for the person opposite (the player part then
/// stands at the block's right, which is over character 1 on the screen).
void ValuesBlock(GameObject& popup, const screens::ScreenArt& art, const char* name, float y, bool turned,
                 TwoJamberSongUIDetail& panel) {
  ui::RectTransform& block = ui::CreateRect(popup, name);
  block.Place({0.5f, 0.5f}, {kPanelWidth - 40, 170}, {0, y});
  if (turned) block.transform().SetLocalEulerAngles({0, 0, 180});
  const float side = turned ? -1.f : 1.f;
  const PartTexts player = PartValues(block.gameObject(), art, "PlayerPart", -kColumnX * side);
  const PartTexts opponent = PartValues(block.gameObject(), art, "OpponentPart", kColumnX * side);
  (turned ? panel.numNotesText12 : panel.numNotesText11) = player.notes;
  (turned ? panel.scoreRatioText12 : panel.scoreRatioText11) = player.ratio;
  (turned ? panel.numNotesText22 : panel.numNotesText21) = opponent.notes;
  (turned ? panel.scoreRatioText22 : panel.scoreRatioText21) = opponent.ratio;
}

struct CharacterSlot {
  ui::Image* picture = nullptr;
  ui::Button* button = nullptr;
};

/// A character on its mark (`mark` gets the mark); the slot is its button.
CharacterSlot Character(GameObject& popup, const screens::ScreenArt& art, const char* name, float x,
                        engine::Handle<GameObject>& mark) {
  ui::RectTransform& slot = ui::CreateRect(popup, name);
  slot.Place({0.5f, 0.5f}, {kCharacterSize + 40, kCharacterSize + 40}, {x, kCharacterY});
  ui::Image& frame = screens::FramePanel(slot.gameObject(), "Frame", art, "cell", ui::theme::kPanel);
  frame.rectTransform().Stretch(12);
  ui::Image& selected = screens::FramePanel(slot.gameObject(), "Selected", art, "cell_selected", ui::theme::kAccent);
  selected.rectTransform().Stretch();
  selected.raycastTarget = false;
  mark = &selected.gameObject();
  ui::RectTransform& pictureRect = ui::CreateRect(slot.gameObject(), "Picture");
  pictureRect.Place({0.5f, 0.5f}, {kCharacterSize - 30, kCharacterSize - 30});
  ui::Image& picture = pictureRect.gameObject().AddComponent<ui::Image>();
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  auto& button = slot.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = &frame;
  return {&picture, &button};
}

}  // namespace

TwoJamberSongUIDetail& BuildTwoJamberSongPanel(GameObject& parent) {
  const screens::ScreenArt art = screens::ScreenArt::Load();
  // The panel's object stays active (it is the screen's panel from the start); its container
  // is what shows and hides.
  ui::RectTransform& holder = ui::CreateRect(parent, "SongPanel");
  holder.Stretch();
  auto& panel = holder.gameObject().AddComponent<TwoJamberSongUIDetail>();
  ui::Image& cover = ui::CreatePanel(holder.gameObject(), "Container", kDim, 0);
  cover.rectTransform().Stretch();
  GameObject& root = cover.gameObject();
  panel.container = &root;

  ui::Image& popup = screens::FramePanel(root, "Popup", art, "popup", ui::theme::kPanel);
  popup.rectTransform().Place({0.5f, 0.5f}, {kPanelWidth, kPanelHeight});
  GameObject& body = popup.gameObject();

  ValuesBlock(body, art, "ForTop", kCharacterY + kValuesY, true, panel);
  const CharacterSlot first = Character(body, art, "Character1", -kColumnX, panel.selectCharacter1);
  const CharacterSlot second = Character(body, art, "Character2", kColumnX, panel.selectCharacter2);
  panel.character1 = first.picture;
  panel.character2 = second.picture;
  ValuesBlock(body, art, "ForBottom", kCharacterY - kValuesY, false, panel);
  engine::Handle<TwoJamberSongUIDetail> self(&panel);
  first.button->onClick.AddListener([self] {
    if (auto* p = self.get()) p->SelectCharacter1();
  });
  second.button->onClick.AddListener([self] {
    if (auto* p = self.get()) p->SelectCharacter2();
  });

  ui::Button& random = screens::FrameButton(body, "Random", "Random", art, "button_orange");
  ui::RectOf(random.gameObject()).Place({0.5f, 0.5f}, {240, 96}, {-kColumnX, kButtonsY});
  random.onClick.AddListener([self] {
    if (auto* p = self.get()) p->SelectRandomCharacter();
  });
  ui::Button& play = screens::FrameButton(body, "Play", "Play", art, "button_mint");
  ui::RectOf(play.gameObject()).Place({0.5f, 0.5f}, {240, 96}, {kColumnX, kButtonsY});
  play.onClick.AddListener([self] {
    if (auto* p = self.get()) p->PlaySong();
  });
  ui::Button& close = screens::RoundButton(body, "Close", art, "round_close", "X");
  ui::RectOf(close.gameObject()).Place({1, 1}, {84, 84}, {-16, -16}, {1, 1});
  close.onClick.AddListener([self] {
    if (auto* p = self.get()) p->Hide();
  });
  root.SetActive(false);
  return panel;
}

}  // namespace game
