/*
 * Opens the file at its end to learn its size, then rewinds and fills a buffer allocated once; a
 * short read gives an empty result.
 */
#include "engine/core/FileBytes.h"

#include <fstream>

namespace engine {

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
  return bytes;
}

}  // namespace engine
