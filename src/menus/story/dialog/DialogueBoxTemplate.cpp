#include "menus/story/dialog/DialogueBoxTemplate.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/views/DialoguePictures.h"
#include "frame/views/characters/CharacterResource.h"
#include "frame/views/characters/StageTools.h"
#include "menus/story/dialog/Dialog.h"
#include "menus/story/dialog/DialogScript.h"
#include "platform/files/Files.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace ui = engine::ui;

constexpr const char* kMoods[] = {"normal", "happy", "angry", "sad", "surprised", "smug"};
constexpr float kPortraitFps = 6;
// Under the HUD's canvas (order 0), so its pause panel draws over the dialogue.
constexpr int kDialogueCanvasOrder = -5;
constexpr engine::Vec2 kBoxSize{600, 230};
constexpr engine::Vec2 kPortraitSize{220, 260};
constexpr engine::Color kBoxColor{0.07f, 0.06f, 0.16f, 0.92f};
constexpr engine::Color kBeforeColor{0.75f, 0.74f, 0.85f, 0.7f};

/// A tap released on the box.
class DialogTap final : public engine::Component, public ui::IPointerClickHandler {
 public:
  engine::Handle<Dialog> dialog;
  void OnPointerClick(ui::PointerEventData&) override {
    if (auto* d = dialog.get()) d->OnMouseUp();
  }
};

/// One speaker's portrait. Its sheet is read the first time it shows (so a box decodes only
/// the sheets its script uses); its animator plays on a hidden sprite renderer whose frame the
/// portrait's UI image shows. Showing it also sets the box's blip.
class SpeakerPortrait final : public engine::Component {
 public:
  std::string sheetId;
  std::string displayName;
  bool isHero = false;
  fs::path assets;
  engine::Handle<Dialog> dialog;
  engine::Handle<ui::Image> image;
  engine::Handle<engine::SpriteRenderer> frames;

  void OnEnable() override {
    if (!loaded_) Load();
    if (Dialog* d = dialog.get()) (isHero ? d->myPlayerSound : d->opPlayerSound) = blip_;
  }
  void LateUpdate() override {
    auto* img = image.get();
    auto* renderer = frames.get();
    if (img && renderer && renderer->sprite && img->sprite != renderer->sprite) img->sprite = renderer->sprite;
    if (img && img->enabled() != (img->sprite != nullptr)) img->SetEnabled(img->sprite != nullptr);
  }

 private:
  void Load() {
    loaded_ = true;
    std::error_code ec;
    if (fs::exists(assets / "Audio" / ("voice-" + sheetId + ".wav"), ec))
      if (auto* audio = AudioManager2::Instance()) blip_ = audio->LoadClipAt("Audio/voice-" + sheetId);
    if (!engine::RenderSystem::Exists()) return;
    auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "portraits/" + sheetId + ".png",
                                           "portraits/" + sheetId + ".xml");
    if (!sheet) {
      engine::Log().error("portrait '{}': {}", sheetId, sheet.error);  // the text still plays
      return;
    }
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* mood : kMoods) {
      std::vector<engine::SpritePtr> moodFrames = sheet->Animation(mood);
      if (moodFrames.empty()) moodFrames = sheet->Animation("normal");
      engine::AnimationClip clip;
      clip.name = std::string("portrait-") + mood;
      clip.frameRate = kPortraitFps;
      clip.loop = true;
      clip.frames = std::move(moodFrames);
      controller->AddState(mood, controller->AddClip(std::move(clip)));
    }
    controller->defaultState = 0;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetController(controller);
    const auto normal = sheet->Animation("normal");
    if (auto* renderer = frames.get(); renderer && !normal.empty()) renderer->sprite = normal.front();
  }

  bool loaded_ = false;
  engine::AudioClipPtr blip_;
};

/// The player's character's sheet: the first hero with a portrait sheet (the list opens with
/// the default slot, which has none).
std::string HeroSheet(const fs::path& assets) {
  std::error_code ec;
  for (const auto& h : ResourceManager::Generated().heroes)
    if (h && fs::exists(assets / "portraits" / (h->id + ".xml"), ec)) return h->id;
  return "rico";
}

/// The ids of the portrait sheets under the assets, one portrait of the box each.
std::vector<std::string> PortraitSheets(const fs::path& assets) {
  std::vector<std::string> ids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(assets / "portraits", ec))
    if (entry.path().extension() == ".xml") ids.push_back(entry.path().stem().string());
  return ids;
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string Capitalized(std::string id) {
  if (!id.empty() && id[0] >= 'a' && id[0] <= 'z') id[0] = static_cast<char>(id[0] - 'a' + 'A');
  return id;
}

/// The speaker's name over the text: the shown portrait's name, or for a speaker without a
/// portrait the speaker's own (so a row never carries the previous speaker's name).
std::string SpeakerName(const Dialog& d) {
  for (const auto& handle : d.listCustomPlayer) {
    const engine::GameObject* o = handle.get();
    if (!o || !o->activeSelf()) continue;
    if (const auto* portrait = o->GetComponent<SpeakerPortrait>()) return portrait->displayName;
    break;
  }
  return Capitalized(d.speaker);
}

engine::GameObject& BuildPortrait(ui::Image& box, Dialog& dialog, const fs::path& assets,
                                  const std::string& speaker, const std::string& sheetId, bool isHero) {
  ui::Image& face = ui::CreatePanel(box.gameObject(), speaker, engine::Color::white(), 0);
  face.preserveAspect = true;
  face.raycastTarget = false;
  face.SetEnabled(false);  // no white block before the sheet is read
  // Standing on the box's top edge: the player's character on the left, the others on the right.
  face.rectTransform().Place({isHero ? 0.f : 1.f, 1}, kPortraitSize,
                             {isHero ? 120.f : -120.f, kPortraitSize.y / 2 + 4});
  engine::GameObject& o = face.gameObject();
  auto& renderer = o.AddComponent<engine::SpriteRenderer>(nullptr);
  renderer.SetEnabled(false);  // only holds the animator's frame for the image
  auto& animator = o.AddComponent<engine::Animator>(std::make_shared<engine::AnimatorController>());
  animator.target = &renderer;
  animator.SetEnabled(false);
  auto& portrait = o.AddComponent<SpeakerPortrait>();
  portrait.sheetId = sheetId;
  portrait.displayName = Capitalized(sheetId);
  portrait.isHero = isHero;
  portrait.assets = assets;
  portrait.dialog = &dialog;
  portrait.image = &face;
  portrait.frames = &renderer;
  o.SetActive(false);
  return o;
}

void BuildDialogueBox(engine::GameObject& root, const fs::path& assets) {
  ui::MakeCanvas(root, kDialogueCanvasOrder);
  layout::FitScreenCanvas(root);  // the HUD's scale, so the box stays clear of the HUD's buttons
  auto& dialog = root.AddComponent<Dialog>();
  ui::Image& box = ui::CreatePanel(root, "Box", kBoxColor, 18);
  box.rectTransform().Place({0.5f, 0}, kBoxSize, {0, 340});
  box.gameObject().AddComponent<DialogTap>().dialog = &dialog;

  ui::Text& before = ui::CreateText(box.gameObject(), "Before", "", 18, ui::TextAnchor::MiddleLeft, kBeforeColor);
  // A long previous row shrinks to stay on its line.
  before.horizontalOverflow = ui::HorizontalWrapMode::Wrap;
  before.resizeTextForBestFit = true;
  before.resizeTextMinSize = 11;
  before.resizeTextMaxSize = 18;
  before.raycastTarget = false;
  before.rectTransform().Place({0, 1}, {400, 26}, {224, -22});  // clear of the skip button
  ui::Text& name = ui::CreateText(box.gameObject(), "Name", "", 28, ui::TextAnchor::MiddleLeft, ui::theme::kAccent);
  name.fontStyle = ui::FontStyle::Bold;
  name.raycastTarget = false;
  name.rectTransform().Place({0, 1}, {400, 36}, {224, -56});
  dialog.onRowShown = [d = engine::Handle<Dialog>(&dialog), shown = engine::Handle<ui::Text>(&name)] {
    if (d.get() && shown.get()) shown->SetText(SpeakerName(*d));
  };
  ui::Text& text = ui::CreateText(box.gameObject(), "Text", "", 28, ui::TextAnchor::UpperLeft);
  text.horizontalOverflow = ui::HorizontalWrapMode::Wrap;
  text.raycastTarget = false;
  text.rectTransform().Place({0, 1}, {552, 140}, {300, -150});

  ui::Button& skip = ui::CreateButton(box.gameObject(), "Skip", "Skip");
  skip.gameObject().GetComponent<ui::RectTransform>()->Place({1, 1}, {110, 44}, {-70, -34});
  skip.onClick.AddListener([handle = engine::Handle<Dialog>(&dialog)] {
    if (auto* d = handle.get()) d->OnSkip();
  });

  dialog.dialogText = &text;
  dialog.dialogTextBefore = &before;
  dialog.isUseCustomCharacter = true;
  const fs::path folder = assets / "dialogue";
  dialog.loadText = [folder](const std::string& id) { return ReadDialogueScript(folder, id); };

  auto& hero = BuildPortrait(box, dialog, assets, Dialog::kPlayerSpeaker, HeroSheet(assets), true);
  dialog.myPlayer = &hero;
  dialog.listCustomPlayer.push_back(&hero);
  for (const std::string& id : PortraitSheets(assets))
    dialog.listCustomPlayer.push_back(&BuildPortrait(box, dialog, assets, id, id, false));
  // Not skippable by the HUD's skip button: the box has its own.
  root.AddComponent<InGameAnimationControl>().canIgnore = false;
  root.SetActive(false);
}

}  // namespace

std::optional<std::string> ReadDialogueScript(const fs::path& folder, const std::string& name) {
  for (const char* extension : {".txt", ".json"}) {
    auto path = platform::SafeJoin(folder, name + extension);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!fs::exists(path.value(), ec)) continue;
    if (auto text = platform::Files().ReadText(path.value())) return std::move(text.value());
  }
  return std::nullopt;
}

std::vector<std::string> DialoguePortraitPictures(const fs::path& assetsFolder, const std::string& name) {
  std::vector<std::string> pictures;
  const std::optional<std::string> text = ReadDialogueScript(assetsFolder / "dialogue", name);
  const std::optional<dialog::Script> script = text ? dialog::ParseScript(*text) : std::nullopt;
  if (!script) return pictures;
  const std::vector<std::string> sheets = PortraitSheets(assetsFolder);
  std::optional<std::string> hero;  // looked up once a row needs it
  for (const std::string& row : script->rows) {
    if (row.size() < dialog::kMinRowLength) continue;  // never shown
    const std::string speaker = Lower(dialog::ParseRow(row, script->hasExpression).speaker);
    std::string sheet;
    if (speaker == Dialog::kPlayerSpeaker) {
      if (!hero) hero = HeroSheet(assetsFolder);
      sheet = *hero;
    } else {
      for (const std::string& id : sheets)
        if (Lower(id) == speaker) sheet = id;
    }
    if (sheet.empty()) continue;
    const std::string picture = "portraits/" + sheet + ".png";
    if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) pictures.push_back(picture);
  }
  return pictures;
}

void RegisterDialogueBoxTemplate(engine::Templates& templates, const fs::path& assetsFolder) {
  templates.Register(kDialogueBoxTemplate, [assetsFolder](engine::GameObject& o) { BuildDialogueBox(o, assetsFolder); });
  SetDialoguePictures([assetsFolder](const std::string& name) { return DialoguePortraitPictures(assetsFolder, name); });
}

}  // namespace game
