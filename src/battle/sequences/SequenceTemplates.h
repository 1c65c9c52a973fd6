// Templates of the objects our maps play around a song (the story dialogue box,
// "DialogueBox", comes with the menus), and the caption lyric events type into:
//   "Sequences/Portrait/<character>/<mood>"  an animator object: the character's portrait in
//       that mood ("normal", "happy", "angry", "sad", "surprised", "smug") for two seconds,
//       in front of the stage; skippable
//   "Sequences/Video/<name>"    the local video "Video/<name>.mp4" over the camera; skippable
//   "Sequences/StreamVideo/<name>"  the same file opened by address through the stream player
//   "Sequences/LyricCaption"    the caption line (a TextAnimation in a band low on the stage,
//                               under the HUD and its panels); PlaceLyricCaptionHigh moves the
//                               band under the top of the HUD, for modes whose play fills the
//                               low band (rising notes, the gun)
// Every sequence template starts hidden. Portraits exist for each portrait sheet found under
// <assets>/portraits; a sheet that cannot be read gives no portrait (logged by the loader).
// Main thread only.
#pragma once

#include <filesystem>

namespace engine {
class GameObject;
class Templates;
}

namespace game {

inline constexpr const char* kLyricCaptionTemplate = "Sequences/LyricCaption";

void RegisterSequenceTemplates(engine::Templates& templates, const std::filesystem::path& assetsFolder);

/// Moves a caption made from kLyricCaptionTemplate to its high band, under the health bar and
/// the top line of notes.
void PlaceLyricCaptionHigh(engine::GameObject& caption);
/// Moves it back to its low band, between the tap areas and the information line.
void PlaceLyricCaptionLow(engine::GameObject& caption);

}  // namespace game
