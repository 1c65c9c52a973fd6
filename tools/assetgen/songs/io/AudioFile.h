#pragma once
// Reading and writing audio files through libsndfile. Writes go to a temporary file that is
// renamed into place, so a reader never sees half a file. Safe from any thread (one file
// per call).
#include <string>

#include "synth/Dsp.h"

namespace songs {

enum class AudioFormat { Mp3, Ogg, Wav };

// Writes `s` (stereo, or mono when `mono` is set: the left channel) at kSampleRate.
// Returns false and sets `error` when the file cannot be written.
bool WriteAudio(const std::string& path, const Stereo& s, AudioFormat format, bool mono, std::string& error);

// Reads any file libsndfile decodes into `out` (a mono file fills both channels).
// Returns false and sets `error` when it cannot be read.
bool ReadAudio(const std::string& path, Stereo& out, int& sampleRate, std::string& error);

// True when this libsndfile can encode MP3.
bool CanWriteMp3();

}  // namespace songs
