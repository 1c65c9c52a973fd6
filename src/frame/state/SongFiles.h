// SongFiles: where a song's chart and audio files are looked for, and the checks that answer
// whether they are there. Song ids and audio base names become parts of file paths and may
// come from server lists, so an id that is empty or holds "/", "\\", ".." or a control
// character is refused: every check answers false for it and logs one line.
//
// Chart data: the song is among the built-in ids (compared without regard to letter case),
// else the file <dataFolder>/<id>.json exists. Downloaded audio: <dataFolder>/MusicData/ +
// the instrumental's file name + ".mp3" (the voices track, when there is one, sits beside it).
// Built-in audio is read in place from <assetsFolder>/MusicData/, never copied.
// Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "frame/views/Song.h"

namespace game {

struct SongFiles {
  std::filesystem::path dataFolder;    // downloads; empty: BinarySaveFile's folder at each check
  std::filesystem::path assetsFolder;  // installed assets (shipped songs)
  std::vector<std::string> builtInIds;  // ids whose chart ships with the game

  /// The game's folders: the data folder as BinarySaveFile has it when a check runs (the app
  /// sets it at start-up), the installed assets and ListSongController::listSongIds.
  static SongFiles Defaults();

  /// True for an id or base name that may become part of a file path (see above).
  static bool IsSafeName(std::string_view name);

  /// Built-in chart (any letter case) or a downloaded "<id>.json"; false for a refused id.
  bool HasSongData(std::string_view songId) const;
  /// The downloaded instrumental exists ("MusicData/" + GetInstFileName() + ".mp3": a song with
  /// voices has no "<base>.mp3", only "<base>_Inst.mp3" and "<base>_Voices.mp3", the files the
  /// music player loads); false for a refused base name.
  bool HasSongAudioFile(const Song& song) const;
  /// The shipped instrumental of the song; empty for a refused base name.
  std::filesystem::path BuiltInAudioPath(const Song& song) const;
  /// Reads the shipped instrumental; false (logged with the path) when it is missing or
  /// unreadable.
  bool ReadBuiltInAudio(const Song& song) const;
  /// dataFolder, or BinarySaveFile's folder when it is empty.
  std::filesystem::path DataFolder() const;
};

}  // namespace game
