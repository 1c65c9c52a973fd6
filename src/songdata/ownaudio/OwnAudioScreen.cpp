/*
 * Builds the widgets of the own-audio screen in code and connects them to its controller.
 * DressOwnAudio loads the art, then makes the header, drop zone, path row and stage picker on the
 * one canvas. Control flows back through listeners that call OnBack or OpenFile on the converter,
 * while the converter receives the labels and the picker it works with. Listeners hold handles,
 * not references, because they run long after the building is done.
 */
#include "songdata/ownaudio/OwnAudioScreen.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "songdata/ownaudio/OwnAudioStagePicker.h"

namespace game {

using engine::GameObject;
using engine::ui::RectOf;
using engine::ui::Text;
using engine::ui::TextAnchor;

namespace {

constexpr engine::Color kShadow{0.1f, 0.05f, 0.2f, 0.9f};

// The given size is the upper limit: best fit may shrink long text, such as a file name, down to
// 16. Callers therefore need to pass at least 16.
Text& Label(GameObject& parent, const std::string& name, const std::string& text, int size, engine::Color colour) {
  Text& label = engine::ui::CreateText(parent, name, text, size, TextAnchor::MiddleCenter, colour);
  label.resizeTextForBestFit = true;
  label.resizeTextMinSize = 16;
  label.resizeTextMaxSize = size;
  return label;
}

void MakeHeader(GameObject& canvas, const screens::ScreenArt& art, engine::Handle<RhythmDataConverter> c) {
  engine::ui::Image& header = screens::FramePanel(canvas, "Header", art, "header", engine::ui::theme::kPanel);
  header.rectTransform().Place({0.5f, 1}, {620, 110}, {0, -75});
  Text& title = engine::ui::CreateText(header.gameObject(), "Title", "Your Music", 46, TextAnchor::MiddleCenter,
                                       screens::kCream);
  title.fontStyle = engine::ui::FontStyle::Bold;
  title.outlineWidth = 3;
  title.outlineColor = kShadow;
  title.rectTransform().Stretch();
  engine::ui::Button& back = screens::RoundButton(canvas, "Back", art, "round_back", "Back");
  // Uses the header's offset of -75 from the top edge, so moving one means moving the other.
  RectOf(back.gameObject()).Place({0, 1}, {88, 88}, {62, -75});
  back.onClick.AddListener([c] {
    // The handle is resolved at each click, and nothing happens if the converter no longer exists.
    if (RhythmDataConverter* converter = c.get()) converter->OnBack();
  });
}

// Takes a plain reference, unlike its neighbours, because it adds no listener and uses the
// converter only during the call.
void MakeDropZone(GameObject& canvas, const screens::ScreenArt& art, RhythmDataConverter& converter) {
  engine::ui::Image& zone = screens::FramePanel(canvas, "DropZone", art, "popup", engine::ui::theme::kPanel);
  zone.rectTransform().Place({0.5f, 0.5f}, {580, 560}, {0, 90});
  GameObject& z = zone.gameObject();
  // The text colour depends on whether the "popup" picture was found, so that it suits either the
  // picture or the plain theme panel.
  const engine::Color ink = art.Kit("popup") ? screens::kInk : engine::ui::theme::kText;

  engine::ui::Image& note = engine::ui::CreatePanel(z, "Note", engine::Color{1, 1, 1, 0.15f}, 60);
  // Lets pointer input pass through, as the note is decoration only.
  note.raycastTarget = false;
  note.rectTransform().Place({0.5f, 1}, {150, 150}, {0, -130});
  if (auto icon = art.Icon("music")) {
    note.sprite = icon;
    note.preserveAspect = true;
    // The panel starts as white at 0.15 alpha, which stays as a faint placeholder when there is no
    // icon. With an icon the tint must be opaque, or the picture would be nearly invisible.
    note.SetColor(engine::Color::white());
  }
  Text& hint = Label(z, "Hint", "Drop an audio file here", 38, ink);
  hint.fontStyle = engine::ui::FontStyle::Bold;
  hint.rectTransform().Place({0.5f, 1}, {500, 60}, {0, -250});
  // The limit is written out in the text, so it has to be changed together with
  // kMaxOwnAudioSeconds.
  Label(z, "Formats", "MP3, OGG, WAV or FLAC, up to 10 minutes", 24, ink).rectTransform().Place({0.5f, 1}, {500, 40}, {0, -300});

  engine::ui::Image& plate = screens::FramePanel(z, "FilePlate", art, "plate", engine::ui::theme::kPanelLight);
  plate.rectTransform().Place({0.5f, 0}, {500, 150}, {0, 110});
  // File and Status are children of the plate, so their positions count from the plate's edges and
  // move with it.
  Text& file = Label(plate.gameObject(), "File", "No file yet", 32, screens::kCream);
  file.fontStyle = engine::ui::FontStyle::Bold;
  file.outlineWidth = 2;
  file.outlineColor = kShadow;
  file.rectTransform().Place({0.5f, 1}, {460, 50}, {0, -45});
  Text& status = Label(plate.gameObject(), "Status", "Your song plays with the notes of one of ours", 24, screens::kCream);
  status.outlineWidth = 2;
  status.outlineColor = kShadow;
  status.rectTransform().Place({0.5f, 0}, {460, 40}, {0, 40});
  // Gives the converter access to both labels; the texts set above are what the player sees until
  // they are changed.
  converter.fileLabel = &file;
  converter.statusLabel = &status;
}

void MakePathRow(GameObject& canvas, const screens::ScreenArt& art, engine::Handle<RhythmDataConverter> c) {
  engine::ui::Image& bar = screens::FramePanel(canvas, "PathBar", art, "plate", engine::ui::theme::kPanel);
  bar.rectTransform().Place({0.5f, 0}, {600, 200}, {0, 190});
  Label(bar.gameObject(), "Caption", "Or type the path of a file", 26, screens::kCream).rectTransform().Place({0.5f, 1}, {540, 40}, {0, -38});
  engine::ui::InputField& field = engine::ui::CreateInputField(bar.gameObject(), "Path", "/home/me/music/song.ogg");
  RectOf(field.gameObject()).Place({0, 0}, {380, 72}, {222, 62});
  engine::ui::Button& open = screens::FrameButton(bar.gameObject(), "Open", "Open", art, "button_sky", 34);
  RectOf(open.gameObject()).Place({1, 0}, {150, 80}, {-100, 62});
  engine::Handle<engine::ui::InputField> f(&field);
  // One lambda serves both the button and the end of editing. It captures handles by value since
  // it outlives this function, and it ignores an empty field, so leaving the field blank opens
  // nothing.
  auto submit = [c, f] {
    RhythmDataConverter* converter = c.get();
    engine::ui::InputField* path = f.get();
    if (converter && path && !path->text().empty()) converter->OpenFile(path->text());
  };
  open.onClick.AddListener(submit);
  field.onEndEdit.AddListener([submit](const std::string&) { submit(); });
}

}  // namespace

void DressOwnAudio(scenes::SceneBase& base) {
  // Shared because the stage picker is given ownership as well and may need the art later; the
  // other builders only borrow it while they run.
  auto art = std::make_shared<const screens::ScreenArt>(screens::ScreenArt::Load());
  layout::FitScreenCanvas(base.canvas);
  GameObject& canvas = base.canvas;
  // An unchecked cast: the scene's controller must be a RhythmDataConverter or a class derived
  // from it, otherwise the behaviour is undefined.
  auto& converter = static_cast<RhythmDataConverter&>(base.controller);
  engine::Handle<RhythmDataConverter> c(&converter);

  screens::Backdrop(canvas, "ui/menu_background.png", engine::ui::theme::kBackground, 1.0f);
  MakeHeader(canvas, *art, c);
  MakeDropZone(canvas, *art, converter);
  MakePathRow(canvas, *art, c);
  converter.characterSelect = engine::Handle<CharacterSelect>(&MakeOwnAudioStagePicker(canvas, art));
}

// The template argument names the controller type, which has to agree with the cast in
// DressOwnAudio.
void BuildOwnAudioScene(engine::Scene& scene) { BuildOwnAudioSceneAs<RhythmDataConverter>(scene); }

// Ties the builder to the scene name that OwnAudioEntry loads after a drop, so this has to run
// before the first such load.
void RegisterOwnAudioScene(engine::SceneManager& scenes) { scenes::RegisterScene(scenes, kOwnAudioScene, BuildOwnAudioScene); }

}  // namespace game
