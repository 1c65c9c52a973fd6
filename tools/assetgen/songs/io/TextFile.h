#pragma once
// Whole-file text writes through a temporary file renamed into place; the parent folders
// are created. Returns false and sets `error` on failure. Any thread.
#include <string>

namespace songs {

bool WriteText(const std::string& path, const std::string& text, std::string& error);
bool ReadText(const std::string& path, std::string& text);

}  // namespace songs
