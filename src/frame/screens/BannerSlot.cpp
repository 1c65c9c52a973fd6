#include "frame/screens/BannerSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/OnlineViews.h"

namespace game {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

ui::RectTransform& RectOf(GameObject& o) { return *o.GetComponent<ui::RectTransform>(); }

ui::RawImage& Picture(GameObject& parent, const std::string& name) {
  GameObject& object = ui::CreateRect(parent, name).gameObject();
  auto& picture = object.AddComponent<ui::RawImage>();
  picture.raycastTarget = false;
  RectOf(object).Stretch();
  return picture;
}

/// The card's face: background picture (shown once loaded), picture, then the text on a
/// band at the bottom; the whole card is the button that opens the link.
void BuildFace(GameObject& card, BannerAds& slot, int fontSize, float band, bool stripShape = false) {
  ui::RawImage& bg = Picture(card, "Background");
  bg.gameObject().SetActive(false);
  slot.imageBg = &bg;
  ui::RawImage& picture = Picture(card, "Picture");
  if (stripShape) {
    // A strip: the picture (the week strip's shape, 10:3) at the left, the text beside it.
    RectOf(picture.gameObject()).Place({0, 0.5f}, {band * 10 / 3, band}, {band * 5 / 3 + 4, 0});
  } else {
    RectOf(picture.gameObject()).Stretch(6);
    // The picture keeps its shape (set when it has loaded), centred in the card.
    auto& fitter = picture.gameObject().AddComponent<ui::AspectRatioFitter>();
    fitter.aspectMode = ui::AspectMode::FitInParent;
  }
  slot.image = &picture;
  ui::Image& strip = ui::CreatePanel(card, "TextBand", engine::Color{0.06f, 0.03f, 0.14f, 0.78f}, 0);
  strip.raycastTarget = false;
  ui::RectTransform& bandRect = strip.rectTransform();
  if (stripShape) {
    bandRect.SetAnchors({0, 0}, {1, 1});
    bandRect.SetSizeDelta({-(band * 10 / 3 + 14), -8});
    bandRect.SetAnchoredPosition({(band * 10 / 3 + 4) / 2, 0});
  } else {
    bandRect.Place({0.5f, 0}, {0, band}, {0, band / 2 + 4});
    bandRect.SetAnchors({0, 0}, {1, 0});
    bandRect.SetSizeDelta({-10, band});
  }
  ui::Text& label = ui::CreateText(strip.gameObject(), "Text", "", fontSize, ui::TextAnchor::MiddleCenter,
                                   screens::kCream);
  label.supportRichText = false;
  label.resizeTextForBestFit = true;
  label.resizeTextMinSize = 12;
  label.resizeTextMaxSize = fontSize;
  label.raycastTarget = false;
  label.rectTransform().Stretch(8);
  slot.text = &label;

  auto& button = card.AddComponent<ui::Button>();
  button.targetGraphic = card.GetComponent<ui::Image>();
  engine::Handle<BannerAds> handle(&slot);
  button.onClick.AddListener([handle] {
    if (BannerAds* s = handle.get()) s->OnClick();
  });
}

}  // namespace

BannerAds& BuildHomePromotion(GameObject& canvas, const screens::ScreenArt& art) {
  // Made after the screen's content, so it is drawn over it (the exit question comes later).
  GameObject& root = ui::CreateRect(canvas, "HomeFullscreen").gameObject();
  RectOf(root).Stretch();
  auto& slot = root.AddComponent<BannerAds>();
  slot.id = BannerAds::kHomeFullscreen;

  ui::Image& shade = ui::CreatePanel(root, "Shown", engine::Color{0, 0, 0, 0.72f}, 0);
  shade.rectTransform().Stretch();  // takes the taps meant for the screen below
  GameObject& shown = shade.gameObject();
  shown.SetActive(false);
  slot.gShow = &shown;

  GameObject& column = screens::ArtColumn(shown).gameObject();
  ui::Image& card = screens::FramePanel(column, "Card", art, "panel", ui::theme::kPanel);
  card.rectTransform().Place({0.5f, 0.5f}, {540, 800}, {0, 10});
  BuildFace(card.gameObject(), slot, 34, 110);

  ui::Button& close = screens::RoundButton(card.gameObject(), "Close", art, "round_close", "X");
  RectOf(close.gameObject()).Place({1, 1}, {84, 84}, {-10, -10});
  engine::Handle<BannerAds> handle(&slot);
  close.onClick.AddListener([handle] {
    if (BannerAds* s = handle.get()) s->Close();
  });
  return slot;
}

BannerAds& BuildResultBanner(GameObject& parent, const screens::ScreenArt& art) {
  GameObject& root = ui::CreateRect(parent, "ResultBanner").gameObject();
  auto& slot = root.AddComponent<BannerAds>();
  ui::Image& card = screens::FramePanel(root, "Shown", art, "panel", ui::theme::kPanel);
  card.rectTransform().Stretch();
  card.gameObject().SetActive(false);
  slot.gShow = &card.gameObject();
  BuildFace(card.gameObject(), slot, 22, 42, true);
  return slot;
}

}  // namespace game
