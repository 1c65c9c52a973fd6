// Note templates: the objects a note pool makes, built in code from a generated note skin
// ("notes/<skin>.png" + ".xml": frames note<Lane>, hold<Lane>, holdEnd<Lane> for the lanes
// Left, Down, Up, Right; the opponent's side reads the same names with "Opponent" after them
// and falls back to the player's frames where a skin has none).
//
//   short note  the BoxBase and its head renderer on one object (scaled by the note size)
//   long note   the BoxBase on the object, children "icon" (head, scaled by the note size),
//               "line" (body, 1 unit tall, hanging from the head) with "lineEnd" (cap),
//               and the held copies "lineClone" / "lineCloneEnd" (hidden until a press)
//
// A skin that is missing or lacks a lane's frame is logged once (with its file) and that lane
// gets the render device's placeholder, so a note is always drawn. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Templates;
class TextureCache;
}  // namespace engine

namespace game {

class BoxBase;

/// One side's sprites by lane (four entries each).
struct NoteSkinSprites {
  std::vector<engine::SpritePtr> heads, bodies, ends;
};

/// Size of the parts in world units at scale 1 (the head is then scaled by "DBSIZE").
struct NoteLayout {
  float headSize = 0.5f;
  float bodyWidth = 0.38f;
  int sortingOrder = 20;  // the head; body and caps draw just below it
};

/// Which side's frames of a skin to read.
enum class NoteSide { Player, Opponent };

/// Reads "notes/<skinId>.*" through `textures` (see the top for the fallback).
NoteSkinSprites LoadNoteSkin(engine::TextureCache& textures, const std::string& skinId, NoteLayout layout = {},
                             NoteSide side = NoteSide::Player);

/// Fills `object` as a short note; returns its BoxBase.
BoxBase& BuildShortNote(engine::GameObject& object, const NoteSkinSprites& player, const NoteSkinSprites& opponent,
                        NoteLayout layout = {});
/// Fills `object` as a long note; returns its BoxBase.
BoxBase& BuildLongNote(engine::GameObject& object, const NoteSkinSprites& player, const NoteSkinSprites& opponent,
                       NoteLayout layout = {});

/// Registers "Notes/Short" and "Notes/Long" drawn with `skinId` for the player and
/// `opponentSkinId` for the opponent. The skins are read when a template is first built,
/// through the render system's texture cache (without one the parts have no sprites).
void RegisterNoteTemplates(engine::Templates& templates, const std::string& skinId, const std::string& opponentSkinId);

}  // namespace game
