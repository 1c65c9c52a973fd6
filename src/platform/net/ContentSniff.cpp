/*
 * Compares the first bytes of some data with the signatures of known formats, so a match says
 * nothing about what follows them.
 */
#include "platform/net/ContentSniff.h"

namespace platform {
namespace {

bool Starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool Riff(std::string_view s, std::string_view form) {
  // Bytes 4 to 7 hold the RIFF size, which varies, so they are skipped.
  return s.size() >= 12 && Starts(s, "RIFF") && s.substr(8, 4) == form;
}

}  // namespace

bool LooksLikePicture(std::string_view h) {
  using namespace std::string_view_literals;
  return Starts(h, "\x89PNG\r\n\x1a\n"sv) || Starts(h, "\xFF\xD8\xFF"sv) || Starts(h, "GIF8"sv) ||
         Riff(h, "WEBP");
}

bool LooksLikeAudio(std::string_view h) {
  // Frame sync is eleven set bits: FF FB passes, while JPEG's FF D8 fails because D8 & E0 is C0.
  const bool frameSync = h.size() >= 2 && static_cast<unsigned char>(h[0]) == 0xFF &&
                         (static_cast<unsigned char>(h[1]) & 0xE0) == 0xE0;
  return Starts(h, "ID3") || frameSync || Starts(h, "OggS") || Starts(h, "fLaC") || Riff(h, "WAVE");
}

}  // namespace platform
