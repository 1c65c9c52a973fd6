// Preference keys and resource folders of the audio manager. The volumes and switches are
// floats (the switches 1 or 0); their defaults are the audio manager's.
#pragma once

#include <string_view>

namespace game {

struct AudioPrefsKeys {
  static constexpr std::string_view MUSIC_FOLDER = "Audio/";
  static constexpr std::string_view SFX_FOLDER = "Audio/";
  static constexpr std::string_view VOICE_FOLDER = "Audio/";
  static constexpr std::string_view MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
  static constexpr std::string_view SFX_VOLUME_KEY = "SFX_VOLUME_KEY";
  static constexpr std::string_view VOICES_VOLUME_KEY = "VOICES_VOLUME_KEY";
  static constexpr std::string_view BGM_ISLOOP_KEY = "BGM_ISLOOP_KEY";
  static constexpr std::string_view ALL_SOUND_KEY = "ALL_SOUND_KEY";
};

}  // namespace game
