#include "engine/render/FolderScales.h"

#include <algorithm>

namespace engine {

void FolderScales::Set(const std::string& folder, float scale) {
  if (folder.empty()) return;
  scale = std::clamp(scale, 0.05f, 1.0f);
  std::erase_if(scales_, [&folder](const auto& s) { return s.first == folder; });
  scales_.emplace_back(folder, scale);
}

float FolderScales::For(const std::string& path) const {
  std::size_t longest = 0;
  float scale = 1;
  for (const auto& [folder, s] : scales_)
    if (folder.size() > longest && path.compare(0, folder.size(), folder) == 0) {
      longest = folder.size();
      scale = s;
    }
  return scale;
}

}  // namespace engine
