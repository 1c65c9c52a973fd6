// Loading the player's own audio file into a clip: an http(s) address through the game's HTTP
// client, or a local path read directly (the player's own file, so no scheme check). Decoding
// runs on a worker, so the routine never blocks a frame.
//
// Threads: main thread only (the routine runs on a host component).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Routine.h"

namespace game {

/// Decoded audio stays in memory as float PCM, so longer files are refused.
inline constexpr double kMaxOwnAudioSeconds = 10.0 * 60.0;

enum class AudioAddressKind { Web, LocalFile, Refused };

/// Web for "http://" and "https://" (any case), Refused for any other "scheme://" address
/// (file://, ftp://...) and for an empty text, LocalFile otherwise.
AudioAddressKind ClassifyAudioAddress(std::string_view address);

/// Loads and decodes the clip at `address`, then calls `done` once with the result: a clip,
/// or no clip and an error text. A failure also logs "File load error.\n" + the error text.
engine::Routine LoadAudioClipRoutine(std::string address, std::function<void(const engine::DecodeResult&)> done);

}  // namespace game
