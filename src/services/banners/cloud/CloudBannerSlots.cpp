/*
 * Builds the promotion slots out of plain UI objects and hands them to a CloudAdsBannerController,
 * which fills them later. A slot is a root carrying the item controller and a child named "Shown"
 * that is switched on and off, and it starts hidden. Strips and the full-screen card share the
 * helpers for pictures, caption, click and paging. Within a face the background is made first, so
 * that icon, text and buttons come over it. The home scene gets three slots under one controller,
 * the support panel one slot with a controller of its own.
 */
#include "services/banners/cloud/CloudBannerSlots.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/popups/PopupKit.h"
#include "services/banners/cloud/CloudAdsBannerController.h"
#include "songdata/download/ImageLoader.h"

namespace game {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

constexpr engine::Color kPlate{0.06f, 0.03f, 0.14f, 0.78f};

/// A picture filled from the web: hidden until a banner asks for it, kept to its own shape
/// inside its rectangle when `fit`.
ImageLoader& PictureLoader(GameObject& parent, const std::string& name, bool fit) {
  GameObject& object = ui::CreateRect(parent, name).gameObject();
  auto& picture = object.AddComponent<ui::RawImage>();
  // Taps pass through the picture to the face behind it, whose button takes the click; the
  // caption's plate and text do the same.
  picture.raycastTarget = false;
  // Fully clear until Reveal finds a texture, as a RawImage without one would draw as a white box.
  picture.SetColor(engine::Color{1, 1, 1, 0});
  // Reveal sets the ratio once the picture's size is known. Without a fitter, as for the
  // backgrounds, the picture is stretched over its rectangle.
  if (fit) object.AddComponent<ui::AspectRatioFitter>().aspectMode = ui::AspectMode::FitInParent;
  auto& loader = object.AddComponent<ImageLoader>();
  loader.rawImage = &picture;
  // Load switches the object on when a banner has a picture for it.
  object.SetActive(false);
  return loader;
}

/// The banner's text on a dark plate; `rect` places the plate.
ui::Text& Caption(GameObject& parent, int fontSize, const std::function<void(ui::RectTransform&)>& rect) {
  ui::Image& plate = ui::CreatePanel(parent, "TextPlate", kPlate, 14);
  plate.raycastTarget = false;
  rect(plate.rectTransform());
  ui::Text& text = ui::CreateText(plate.gameObject(), "Content", "", fontSize, ui::TextAnchor::MiddleCenter,
                                  screens::kCream);
  // StripRichTextTags keeps a "<" that opens no tag it knows; with this off, whatever is left is
  // drawn as written.
  text.supportRichText = false;
  // A long text shrinks from fontSize down to 14 to fit the plate, so fontSize must not be below
  // 14.
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 14;
  text.resizeTextMaxSize = fontSize;
  text.raycastTarget = false;
  text.rectTransform().Stretch(10);
  return text;
}

/// Previous and next as round kit buttons centred on the left and right edges of `parent`.
void PagingButtons(GameObject& parent, CloudAdsBannerItemController& item, const popups::PopupKit& kit, float size) {
  const bool round = static_cast<bool>(kit.Find("round_back"));
  ui::Button& prev = popups::KitButton(parent, "Previous", round ? "" : "<", kit, "round_back");
  ui::RectOf(prev.gameObject()).Place({0, 0.5f}, {size, size});
  ui::Button& next = popups::KitButton(parent, "Next", round ? "" : ">", kit, "round_play");
  ui::RectOf(next.gameObject()).Place({1, 0.5f}, {size, size});
  item.btnPrev = &prev;
  item.btnNext = &next;
  // The item's Show switches them on when its list holds more than one banner.
  prev.gameObject().SetActive(false);
  next.gameObject().SetActive(false);
}

/// The face's panel is the button that clicks the banner.
void ClickFace(ui::Image& face, CloudAdsBannerItemController& item) {
  auto& button = face.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = &face;
  item.btnClick = &button;
}

/// A box of `parent` holding a picture kept to its own shape.
ImageLoader& FittedPicture(GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                           engine::Vec2 position) {
  // The fitter sizes the picture to its parent, so the box is what limits it; placed straight into
  // `parent`, the picture would grow to fill that whole area.
  ui::RectTransform& box = ui::CreateRect(parent, name + "Box");
  box.Place(anchor, size, position);
  ImageLoader& loader = PictureLoader(box.gameObject(), name, true);
  ui::RectOf(loader.gameObject()).Stretch();
  return loader;
}

/// A slot whose face is a kit panel under `root`: background picture and click wired.
template <typename Item>
Item& SlotFace(GameObject& root, const popups::PopupKit& kit, ui::Image*& face) {
  auto& item = root.AddComponent<Item>();
  face = &popups::KitPanel(root, "Shown", kit, "panel", ui::theme::kPanel);
  face->rectTransform().Stretch();
  // The item sits on root and switches only this panel, so hiding the slot does not switch off the
  // object the item lives on.
  item.gShow = &face->gameObject();
  item.backgroundLoader = &PictureLoader(face->gameObject(), "Background", false);
  ui::RectOf(item.backgroundLoader->gameObject()).Stretch(6);
  ClickFace(*face, item);
  return item;
}

/// A strip of `size` placed by the caller: background, picture at the left, text beside it,
/// previous / next on its ends when `paging`.
template <typename Item>
Item& Strip(GameObject& parent, const std::string& name, const popups::PopupKit& kit, engine::Vec2 size, int fontSize,
            bool paging) {
  GameObject& root = ui::CreateRect(parent, name).gameObject();
  ui::RectOf(root).Place({0.5f, 0.5f}, size);
  ui::Image* face = nullptr;
  Item& item = SlotFace<Item>(root, kit, face);
  // The paging buttons are 60 wide and centred on the ends, so 30 reaches into the strip; 38
  // leaves a gap of 8.
  const float inset = paging ? 38.0f : 14.0f;
  // This leaves 12 free above and below the picture, so size.y has to be more than 24.
  const float side = size.y - 24;
  item.iconLoader = &FittedPicture(face->gameObject(), "Icon", {0, 0.5f}, {side, side}, {inset + side / 2, 0});
  const float textLeft = inset + side + 10;
  // For a 560 by 150 strip with paging, side is 126 and the text starts at 174 and is 348 wide,
  // ending at 522, which is 38 from the right end. Without paging it starts at 150 and is 396
  // wide.
  const float textWidth = size.x - textLeft - inset;
  item.content = &Caption(face->gameObject(), fontSize, [&](ui::RectTransform& rt) {
    rt.Place({0, 0.5f}, {textWidth, size.y - 24}, {textLeft + textWidth / 2, 0});
  });
  if (paging) PagingButtons(face->gameObject(), item, kit, 60);
  face->gameObject().SetActive(false);
  return item;
}

/// The full-screen promotion: dimmed layer, card, close button, paging at the card's sides.
CloudAdsBannerItemController& FullScreenCard(GameObject& canvas, const popups::PopupKit& kit) {
  GameObject& root = ui::CreateRect(canvas, "CloudFullscreen").gameObject();
  ui::RectOf(root).Stretch();
  auto& item = root.AddComponent<CloudAdsBannerItemController>();
  ui::Image& shade = ui::CreatePanel(root, "Shown", engine::Color{0, 0, 0, 0.72f}, 0);
  shade.rectTransform().Stretch();  // keeps the taps off the screen below
  item.gShow = &shade.gameObject();
  GameObject& column = screens::ArtColumn(shade.gameObject()).gameObject();
  ui::Image& card = popups::KitPanel(column, "Card", kit, "panel", ui::theme::kPanel);
  card.rectTransform().Place({0.5f, 0.5f}, {540, 800}, {0, 10});
  item.backgroundLoader = &PictureLoader(card.gameObject(), "Background", false);
  ui::RectOf(item.backgroundLoader->gameObject()).Stretch(8);
  // On a card 800 high the picture covers 80 to 420 from the top and the caption 30 to 220 from
  // the bottom, so 160 stays free between them.
  item.iconLoader = &FittedPicture(card.gameObject(), "Icon", {0.5f, 1}, {340, 340}, {0, -250});
  item.content = &Caption(card.gameObject(), 34, [](ui::RectTransform& rt) {
    rt.Place({0.5f, 0}, {480, 190}, {0, 125});
  });
  ClickFace(card, item);
  PagingButtons(card.gameObject(), item, kit, 84);
  const bool round = static_cast<bool>(kit.Find("round_close"));
  ui::Button& close = popups::KitButton(card.gameObject(), "Close", round ? "" : "X", kit, "round_close",
                                        ButtonSoundType::se_bt_cancel);
  // The button sits across the card's top right corner: half of 84 is 42, less the 10 it is moved
  // in, so 32 stands out beyond the edges.
  ui::RectOf(close.gameObject()).Place({1, 1}, {84, 84}, {-10, -10});
  engine::Handle<CloudAdsBannerItemController> handle(&item);
  close.onClick.AddListener([handle] {
    // Hide turns off the whole layer, shade included, so the screen below can take taps again.
    if (CloudAdsBannerItemController* i = handle.get()) i->Hide();
  });
  shade.gameObject().SetActive(false);
  return item;
}

CloudAdsBannerController& NewController(GameObject& parent) {
  return ui::CreateRect(parent, "CloudAdsBannerController").gameObject().AddComponent<CloudAdsBannerController>();
}

}  // namespace

CloudAdsBannerController* BuildHomeCloudBanners(engine::Scene& scene) {
  GameObject* canvas = scene.Find("Canvas");
  if (!canvas) {
    engine::Log().error("cloud banners: the scene '{}' has no canvas; no promotions", scene.name());
    return nullptr;
  }
  const popups::PopupKit kit = popups::PopupKit::Load();
  CloudAdsBannerController& controller = NewController(*canvas);

  // The strip rides with "Tap to start" and the version label (lifted above the ad banner).
  GameObject* lifted = scene.Find("AboveBanner");
  // A scene without "AboveBanner" gets a column for the strip, which then does not move with that
  // group.
  GameObject& stripParent = lifted ? *lifted : screens::ArtColumn(*canvas, "CloudBannerColumn").gameObject();
  ui::RectTransform& stripBox = ui::CreateRect(stripParent, "CloudHomeBanner");
  stripBox.Place({0.5f, 0}, {560, 150}, {0, 190});
  controller.homeAdsBanner = &Strip<CloudAdsBannerItemController>(stripBox.gameObject(), "Slot", kit, {560, 150}, 28, true);

  GameObject& top = screens::ArtColumn(*canvas, "CloudUpdateColumn").gameObject();
  ui::RectTransform& updateBox = ui::CreateRect(top, "CloudForceUpdate");
  updateBox.Place({0.5f, 1}, {560, 150}, {0, -200});
  // Built without paging, so btnPrev and btnNext stay unset, and the item controller passes over
  // them.
  controller.forceUpdateBanner =
      &Strip<ForceUpdateCloudBannerItemController>(updateBox.gameObject(), "Slot", kit, {560, 150}, 28, false);

  CloudAdsBannerItemController& card = FullScreenCard(*canvas, kit);
  controller.fullScreenAdsBanner = &card;
  // Under the intro's video and the quit question, over the rest of the screen.
  GameObject* below = canvas->Find("GameIntroContainer");
  if (!below) below = canvas->Find("ExitGamePopup");
  if (below) {
    const int index = below->GetSiblingIndex();
    // If the mark is at 5, the column takes 5 and the card 6, which pushes the mark up above both.
    // The card comes after the column and so covers the update notice. With no mark found, both
    // stay where they were created.
    top.SetSiblingIndex(index);
    card.gameObject().SetSiblingIndex(index + 1);
  }
  return &controller;
}

void InstallCloudBanners(engine::SceneManager& manager) {
  // The returned pointer can be dropped, because the controller is a component of an object in the
  // scene.
  manager.Extend(std::string(scenes::SCENE_HOME), [](engine::Scene& scene) { BuildHomeCloudBanners(scene); });
}

CloudAdsBannerController& AddSupportCloudBanner(GameObject& slot, const popups::PopupKit& kit) {
  CloudAdsBannerController& controller = NewController(slot);
  ui::RectTransform& box = ui::CreateRect(slot, "CloudSupportBanner");
  box.Stretch();
  // Read once, here: the strip is laid out for this size and does not follow a later change, so
  // the slot must have its size before this call.
  const engine::Vec2 size = ui::RectOf(slot).sizeDelta();
  controller.supportAdsBanner = &Strip<CloudAdsBannerItemController>(box.gameObject(), "Slot", kit, size, 24, true);
  return controller;
}

}  // namespace game
