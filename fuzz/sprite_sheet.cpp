// Sprite-sheet descriptions from untrusted bytes: parsing and cutting must never crash,
// whatever the XML holds (broken markup, huge or negative numbers, odd attributes).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One software canvas and texture for the whole run (a fuzz harness may keep state).
  static const auto setup = [] {
    engine::SetLogLevel(spdlog::level::off);
    return true;
  }();
  (void)setup;
  static engine::SurfaceCanvas canvas(4, 4);
  static engine::TexturePtr texture = engine::Texture::FromImage(canvas.device(), engine::Image(256, 128), "fuzz");
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  auto entries = engine::SpriteSheet::ParseEntries(xml, "fuzz");
  auto sheet = engine::SpriteSheet::FromXml(texture, xml, "fuzz");
  if (sheet) {
    for (const auto& name : sheet->animationNames()) (void)sheet->Animation(name);
    for (const auto& s : sheet->sprites()) (void)s->sourceRect();
  }
  return 0;
}
