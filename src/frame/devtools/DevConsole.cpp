/*
 * Builds the console's canvas in code, watches the keyboard each frame and passes typed lines to
 * DebugList. The component sits on the canvas root, above a child panel that holds the output text
 * and the input field. Update toggles the panel, or on Return takes the field's text and hands it
 * to Submit, which echoes it, runs it and shows the answer through Print. The widgets are held by
 * handles and tested before use, so a destroyed one makes its step do nothing.
 */
#include "frame/devtools/DevConsole.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frame/devtools/DebugList.h"

namespace game {

namespace {

// The field ready for typing: focused, and the selected object, which the keyboard's text goes to
// (a tap selects a field; the console's field is focused by its key and after each line).
void Focus(engine::ui::InputField& field) {
  field.ActivateInputField();
  if (engine::ui::UiSystem* ui = engine::ui::UiSystem::Current()) ui->events().SetSelectedGameObject(&field.gameObject());
}

}  // namespace

DevConsole& DevConsole::Create() {
  engine::ui::Canvas& canvas = engine::ui::CreateCanvas("DevConsole", kSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  engine::Engine::Get().world().DontDestroyOnLoad(root);
  auto& console = root.AddComponent<DevConsole>();
  engine::ui::Image& panel = engine::ui::CreatePanel(root, "Panel", engine::Color{0.02f, 0.03f, 0.06f, 0.88f}, 0);
  // The panel spans the full width and the upper 55 percent of the canvas, from 0.45 to 1.
  panel.rectTransform().SetAnchors({0, 0.45f}, {1, 1});
  panel.rectTransform().SetOffsetMin({0, 0});
  panel.rectTransform().SetOffsetMax({0, 0});
  engine::ui::Text& output = engine::ui::CreateText(panel.gameObject(), "Output", "", 20,
                                                    engine::ui::TextAnchor::LowerLeft, engine::Color{0.7f, 1, 0.7f, 1});
  output.rectTransform().SetAnchors({0, 0}, {1, 1});
  // The bottom margin of 70 keeps the output above the field, which takes 10 to 60 from the
  // panel's lower edge.
  output.rectTransform().SetOffsetMin({12, 70});
  output.rectTransform().SetOffsetMax({-12, -10});
  engine::ui::InputField& field = engine::ui::CreateInputField(panel.gameObject(), "Field", "type a command (help)");
  engine::ui::RectOf(field.gameObject()).SetAnchors({0, 0}, {1, 0});
  engine::ui::RectOf(field.gameObject()).SetOffsetMin({10, 10});
  engine::ui::RectOf(field.gameObject()).SetOffsetMax({-10, 60});
  console.panel_ = &panel.gameObject();
  console.field_ = &field;
  console.output_ = &output;
  // Only the panel is hidden; this component's root stays active, so Update still sees the key
  // that opens the console.
  panel.gameObject().SetActive(false);
  console.Print("developer console: help lists the commands");
  return console;
}

bool DevConsole::open() const {
  const engine::GameObject* panel = panel_.get();
  return panel && panel->activeSelf();
}

void DevConsole::Toggle() {
  engine::GameObject* panel = panel_.get();
  if (!panel || !engine::Engine::Get().platform().isEditor) return;
  panel->SetActive(!panel->activeSelf());
  if (engine::ui::InputField* field = field_.get()) {
    field->SetText("");
    if (panel->activeSelf()) Focus(*field);
  }
}

void DevConsole::Update() {
  if (!engine::HasInput()) return;
  const auto& input = engine::Input();
  if (input.GetDevKeyDown(SDLK_BACKQUOTE)) Toggle();
  if (!open() || !(input.GetKeyDown(SDLK_RETURN) || input.GetKeyDown(SDLK_KP_ENTER))) return;
  engine::ui::InputField* field = field_.get();
  if (!field) return;
  // The text is copied before the field is cleared, so Submit still has the line.
  const std::string line = field->text();
  field->SetText("");
  Submit(line);
  Focus(*field);
}

std::string DevConsole::Submit(const std::string& line) {
  // The backquote is the toggle key, so any that end up in the line are dropped: "`uw 3" runs as
  // "uw 3".
  std::string clean;
  for (char c : line)
    if (c != '`') clean += c;
  if (clean.find_first_not_of(" \t") == std::string::npos) return {};
  Print("> " + clean);
  std::string answer;
  // Answered here and not from the command table; the command lines go to the screen, while the
  // return value is just "help".
  if (clean == "help") {
    if (DebugList* debug = DebugList::Instance())
      for (const std::string& help : debug->commands().Help()) Print(help);
    return "help";
  }
  DebugList* debug = DebugList::Instance();
  // Instance() gives null once the application is quitting or when the creation failed.
  answer = debug ? debug->commands().Execute(clean) : "no commands";
  Print(answer);
  return answer;
}

void DevConsole::Print(const std::string& line) {
  // The oldest lines drop out past kLines; the echo of "help" and DebugList's own 8 commands take
  // 9 of the 14.
  lines_.push_back(line);
  while (lines_.size() > kLines) lines_.pop_front();
  std::string all;
  for (const std::string& l : lines_) all += (all.empty() ? "" : "\n") + l;
  if (engine::ui::Text* out = output_.get()) out->SetText(all);
}

}  // namespace game
