/*
 * Reads a week's JSON template and builds the panel item it describes. Find loads the resource and
 * passes it to Parse; BuildWeekItem then lays out the art, the optional character and the track
 * lines, and stores the character and lines in the WeekSelectItem. Missing art or a missing
 * character only leaves that part out. Pictures names the images of the same template without
 * building anything.
 */
#include "menus/story/weeks/WeekItemTemplate.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "characters/animation/ImageScaleTick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/characters/CharacterArt.h"
#include "menus/story/weeks/WeekSelect.h"
#include "platform/files/DataFolders.h"
#include "songdata/chart/TextResources.h"

namespace game {

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Follows from the item's width: 520 * 3 / 10 = 156. A change to kWeekItemSize needs this changed
// with it.
constexpr float kArtHeight = 156;  // the art is 10:3
constexpr float kTrackHeight = 46;
// The box is centred 91 in from the item's right edge (170 / 2 + 6), so it covers 344 to 514 of
// the 520 and leaves 6 free.
constexpr engine::Vec2 kCharacterBox{170, 184};
// The bop: a quick squash about the feet and back on every beat.
constexpr engine::Vec2 kBopScale{1.05f, 0.93f};
constexpr float kBopSeconds = 0.1f;

// A member of another type counts as absent, because get would throw on it.
std::string TextMember(const nlohmann::json& json, const char* key) {
  const auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The character standing at the item's bottom right; null (logged) when it has no art.
GameObject* AddCharacter(GameObject& root, const std::string& id) {
  // With no render system there are no textures to cut a still from, so the item is built without
  // the figure and nothing is logged.
  if (!engine::RenderSystem::Exists()) return nullptr;
  // A still of its idle, cut from the sheet: the item never holds the whole sheet.
  engine::SpritePtr still = CutCharacterStill(engine::RenderSystem::Get().textures(), id, CharacterStill::FirstIdle);
  if (!still) {
    engine::Log().warn("week item: no art for the character \"{}\"; the item shows without it", id);
    return nullptr;
  }
  ui::Image& figure = ui::CreatePanel(root, "Character " + id, engine::Color::white(), 0);
  figure.sprite = std::move(still);
  figure.preserveAspect = true;
  // The figure is decoration and must not take taps meant for what lies under it.
  figure.raycastTarget = false;
  // Pivot at the feet, so the bop squashes down onto them.
  figure.rectTransform().Place({1, 0}, kCharacterBox, {-kCharacterBox.x / 2 - 6, 0}, {0.5f, 0});
  auto& bop = figure.gameObject().AddComponent<ImageScaleTick>();
  bop.scale = kBopScale;
  bop.time = kBopSeconds;
  return &figure.gameObject();
}

}  // namespace

std::optional<WeekItemTemplate> WeekItemTemplate::Parse(std::string_view text, std::string_view where) {
  // Errors come back as a discarded value rather than an exception, so a broken template costs one
  // log line.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log().warn("week item: {} is not a JSON object; no item from it", where);
    return std::nullopt;
  }
  WeekItemTemplate out;
  out.art = TextMember(json, "art");
  out.character = TextMember(json, "character");
  // Only whole numbers are taken: 9 becomes 6 and 0 becomes 1, while "3" or 2.5 leaves the default
  // 4.
  if (const auto it = json.find("tracks"); it != json.end() && it->is_number_integer())
    out.tracks = std::clamp(it->get<int>(), 1, kMaxTracks);
  return out;
}

std::optional<WeekItemTemplate> WeekItemTemplate::Find(const std::string& weekId) {
  const std::string name = "weekselect/" + weekId;
  const SourceText text = ReadTextResource(platform::InstalledAssetsFolder(), name);
  // A week without a template is normal and stays silent; a template that exists but cannot be
  // read is logged below.
  if (!text) return std::nullopt;
  if (!text->ok()) {
    engine::Log().warn("week item: cannot read {}: {}", name, text->error());
    return std::nullopt;
  }
  return Parse(text->value(), name);
}

// A part that is unnamed, or a still whose picture name comes back empty, adds no entry, so the
// list may be empty. The still is asked for with the same FirstIdle pose that AddCharacter cuts;
// the two must stay in step or the wrong picture is fetched ahead.
std::vector<std::string> WeekItemTemplate::Pictures() const {
  std::vector<std::string> pictures;
  if (!art.empty()) pictures.push_back(art);
  if (!character.empty() && engine::RenderSystem::Exists())
    if (std::string still = CharacterStillPicture(engine::RenderSystem::Get().textures(), character, CharacterStill::FirstIdle);
        !still.empty())
      pictures.push_back(std::move(still));
  return pictures;
}

// Line centres run down from the parent's top edge: the first at -156 - 32 = -188, the next at
// -234, one track height apart. The texts are created empty, and a count of zero or less gives an
// empty list.
std::vector<engine::Handle<ui::Text>> WeekTrackLines(GameObject& parent, engine::Color ink, int count, float width,
                                                     float x) {
  std::vector<engine::Handle<ui::Text>> tracks;
  for (int i = 0; i < count; ++i) {
    ui::Text& track = ui::CreateText(parent, "Track" + std::to_string(i), "", 34, ui::TextAnchor::MiddleCenter, ink);
    track.fontStyle = ui::FontStyle::Bold;
    // A long track name shrinks from 34 down to 22 to fit its line.
    track.resizeTextForBestFit = true;
    track.resizeTextMinSize = 22;
    track.resizeTextMaxSize = 34;
    track.rectTransform().Place({0.5f, 1}, {width, kTrackHeight},
                                {x, -kArtHeight - 32.0f - kTrackHeight * static_cast<float>(i)});
    tracks.emplace_back(&track);
  }
  return tracks;
}

WeekSelectItem& BuildWeekItem(GameObject& holder, const std::string& name, const WeekItemTemplate& item,
                              engine::Color ink) {
  GameObject& root = ui::CreateRect(holder, "WeekItem " + name).gameObject();
  ui::RectOf(root).Place({0.5f, 0.5f}, kWeekItemSize, {0, 0});
  auto& week = root.AddComponent<WeekSelectItem>();
  // When no picture is named or found the art is skipped, yet the lines keep their height, since
  // they are placed from kArtHeight and not from the picture.
  if (engine::SpritePtr art = item.art.empty() ? nullptr : screens::ScreenArt::Picture(item.art)) {
    ui::Image& picture = ui::CreatePanel(root, "Art", engine::Color::white(), 0);
    picture.sprite = std::move(art);
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    picture.rectTransform().Place({0.5f, 1}, {kWeekItemSize.x, kArtHeight}, {0, -kArtHeight / 2});
  }
  GameObject* character = item.character.empty() ? nullptr : AddCharacter(root, item.character);
  // Null when the template names no character or its art was not found; the layout below goes by
  // this result, not by the name.
  week.character = character;
  // With a character the lines keep to the left of it.
  const float width = character ? kWeekItemSize.x - kCharacterBox.x - 10 : kWeekItemSize.x;
  // With a character the width is 520 - 170 - 10 = 340 and the shift -90, so the lines cover 0 to
  // 340 and end short of the figure at 344. The count is capped again because a template filled in
  // by hand has not been through Parse.
  week.listTrack = WeekTrackLines(root, ink, std::min(item.tracks, WeekItemTemplate::kMaxTracks), width,
                                  character ? -(kWeekItemSize.x - width) / 2 : 0);
  return week;
}

// The week's id also serves as the item's name. Null tells the caller that no template was found
// or it did not parse.
WeekSelectItem* BuildWeekItem(GameObject& holder, const std::string& weekId, engine::Color ink) {
  const std::optional<WeekItemTemplate> item = WeekItemTemplate::Find(weekId);
  return item ? &BuildWeekItem(holder, weekId, *item, ink) : nullptr;
}

}  // namespace game
