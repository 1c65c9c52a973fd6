// UiHelpers::LoadImageRoutine: a picture from the web or a file onto a raw image.
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/util/UiHelpers.h"
#include "platform/net/HttpClient.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;

bool IsWebAddress(std::string_view path) { return path.starts_with("http://") || path.starts_with("https://"); }

// Gives nullopt when the file cannot be opened; an empty file gives an empty string, which is left
// to the decoder.
std::optional<std::string> ReadFileBytes(std::string_view path) {
  if (path.starts_with("file://")) path.remove_prefix(7);
  std::ifstream in{std::string(path), std::ios::binary};
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The fade overlay for the length of one load; ends when the load ends in any way.
class LoadFade {
 public:
  explicit LoadFade(bool show) : shown_(show) {
    if (AlphaLoading* fade = show ? AlphaLoading::Instance() : nullptr) fade->StartLoading(kFadeSeconds);
  }
  // Covers a routine that is destroyed while it still waits for the download.
  ~LoadFade() { End(); }
  LoadFade(const LoadFade&) = delete;
  LoadFade& operator=(const LoadFade&) = delete;
  void End() {
    // Only the first call ends the fade. The routine calls End itself and the destructor calls it
    // again, and a load without a fade starts with the flag already false.
    if (!std::exchange(shown_, false)) return;
    if (AlphaLoading* fade = AlphaLoading::Existing()) fade->EndLoading(kFadeSeconds);
  }

 private:
  bool shown_;
};

/// Puts the decoded picture on the raw image; false (logged) when it cannot.
bool ShowPicture(engine::ui::RawImage& raw, const engine::Image& picture, const std::string& path) {
  // Checked first because the texture is made on the renderer's device.
  if (!engine::RenderSystem::Exists()) {
    engine::Log().warn("load image {}: no renderer to make a texture", path);
    return false;
  }
  engine::TexturePtr texture = engine::Texture::FromImage(engine::RenderSystem::Get().device(), picture, path);
  if (!texture) {
    engine::Log().warn("load image {}: no texture could be made", path);
    return false;
  }
  raw.texture = std::move(texture);
  engine::GameObject& go = raw.gameObject();
  auto* layout = go.GetComponent<engine::ui::LayoutElement>();
  if (!layout) layout = &go.AddComponent<engine::ui::LayoutElement>();
  float width = 0;
  if (auto* rt = go.GetComponent<engine::ui::RectTransform>()) width = rt->size().x;
  // Keeps the picture's proportions at the current width: 300 wide with a 600 x 400 picture gives
  // 200. The caller rules out an empty picture, so the division has a real width; without a
  // RectTransform the height becomes 0.
  layout->preferredHeight = width / static_cast<float>(picture.width()) * static_cast<float>(picture.height());
  return true;
}

}  // namespace

// The path and callbacks are taken by value, so they live in the coroutine and stay valid across
// the wait. A routine that runs to its end calls at most one of the two callbacks, once.
engine::Routine UiHelpers::LoadImageRoutine(engine::Handle<engine::ui::RawImage> rawImage, std::string path,
                                            std::function<void()> onComplete, std::function<void()> onFail,
                                            bool showLoading) {
  auto fade = std::make_unique<LoadFade>(showLoading);
  std::optional<std::string> bytes;
  if (IsWebAddress(path)) {
    if (!platform::HttpClient::Exists()) {
      engine::Log().warn("load image {}: no HTTP client", path);
    } else {
      platform::HttpCall call = platform::HttpClient::Get().GetBytes(path);
      // The routine may sleep here for many frames, and the scene can change meanwhile.
      co_await call;
      if (call->result().ok()) bytes = call->result().body;
      else engine::Log().warn("load image {}: {}", path, call->result().reason);  // the client logged the details
    }
  } else {
    bytes = ReadFileBytes(path);
    if (!bytes) engine::Log().warn("load image {}: no such file", path);
  }
  // The overlay ends before decoding and before the callbacks, whether or not any bytes arrived.
  fade->End();

  std::optional<engine::Image> picture;
  if (bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    picture = engine::Image::Decode(std::span<const uint8_t>(data, bytes->size()), path);  // logs a non-picture
  }
  // Looked up only now, after the wait, because the raw image may have been destroyed during the
  // download.
  engine::ui::RawImage* raw = rawImage.get();
  if (picture && !raw) engine::Log().warn("load image {}: the raw image is gone", path);
  // The order matters: ShowPicture needs a live image and a picture that is not empty, and its own
  // failure leads to onFail like the others.
  if (picture && raw && !picture->empty() && ShowPicture(*raw, *picture, path)) {
    if (onComplete) onComplete();
  } else {
    if (onFail) onFail();
  }
}

}  // namespace game
