/*
 * Plays a dialogue file as typed lines and reports back when done. Load parses the file and starts
 * PlayLines, which stores the callback and raises finished_ at its end; the next Update then hides
 * the box and runs the callback. If no line is usable, Load does both itself before returning.
 */
#include "battle/sequences/IntroDialogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/files/Files.h"

namespace game {
namespace {

/// "vela" -> "Vela": speaker ids are lower-case.
std::string DisplayName(std::string id) {
  if (!id.empty() && id[0] >= 'a' && id[0] <= 'z') id[0] = static_cast<char>(id[0] - 'a' + 'A');
  return id;
}

}  // namespace

std::vector<IntroDialogue::Line> IntroDialogue::ParseLines(std::string_view text) {
  std::vector<Line> lines;
  // With exceptions off, bad JSON yields a value that is not an object and falls out at the next
  // check.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("lines") || !json["lines"].is_array()) return lines;
  for (const auto& entry : json["lines"]) {
    if (!entry.is_object()) continue;
    const auto speaker = entry.find("speaker");
    const auto line = entry.find("text");
    if (line == entry.end() || !line->is_string()) continue;
    lines.push_back({speaker != entry.end() && speaker->is_string() ? speaker->get<std::string>() : std::string(),
                     line->get<std::string>()});
  }
  return lines;
}

void IntroDialogue::Load(std::string_view resourcePath, std::function<void()> onDone) {
  // A dialogue still playing is cancelled. Clearing finished_ also keeps Update from hiding the
  // new box on behalf of the old one.
  StopRoutine(playing_);
  finished_ = false;
  auto path = platform::SafeJoin(assetsFolder, std::string(resourcePath) + ".json");
  auto text = path ? platform::Files().ReadText(path.value()) : platform::Result<std::string>(platform::Failure{path.error()});
  std::vector<Line> lines = text ? ParseLines(text.value()) : std::vector<Line>{};
  if (lines.empty()) {
    engine::Log().warn("Dialogue {}: no lines ({})", resourcePath, text ? "not a dialogue" : text.error());
    gameObject().SetActive(false);
    if (onDone) onDone();
    return;
  }
  gameObject().SetActive(true);
  playing_ = StartRoutine(PlayLines(std::move(lines), std::move(onDone)));
}

engine::Routine IntroDialogue::PlayLines(std::vector<Line> lines, std::function<void()> onDone) {
  for (const Line& line : lines) {
    if (auto* name = speakerText.get()) name->SetText(DisplayName(line.speaker));
    if (auto* image = portrait.get()) {
      engine::SpritePtr sprite = portraitOf ? portraitOf(line.speaker) : nullptr;
      image->sprite = sprite;
      image->gameObject().SetActive(sprite != nullptr);
    }
    // Typed in a character at a time, then held.
    for (std::size_t shown = 1; shown <= line.text.size(); ++shown) {
      if (auto* t = lineText.get()) t->SetText(line.text.substr(0, shown));
      engine::Seconds wait{kSecondsPerCharacter};
      co_await wait;
    }
    // A 20-character ASCII line takes about 0.6 s to type and stays 1.6 s more.
    engine::Seconds hold{kSecondsPerLine};
    co_await hold;
  }
  // The box hides from Update: hiding it here would end this routine while it runs.
  done_ = std::move(onDone);
  finished_ = true;
}

void IntroDialogue::Update() {
  if (!finished_) return;
  finished_ = false;
  // The flag and callback are taken out and the box hidden before the call, because the callback
  // may Load another dialogue, which shows the box and must not be undone here.
  const auto done = std::move(done_);
  gameObject().SetActive(false);
  if (done) done();
}

}  // namespace game
