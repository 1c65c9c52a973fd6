// IntroDialogue: the story dialogue of a map's sequence, until the story subsystem brings its
// own player. Load reads "<assetsFolder>/<resource>.json" ({"lines": [{"speaker": id, "text": ...}]}),
// shows the box and types each line in, holding it kSecondsPerLine after it is typed, then
// hides the box (the sequence waits for exactly that) and calls back. A resource that is
// missing or unreadable is logged once and hides the box at once. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "frame/views/Story.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class IntroDialogue : public DialogView {
 public:
  static constexpr float kSecondsPerLine = 1.6f;
  static constexpr float kSecondsPerCharacter = 0.03f;

  struct Line {
    std::string speaker;
    std::string text;
  };

  /// Where dialogue resources live (the installed assets' "dialogue" folder).
  std::filesystem::path assetsFolder;
  engine::Handle<engine::ui::Text> speakerText;
  engine::Handle<engine::ui::Text> lineText;
  engine::Handle<engine::ui::Image> portrait;
  /// Portrait sprites by speaker id (their "normal" frame).
  std::function<engine::SpritePtr(const std::string& speaker)> portraitOf;

  void Load(std::string_view resourcePath, std::function<void()> onDone) override;
  void Update() override;

  /// The lines of a dialogue file's text; empty when it is not a dialogue.
  static std::vector<Line> ParseLines(std::string_view text);

 private:
  engine::Routine PlayLines(std::vector<Line> lines, std::function<void()> onDone);
  engine::RoutineHandle playing_;
  std::function<void()> done_;
  bool finished_ = false;
};

}  // namespace game
