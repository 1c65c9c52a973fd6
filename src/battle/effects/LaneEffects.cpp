/*
 * Builds one flash animation per lane under the tap area and returns handles in lane order. The
 * confirm frames are loaded once for all lanes, then copied into each lane's animation. Every
 * animation ends on an empty frame and waits to be played from outside. Without textures or a
 * sheet the objects are still created, holding just that empty frame.
 */
#include "battle/effects/LaneEffects.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"

namespace game {

namespace {
constexpr std::array<const char*, 4> kLaneNames{"Left", "Down", "Up", "Right"};
constexpr int kLaneEffectOrder = 12;  // above the receptors, below the notes
constexpr float kFrameRate = 24;

std::vector<std::vector<engine::SpritePtr>> LoadConfirmFrames(engine::TextureCache* textures, const std::string& skinId,
                                                              float size) {
  // Sized before the early returns, so each of the four lanes has a list, possibly empty.
  std::vector<std::vector<engine::SpritePtr>> lanes(kLaneNames.size());
  if (!textures) return lanes;
  const std::string base = "notes/" + skinId;
  engine::SheetOptions options;
  options.pivot = {0.5f, 0.5f};
  // Scales a 180-pixel frame to one note: a size of 1.5 gives 120 pixels per unit, and 180 / 120
  // is 1.5 units.
  options.pixelsPerUnit = 180.0f / size;
  auto sheet = engine::SpriteSheet::Load(*textures, base + ".png", base + ".xml", options);
  if (!sheet) {
    engine::Log().warn("Lane effects {}.xml: {}; lanes do not flash", base, sheet.error);
    return lanes;
  }
  bool warned = false;
  for (std::size_t lane = 0; lane < kLaneNames.size(); ++lane) {
    for (int frame = 0; frame < 3; ++frame) {
      const std::string name = fmt::format("tap{}Confirm{:04}", kLaneNames[lane], frame);
      engine::SpritePtr s = sheet->Find(name);
      if (s) {
        // Frames that are missing leave no gap; the lane's flash is just shorter.
        lanes[lane].push_back(std::move(s));
      } else if (!warned) {
        // One warning stands for all missing frames of this load.
        warned = true;
        engine::Log().warn("Lane effects {}.xml has no frame {}", base, name);
      }
    }
  }
  return lanes;
}
}  // namespace

std::vector<engine::Handle<ImageAnimate>> BuildLaneEffects(engine::GameObject& tapArea, const std::vector<float>& laneX,
                                                           engine::TextureCache* textures, const std::string& skinId,
                                                           float size) {
  const auto frames = LoadConfirmFrames(textures, skinId, size);
  std::vector<engine::Handle<ImageAnimate>> out;
  for (std::size_t lane = 0; lane < laneX.size(); ++lane) {
    engine::GameObject& o = tapArea.scene().Create("LaneEffect" + std::to_string(lane), &tapArea);
    o.transform().SetLocalPosition({laneX[lane], 0, 0});
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    renderer.sortingOrder = kLaneEffectOrder;
    auto& anim = o.AddComponent<ImageAnimate>();
    anim.isLoop = false;
    anim.autoPlay = false;  // a lane flashes when it is touched
    anim.timeChange = 1.0f / kFrameRate;
    anim.spriteRenderer = &renderer;
    // The lane count comes from laneX, while art exists for four lanes; a fifth lane would get
    // only the empty frame.
    if (lane < frames.size()) anim.spriteList = frames[lane];
    // The last frame is empty: after a flash the lane shows nothing.
    anim.spriteList.push_back(nullptr);
    // Kept in laneX order, so the caller can index the result by lane.
    out.emplace_back(&anim);
  }
  return out;
}

}  // namespace game
