/*
 * Stores and loads a whole file as one string, in binary mode so that line ends stay untouched; a
 * write fills a .part file beside the target and renames it into place.
 */
#include "io/TextFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace songs {

bool WriteText(const std::string& path, const std::string& text, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  const std::string tmp = path + ".part";
  {
    std::ofstream out(tmp, std::ios::binary);
    out << text;
    if (!out) {
      error = path + ": cannot be written";
      return false;
    }
  }
  // The block above closed the stream, so nothing here holds the file open during the rename.
  fs::rename(tmp, path, ec);
  if (ec) {
    error = path + ": " + ec.message();
    return false;
  }
  return true;
}

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

}  // namespace songs
