// ReadFileBytes: a whole file's bytes in one read of its size (reading through stream
// iterators, a character at a time, costs about as much as decoding a small picture, and a
// font read that way once held up a frame by 10 ms). Any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// The bytes of `file`; empty when it is missing, unreadable or empty.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& file);

}  // namespace engine
