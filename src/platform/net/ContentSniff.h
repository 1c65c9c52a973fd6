// Recognises pictures and audio by their first bytes, so an error page served with a 200
// status is never stored as a song or a banner.
#pragma once

#include <string_view>

namespace platform {

/// PNG, JPEG, GIF or WebP.
bool LooksLikePicture(std::string_view head);
/// MP3 (ID3 tag or frame sync), OGG, WAV or FLAC.
bool LooksLikeAudio(std::string_view head);

}  // namespace platform
