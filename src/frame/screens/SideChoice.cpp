/*
 * Builds the "Play as" label and two character chips from left to right in a band, then hands
 * their pictures, selection marks and the lock badge to a SwapCharacterSelect on the same object.
 * This code makes the objects and links the taps; which mark or lock is visible is left to that
 * component. The marks and the badge are therefore all active when MakeSideChoice returns, until
 * the component has been given a song.
 */
#include "frame/screens/SideChoice.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/characters/Pickers.h"

namespace game::screens {
namespace {

namespace ui = engine::ui;

// The first chip starts at 92 and the second at 92 + 76 + 10 = 178.
constexpr float kLabelWidth = 92, kChipWidth = 76, kChipGap = 10;
constexpr engine::Color kChipTint{0.16f, 0.12f, 0.30f, 0.9f};

// The parts of one chip that MakeSideChoice passes on to the component; the pointers are only used
// while building.
struct Chip {
  ui::Button* button;
  ui::Image* picture;
  engine::GameObject* mark;
};

/// One chip at `left`: the lit frame (the selection mark), the plate and the picture.
Chip MakeChip(engine::GameObject& band, const std::string& name, float left, const ScreenArt& art) {
  // The mark is a sibling made before the plate, so it lies behind it. It is 8 units wider and
  // higher, which leaves a 4 unit rim around the plate; between the two chips the rims are 2 units
  // apart.
  ui::Image& mark = ui::CreatePanel(band, name + "Selected", ui::theme::kAccent, 12);
  mark.raycastTarget = false;
  mark.rectTransform().Place({0, 0.5f}, {kChipWidth + 8, kSideChoiceHeight}, {left + kChipWidth / 2, 0});
  ui::Image& plate = FramePanel(band, name, art, "plate", kChipTint);
  // FramePanel's colour is only a fallback for a missing frame; setting it again tints the plate
  // when the frame is there too.
  plate.SetColor(kChipTint);
  plate.rectTransform().Place({0, 0.5f}, {kChipWidth, kSideChoiceHeight - 8}, {left + kChipWidth / 2, 0});
  auto& button = plate.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = &plate;
  ui::Image& picture = ui::CreatePanel(plate.gameObject(), "Icon", engine::Color::white(), 0);
  // The picture lies on top of the plate, so it must not take the taps meant for the button.
  picture.raycastTarget = false;
  picture.preserveAspect = true;
  picture.rectTransform().Stretch(3);
  return {&button, &picture, &mark.gameObject()};
}

}  // namespace

SwapCharacterSelect& MakeSideChoice(ui::RectTransform& band, const ScreenArt& art) {
  engine::GameObject& go = band.gameObject();
  auto& choice = go.AddComponent<SwapCharacterSelect>();
  ui::Text& label = ui::CreateText(go, "Label", "Play as", 20, ui::TextAnchor::MiddleLeft, kCream);
  label.fontStyle = ui::FontStyle::Bold;
  label.outlineWidth = 2;
  label.outlineColor = engine::Color{0.08f, 0.04f, 0.18f, 0.85f};
  label.rectTransform().Place({0, 0.5f}, {kLabelWidth, kSideChoiceHeight}, {kLabelWidth / 2, 0});
  const Chip one = MakeChip(go, "Char1", kLabelWidth, art);
  const Chip two = MakeChip(go, "Char2", kLabelWidth + kChipWidth + kChipGap, art);
  // The ad lock of character 2: a badge on the chip's top-right corner.
  ui::Image& lock = ui::CreatePanel(two.button->gameObject(), "Lock", ui::theme::kAccentDark, 8);
  lock.raycastTarget = false;
  lock.rectTransform().Place({1, 1}, {30, 30}, {-4, -4}, {1, 1});
  if (engine::SpritePtr ad = art.Icon("ad")) {
    lock.sprite = std::move(ad);
    lock.preserveAspect = true;
    lock.SetColor(engine::Color::white());
  } else {
    ui::CreateText(lock.gameObject(), "Text", "AD", 14, ui::TextAnchor::MiddleCenter).rectTransform().Stretch();
  }
  choice.char1Image = one.picture;
  choice.char2Image = two.picture;
  choice.gSelect1 = one.mark;
  choice.gSelect2 = two.mark;
  choice.gLockChar2 = &lock.gameObject();
  // The listeners hold a handle, not the reference, so a tap after the component is gone does
  // nothing.
  engine::Handle<SwapCharacterSelect> handle(&choice);
  one.button->onClick.AddListener([handle] { if (handle) handle->SelectChar1(); });
  two.button->onClick.AddListener([handle] { if (handle) handle->SelectChar2(); });
  return choice;
}

}  // namespace game::screens
