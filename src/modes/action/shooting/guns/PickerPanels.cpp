/*
 * Builds the gun picker, the weapon picker and the two side buttons that open them, and reads the
 * weapon list from JSON. AddPickerButtons finds the canvas, has both pickers built on it and ties
 * the buttons to them. Each builder makes a dim cover with a panel on it, puts the picker
 * component on the cover, fills in the component's references and click handlers, and leaves the
 * cover inactive until its button is pressed. Guns and weapons take their pictures from the same
 * sheet, through GunPicture.
 */
#include "modes/action/shooting/guns/PickerPanels.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "menus/HorizontalRow.h"
#include "modes/action/shooting/guns/GunBuilder.h"
#include "modes/action/shooting/guns/GunsConfig.h"
#include "modes/action/shooting/guns/SelectGunController.h"
#include "modes/action/shooting/guns/WeaponProperty.h"
#include "modes/action/shooting/guns/WeaponSelect.h"
#include "modes/action/shooting/guns/WeaponSelectCell.h"
#include "modes/action/shooting/guns/WeaponStand.h"

namespace game {
namespace {

namespace ui = engine::ui;
using ui::RectOf;

constexpr engine::Color kDim{0.04f, 0.02f, 0.10f, 0.78f};
// The title, stand, text and cell row widths are worked out from this, so a change here resizes
// them all.
constexpr float kPanelWidth = 580;
// Each panel is as tall as its parts: the gun picker's stand, name, guide and select
// control; the weapon picker's stand, name, description, cell row and controls.
constexpr float kGunPanelHeight = 700, kWeaponPanelHeight = 800;
constexpr engine::Color kInUseColor{0.35f, 0.85f, 0.55f, 1};
constexpr float kCellSize = 132;
constexpr float kSideButton = 92;

/// The dimmed full-canvas cover and the panel on it; returns the panel.
ui::Image& PanelFrame(engine::GameObject& canvas, const screens::ScreenArt& art, const std::string& name,
                      const std::string& title, float height) {
  // The builders reach this cover as the panel's parent and put the picker on it, so switching the
  // cover off hides the dimming and the panel together.
  ui::Image& dim = ui::CreatePanel(canvas, name, kDim, 0);
  dim.rectTransform().Stretch();
  ui::Image& panel = screens::FramePanel(dim.gameObject(), "Panel", art, "popup", ui::theme::kPanel);
  panel.rectTransform().Place({0.5f, 0.5f}, {kPanelWidth, height});
  ui::Text& heading = ui::CreateText(panel.gameObject(), "Title", title, 44, ui::TextAnchor::MiddleCenter, screens::kInk);
  heading.fontStyle = ui::FontStyle::Bold;
  heading.rectTransform().Place({0.5f, 1}, {kPanelWidth - 160, 80}, {0, -64});
  return panel;
}

// Returned without a click handler: each picker closes through a different method and adds its
// own.
ui::Button& CloseButton(ui::Image& panel, const screens::ScreenArt& art) {
  ui::Button& close = screens::RoundButton(panel.gameObject(), "Close", art, "round_close", "X");
  RectOf(close.gameObject()).Place({1, 1}, {76, 76}, {-52, -52});
  return close;
}

/// A stand the shown gun or weapon rests on: a light plate with the picture over it.
engine::GameObject& Stand(ui::Image& panel, const screens::ScreenArt& art, float y) {
  ui::Image& plate = screens::FramePanel(panel.gameObject(), "Stand", art, "plate_light", ui::theme::kPanel);
  // The plate is decoration and takes no pointer input.
  plate.raycastTarget = false;
  plate.rectTransform().Place({0.5f, 1}, {kPanelWidth - 120, 260}, {0, y});
  return plate.gameObject();
}

// Centres the picture in its parent; callers that want it elsewhere call Place again on the
// result. It takes no pointer input, so a click on an icon reaches the button beneath it. A null
// sprite is passed on as it is, as for the held weapon.
ui::Image& Picture(engine::GameObject& parent, const std::string& name, engine::SpritePtr sprite, engine::Vec2 size) {
  ui::Image& image = ui::CreatePanel(parent, name, engine::Color::white(), 0);
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  image.raycastTarget = false;
  image.rectTransform().Place({0.5f, 0.5f}, size);
  return image;
}

// Anchored to the parent's top centre, so a negative y in `at` goes down: the guide text at -500
// lies 500 below the panel's top.
ui::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, int size, engine::Vec2 box,
                engine::Vec2 at) {
  ui::Text& label = ui::CreateText(parent, name, text, size, ui::TextAnchor::MiddleCenter, screens::kInk);
  label.raycastTarget = false;
  label.rectTransform().Place({0.5f, 1}, box, at);
  return label;
}

/// The plate that says the shown gun or weapon is the one in use, in the place of the
/// controls that would offer it (bottom-centred, `size`, `y` above the panel's bottom).
engine::GameObject& InUsePlate(ui::Image& panel, engine::Vec2 size, float y) {
  ui::Image& plate = ui::CreatePanel(panel.gameObject(), "InUse", kInUseColor, 22);
  plate.raycastTarget = false;
  plate.rectTransform().Place({0.5f, 0}, size, {0, y});
  ui::Text& text = ui::CreateText(plate.gameObject(), "Text", "IN USE", 34, ui::TextAnchor::MiddleCenter, screens::kInk);
  text.fontStyle = ui::FontStyle::Bold;
  text.raycastTarget = false;
  text.rectTransform().Stretch();
  // Built hidden; the picker gets the object and has to switch it on.
  plate.gameObject().SetActive(false);
  return plate.gameObject();
}

// The listener keeps a handle to the target, so a click after the target is destroyed does
// nothing. `fn` receives the base Component and casts it down without a check, so the target given
// here must be of the very type that `fn` casts to.
template <typename Fn>
void OnClick(ui::Button& button, engine::Component& target, Fn fn) {
  engine::Handle<engine::Component> handle(&target);
  button.onClick.AddListener([handle, fn] {
    if (engine::Component* c = handle.get()) fn(*c);
  });
}

/// A weapon cell: its body, the weapon model (named with the weapon's id) and the markers.
WeaponSelectCell& MakeWeaponCell(engine::GameObject& row, const screens::ScreenArt& art, WeaponSelect& panel,
                                 const WeaponEntry& weapon) {
  ui::RectTransform& root = ui::CreateRect(row, "Cell-" + weapon.id);
  auto& element = root.gameObject().AddComponent<ui::LayoutElement>();
  // A layout group sizes its children by these values, which keeps the cells square.
  element.preferredWidth = element.preferredHeight = kCellSize;
  ui::Button& body = screens::PickerCellBody(root.gameObject(), art, {kCellSize, kCellSize});
  auto& cell = root.gameObject().AddComponent<WeaponSelectCell>();
  // The id serves twice: as the object's name and, after "weapon-", as the frame, so
  // "foam-blaster" shows "weapon-foam-blaster". The picture gets 108 by 92 of the 132 square,
  // leaving a margin for the markers.
  ui::Image& model = Picture(root.gameObject(), weapon.id, GunPicture("weapon-" + weapon.id), {kCellSize - 24, kCellSize - 40});
  auto& property = model.gameObject().AddComponent<WeaponProperty>();
  property.scale = weapon.scale;
  property.offsetPosition = weapon.offsetPosition;
  property.offsetRotation = weapon.offsetRotation;
  property.offsetScale = weapon.offsetScale;
  property.description = weapon.description;
  // Comes after the property is filled in, so the model is complete when Init receives it. The
  // markers and the price are assigned further down, so Init must not count on them.
  cell.Init(panel, model.gameObject());
  ui::Image& lock = Picture(root.gameObject(), "Lock", art.Icon("lock"), {48, 48});
  // Replaces the centred place that Picture gave with the cell's top right corner.
  lock.rectTransform().Place({1, 1}, {44, 44}, {-26, -26});
  ui::Image& inUse = ui::CreatePanel(root.gameObject(), "InUse", kInUseColor, 12);
  inUse.raycastTarget = false;
  inUse.rectTransform().Place({0.5f, 0}, {kCellSize - 30, 26}, {0, 16});
  ui::Text& inUseText = ui::CreateText(inUse.gameObject(), "Text", "IN USE", 18, ui::TextAnchor::MiddleCenter, screens::kInk);
  inUseText.fontStyle = ui::FontStyle::Bold;
  inUseText.rectTransform().Stretch();
  cell.gLock = &lock.gameObject();
  cell.gInUse = &inUse.gameObject();
  // Looked up by name, so it depends on PickerCellBody making a child called "Selected".
  cell.gSelect = body.gameObject().Find("Selected");
  cell.coin = weapon.coin;
  OnClick(body, cell, [](engine::Component& c) { static_cast<WeaponSelectCell&>(c).OnClick(); });
  return cell;
}

}  // namespace

// The weapons' list -------------------------------------------------------------------------------

WeaponList WeaponList::Parse(std::string_view json) {
  WeaponList list;
  // Malformed text gives a discarded value instead of an exception and ends in the error below.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) {
    engine::Log().error("Weapons: the list is not a JSON object");
    return list;
  }
  // Read before the weapons are looked at, so a document without a weapon list still gives its
  // defaults. Names that are not text are dropped.
  if (doc.contains("defaults") && doc["defaults"].is_array())
    for (const nlohmann::json& name : doc["defaults"])
      if (name.is_string()) list.defaults.push_back(name.get<std::string>());
  if (!doc.contains("weapons") || !doc["weapons"].is_array()) return list;
  for (const nlohmann::json& entry : doc["weapons"]) {
    // Unlike a bad gun entry, a bad weapon entry is skipped without a message.
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
    WeaponEntry w;
    w.id = entry["id"].get<std::string>();
    // Just a JSON integer counts: 100.0 or "100" leaves the entry's default price in place.
    if (entry.contains("coin") && entry["coin"].is_number_integer()) w.coin = entry["coin"].get<int>();
    if (entry.contains("description") && entry["description"].is_string()) w.description = entry["description"].get<std::string>();
    if (entry.contains("scale") && entry["scale"].is_number()) w.scale = entry["scale"].get<float>();
    // Each of the three offsets falls back as a whole when its array is malformed.
    w.offsetPosition = ReadVec3(entry, "offsetPosition", w.offsetPosition);
    w.offsetRotation = ReadVec3(entry, "offsetRotation", w.offsetRotation);
    w.offsetScale = ReadVec3(entry, "offsetScale", w.offsetScale);
    list.weapons.push_back(std::move(w));
  }
  return list;
}

WeaponList WeaponList::Load() {
  const std::optional<std::string> text = ReadInstalledText(kPath, "Weapons");
  // With no readable file the list is empty, and the weapon picker is built without cells.
  return text ? Parse(*text) : WeaponList{};
}

// The gun picker ----------------------------------------------------------------------------------

SelectGunController& BuildGunPicker(engine::GameObject& canvas) {
  const screens::ScreenArt art = screens::ScreenArt::Load();
  ui::Image& panel = PanelFrame(canvas, art, "GunPicker", "Guns", kGunPanelHeight);
  // The dim cover made by PanelFrame; the picker lives on it, not on the panel.
  engine::GameObject& root = *panel.gameObject().parent();
  auto& picker = root.AddComponent<SelectGunController>();
  picker.gunsConfig = GunsConfig::Load();
  // The arrows below use the same -260, which keeps them level with the stand.
  engine::GameObject& stand = Stand(panel, art, -260);
  picker.container = &stand;
  // Captures nothing, so the picker can keep and call it after this function has returned. The
  // name is a child of the picture, so whoever removes the returned object removes both.
  picker.makeGunPicture = [](engine::GameObject& container, const GunTemplate& gun) -> engine::GameObject& {
    ui::Image& picture = Picture(container, gun.gunID, GunPicture(gun.sprite), {360, 190});
    ui::Text& name = Label(picture.gameObject(), "Name", gun.name, 32, {400, 44}, {0, 0});
    name.fontStyle = ui::FontStyle::Bold;
    // Label anchors to the top; this moves the name to 60 below the picture's bottom edge.
    name.rectTransform().Place({0.5f, 0}, {400, 44}, {0, -60});
    return picture.gameObject();
  };

  ui::Button& prev = screens::FrameButton(panel.gameObject(), "Prev", "<", art, "button_sky", 44);
  RectOf(prev.gameObject()).Place({0, 1}, {80, 110}, {56, -260});
  ui::Button& next = screens::FrameButton(panel.gameObject(), "Next", ">", art, "button_sky", 44);
  RectOf(next.gameObject()).Place({1, 1}, {80, 110}, {-56, -260});
  ui::Text& guide = Label(panel.gameObject(), "Guide", "", 30, {kPanelWidth - 80, 90}, {0, -500});
  picker.guideText = &guide;
  ui::Button& select = screens::FrameButton(panel.gameObject(), "SelectGun", "Watch ad", art, "button_orange", 34);
  RectOf(select.gameObject()).Place({0.5f, 0}, {300, 96}, {0, 84});
  picker.btnSelectGun = &select.gameObject();
  // Same size and height as the select button, so either can stand in the other's place.
  picker.inUseMark = &InUsePlate(panel, {300, 96}, 84);
  ui::Button& close = CloseButton(panel, art);

  OnClick(prev, picker, [](engine::Component& c) { static_cast<SelectGunController&>(c).PrevGun(); });
  OnClick(next, picker, [](engine::Component& c) { static_cast<SelectGunController&>(c).NextGun(); });
  OnClick(select, picker, [](engine::Component& c) { static_cast<SelectGunController&>(c).SelectGun(); });
  OnClick(close, picker, [](engine::Component& c) { static_cast<SelectGunController&>(c).Hide(); });
  // Switched off last, once the references and handlers are in place; the side button's Show
  // brings it up.
  root.SetActive(false);
  return picker;
}

// The weapon picker -------------------------------------------------------------------------------

WeaponSelect& BuildWeaponPicker(engine::GameObject& canvas, const WeaponList& weapons) {
  const screens::ScreenArt art = screens::ScreenArt::Load();
  ui::Image& panel = PanelFrame(canvas, art, "WeaponPicker", "Weapons", kWeaponPanelHeight);
  engine::GameObject& root = *panel.gameObject().parent();
  auto& picker = root.AddComponent<WeaponSelect>();
  // Cleared first, so the defaults come from the list alone. They are stored in the form
  // DisplayName gives, not as the raw names, and anything compared with them must have that form
  // too.
  picker.listDefault.clear();
  for (const std::string& name : weapons.defaults) picker.listDefault.push_back(WeaponProperty::DisplayName(name));

  engine::GameObject& stand = Stand(panel, art, -250);
  // Made before the held picture below, which takes its size from this component's baseSize.
  auto& weaponStand = stand.AddComponent<WeaponStand>();
  ui::Image& holder = Picture(stand, "WeaponShow", GunPicture("weapon-holder"), {220, 220});
  holder.gameObject().AddComponent<PlayerProperty>();
  picker.tWeaponShow = &holder.gameObject();
  // The weapon in use, held up over the holder's cup.
  ui::Image& held = Picture(holder.gameObject(), "Held", nullptr, weaponStand.baseSize);
  held.gameObject().SetActive(false);
  weaponStand.picture = &held;
  ui::Text& name = Label(panel.gameObject(), "Name", "", 34, {kPanelWidth - 80, 50}, {0, -410});
  name.fontStyle = ui::FontStyle::Bold;
  picker.tName = &name;
  ui::Text& description = Label(panel.gameObject(), "Description", "", 26, {kPanelWidth - 80, 40}, {0, -455});
  // The description belongs to the stand, while the name above it belongs to the picker.
  weaponStand.description = &description;

  ui::ScrollRect& scroll = ui::CreateScrollView(panel.gameObject(), "Weapons", false);
  ui::RectTransform& box = RectOf(scroll.gameObject());
  // The height of 148 is one cell of 132 plus the row's padding of 8 above and 8 below.
  box.Place({0.5f, 1}, {kPanelWidth - 60, kCellSize + 16}, {0, -560});
  ui::RectTransform& row = MakeHorizontalRow(scroll, 10, {8, 8, 8, 8});
  picker.tParentIcon = &row.gameObject();
  picker.scrollRect = &scroll;
  // Cells follow the list's order. The picker already has its row and scroll view by now, as each
  // cell's Init is given the picker.
  for (const WeaponEntry& weapon : weapons.weapons) MakeWeaponCell(row.gameObject(), art, picker, weapon);

  // Use, ad and coin buttons share one size and place, as does the in-use plate, so the picker
  // must show no more than one of the four at a time.
  ui::Button& use = screens::FrameButton(panel.gameObject(), "Use", "Use", art, "button_mint", 34);
  RectOf(use.gameObject()).Place({0.5f, 0}, {260, 90}, {0, 90});
  ui::Button& ads = screens::FrameButton(panel.gameObject(), "UnlockAds", "Watch ad", art, "button_orange", 34);
  RectOf(ads.gameObject()).Place({0.5f, 0}, {260, 90}, {0, 90});
  ui::Button& coin = screens::FrameButton(panel.gameObject(), "UnlockCoin", "Unlock", art, "button_yellow", 34);
  RectOf(coin.gameObject()).Place({0.5f, 0}, {260, 90}, {0, 90});
  ui::Text& coins = Label(coin.gameObject(), "Coins", "0", 22, {200, 30}, {0, 10});
  picker.tCoinNumber = &coins;
  picker.gButtonUse = &use.gameObject();
  picker.gButtonUnlockAds = &ads.gameObject();
  picker.gButtonUnlockCoin = &coin.gameObject();
  // All three start hidden, so nothing is offered before the picker has chosen which one applies.
  for (ui::Button* b : {&use, &ads, &coin}) b->gameObject().SetActive(false);
  picker.gInUse = &InUsePlate(panel, {260, 90}, 90);
  ui::Button& close = CloseButton(panel, art);

  OnClick(use, picker, [](engine::Component& c) { static_cast<WeaponSelect&>(c).OnPreviewUse(); });
  OnClick(ads, picker, [](engine::Component& c) { static_cast<WeaponSelect&>(c).OnPreviewUnlockWithAds(); });
  OnClick(coin, picker, [](engine::Component& c) { static_cast<WeaponSelect&>(c).OnUnlockWithCoin(); });
  OnClick(close, picker, [](engine::Component& c) { static_cast<WeaponSelect&>(c).Close(); });
  // As with the gun picker, hidden once everything is connected; Open brings it up.
  root.SetActive(false);
  return picker;
}

// The buttons on the list -------------------------------------------------------------------------

void AddPickerButtons(engine::Scene& scene) {
  // Found by name. The pickers go on the column's parent so that their covers span the whole
  // canvas, while the side buttons go in the column itself. If either object is missing, the
  // screen is left as it was, without pickers or buttons.
  engine::GameObject* column = scene.Find("Column");
  engine::GameObject* canvas = column ? column->parent() : nullptr;
  if (!column || !canvas) {
    engine::Log().error("Shooting list: no screen column for the picker buttons");
    return;
  }
  const screens::ScreenArt art = screens::ScreenArt::Load();
  // Both pickers are made before the buttons, whose click handlers need them as targets.
  SelectGunController& guns = BuildGunPicker(*canvas);
  WeaponSelect& weapons = BuildWeaponPicker(*canvas, WeaponList::Load());
  // Beside the boost offers, below the header row.
  const float y = -(140 + 4 + 68 + 6 + 66);
  // Makes one side button. `anchor` is 0 for the left edge and 1 for the right, `x` is the
  // distance from that edge, and y comes to -284. The button's own text is empty because the icon
  // and label are children; neither takes pointer input, so a click on them still counts for the
  // button.
  auto side = [&](const char* name, const char* label, const char* picture, float x, float anchor) -> ui::Button& {
    ui::Button& button = screens::FrameButton(*column, name, "", art, "button_steel", 20);
    RectOf(button.gameObject()).Place({anchor, 1}, {kSideButton, kSideButton + 20}, {x, y});
    Picture(button.gameObject(), "Icon", GunPicture(picture), {kSideButton - 16, 52}).rectTransform().Place({0.5f, 1}, {kSideButton - 16, 52}, {0, -34});
    // Sits 88 below the top of a button 112 tall, under the icon.
    Label(button.gameObject(), "Label", label, 17, {kSideButton, 28}, {0, -(kSideButton - 4)});
    return button;
  };
  // 16 + 92 / 2 puts this button at 62 from the left edge; the weapon button mirrors it at -62
  // from the right.
  ui::Button& gunButton = side("GunsButton", "Guns", "gun-1", 16 + kSideButton / 2, 0);
  ui::Button& weaponButton = side("WeaponsButton", "Weapons", "weapon-foam-blaster", -16 - kSideButton / 2, 1);
  OnClick(gunButton, guns, [](engine::Component& c) { static_cast<SelectGunController&>(c).Show(); });
  OnClick(weaponButton, weapons, [](engine::Component& c) { static_cast<WeaponSelect&>(c).Open(); });
}

}  // namespace game
