/*
 * Runs the UI: places canvases, draws them, finds what lies under a point and passes input on.
 * Drawing, input routing and the physics touch blocker each call Layout first, so they work on
 * current rectangles. Layout goes from the root down, giving each RectTransform an upright screen
 * rectangle plus a separate turn. Drawing and raycasting then share one walk over the graphics, so
 * masks and order agree between what is seen and what is hit.
 */
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EventPump.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

UiSystem* g_current = nullptr;

// Looks at ancestors only. A nested canvas is handled as part of the outer one's tree, so
// canvases() leaves it out.
bool HasCanvasAbove(const GameObject& go) {
  for (const GameObject* o = go.parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return true;
  return false;
}

Rect ScreenRectOf(const ScreenMapping& m, const Rect& r) {
  const Vec2 a = m.ToScreen({r.x, r.y}), b = m.ToScreen({r.x + r.width, r.y + r.height});
  // Mapping can swap the corners' order, so the minimum and the absolute difference keep width and
  // height from going negative.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Places `go` (and its subtree) inside a parent rectangle in the parent's local space.
class LayoutPass {
 public:
  void Root(GameObject& go, const Rect& pixels, float scale) {
    RectTransform& rt = RectOf(go);
    rt.LayoutAsRoot(pixels, scale);
    Children(go, rt);
  }

 private:
  void Node(GameObject& go, const Rect& parent, const ScreenMapping& pm) {
    auto* rt = go.GetComponent<RectTransform>();
    // An object without a RectTransform ends the descent, so its children are not placed either.
    if (!rt) return;
    for (auto* f : go.GetComponents<ILayoutSelfController>())
      if (dynamic_cast<Component*>(f)->enabled()) f->FitSelf(*rt);
    rt->LayoutInside(parent, pm, turn_, turned_);
    Children(go, *rt);
  }
  void Children(GameObject& go, RectTransform& rt) {
    // Layout controllers run once the parent is placed and before the children are, so what they
    // set on the children is used right below.
    for (auto* l : go.GetComponents<ILayoutController>())
      if (dynamic_cast<Component*>(l)->enabled()) l->LayoutChildren(rt);
    const Rect r = rt.rect();
    const Affine savedTurn = turn_;
    const bool savedTurned = turned_;
    turn_ = rt.screenTurn();
    turned_ = rt.turned();
    for (GameObject* child : go.children())
      if (child->activeSelf()) Node(*child, r, rt.mapping());
    // Restored so that the siblings of this element do not inherit its turn.
    turn_ = savedTurn;
    turned_ = savedTurned;
  }
  Affine turn_{};  // the turn of the element whose children are being placed
  bool turned_ = false;
};

// Passed by value down the tree, so a mask or group affects its own subtree and not its siblings.
struct Walk {
  Rect clip;
  bool clipped = false;
  bool blocks = true;
};

// Visits parents before children and siblings in order, which is back to front. A mask narrows the
// clip after its own graphics were visited, so they are clipped by outer masks alone, and nested
// masks intersect.
template <typename Visit>
void WalkGraphics(GameObject& go, Walk w, const Visit& visit) {
  if (!go.activeInHierarchy()) return;
  if (const auto* g = go.GetComponent<CanvasGroup>(); g && g->enabled()) {
    // A group can block raycasts only if those above it do too, unless it ignores its parents.
    w.blocks = g->ignoreParentGroups ? g->blocksRaycasts : (w.blocks && g->blocksRaycasts);
  }
  const auto* mask = go.GetComponent<Mask>();
  const bool masking = mask && mask->enabled();
  for (auto* graphic : go.GetComponents<Graphic>())
    if (graphic->enabled() && (!masking || mask->showMaskGraphic)) visit(*graphic, w);
  if (masking) {
    const auto* rt = go.GetComponent<RectTransform>();
    const Rect r = rt ? rt->screenRect() : Rect{};
    w.clip = w.clipped ? Intersect(w.clip, r) : r;
    w.clipped = true;
  }
  for (GameObject* child : go.children()) WalkGraphics(*child, w, visit);
}

}  // namespace

// Layout helpers of RectTransform used only by the pass.
void RectTransform::LayoutAsRoot(const Rect& pixels, float scale) {
  isRoot_ = true;
  const float w = pixels.width / scale, h = pixels.height / scale;
  // The root's local space has its origin in the centre. For 1080 x 1920 pixels at scale 2 the
  // rectangle is 540 x 960 starting at (-270, -480), and the origin maps to pixel (540, 960).
  rootRect_ = {-w / 2, -h / 2, w, h};
  mapping_ = {{pixels.x + pixels.width / 2, pixels.y + pixels.height / 2}, {scale, scale}};
  screenRect_ = pixels;
  screenTurn_ = {};
  turned_ = false;
}

void RectTransform::LayoutInside(const Rect& parent, const ScreenMapping& pm, const Affine& parentTurn,
                                 bool parentTurned) {
  isRoot_ = false;
  const RectPlacement p = PlaceRect(parent, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
  const Vec3 s = transform().localScale();
  mapping_ = {pm.ToScreen(p.pivotPosition), {pm.scale.x * s.x, pm.scale.y * s.y}};
  screenRect_ = ScreenRectOf(mapping_, p.rect);
  const float degrees = transform().localEulerAngles().z;
  // Stays set for all descendants of a turned element, even those with no angle of their own. The
  // screen rectangle remains upright; the turn is applied when drawing and undone when hit
  // testing.
  turned_ = parentTurned || degrees != 0;
  // The turn is about the pivot's upright screen position, so mapping_ must be set first.
  if (degrees != 0) screenTurn_ = parentTurn * ScreenTurnAbout(mapping_.origin, degrees);
  else screenTurn_ = parentTurn;
}

UiSystem::UiSystem(Engine& engine, InputSystem* input, RenderSystem* render, EventPump* pump)
    : engine_(engine), input_(input), render_(render), events_([this](Vec2 p) { return Raycast(p); }) {
  assert(!g_current && "one UiSystem at a time");
  g_current = this;
  if (!TTF_WasInit()) {
    // Remembers whether this object started SDL_ttf, so the destructor does not shut it down for
    // another owner.
    if (TTF_Init() == 0) ownsTtf_ = true;
    else Log().error("SDL_ttf cannot start ({}); UI text is not drawn", TTF_GetError());
  }
  if (input_) inputHook_ = input_->inputReady.Subscribe([this] { RouteInput(); });
  if (render_) overlay_ = render_->AddOverlay(RenderSystem::kUiOrder, [this](RenderDevice& d) { Draw(d); });
  if (pump) pumpHook_ = pump->onEvent.Subscribe([this](const SDL_Event& e) { HandleSdlEvent(e); });
  if (HasPhysics2D()) {
    Physics2D().SetTouchBlocker([this](const Touch& t) {
      // Lane key touches reach physics even where a graphic lies at their position.
      if (t.source == TouchSource::LaneKey) return false;
      Layout();
      return Raycast(t.position) != nullptr;
    });
    blockerSet_ = true;
  }
}

UiSystem::~UiSystem() {
  if (blockerSet_ && HasPhysics2D()) Physics2D().SetTouchBlocker(nullptr);
  inputHook_.disconnect();
  overlay_.disconnect();
  pumpHook_.disconnect();
  // Fonts must be closed while SDL_ttf is still running, so the library is emptied before
  // TTF_Quit.
  fonts_ = FontLibrary();
  if (ownsTtf_) TTF_Quit();
  g_current = nullptr;
}

UiSystem* UiSystem::Current() { return g_current; }

// Tries the override, then the renderer's output size, then the input system's screen, and ends at
// a fixed size so that layout works without any of them.
Vec2 UiSystem::screenSize() const {
  if (screenOverride_) return *screenOverride_;
  if (render_ && render_->device().ok()) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(render_->device().sdl(), &w, &h) == 0 && w > 0 && h > 0)
      return {static_cast<float>(w), static_cast<float>(h)};
  }
  if (input_) return input_->screen().pixels;
  return {540, 960};
}

void UiSystem::Register(Canvas& c) {
  // Removing first prevents duplicates; the new sequence number then puts the canvas in front of
  // others with the same sorting order.
  Unregister(c);
  c.enableSequence_ = ++nextSequence_;
  canvases_.emplace_back(&c);
  Layout();  // the root's rectangle is known at once
}

void UiSystem::Unregister(Canvas& c) {
  std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h.get() || h.get() == &c; });
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  for (const auto& h : canvases_)
    if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && !HasCanvasAbove(c->gameObject())) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->enableSequence() < b->enableSequence();
  });
  return out;
}

void UiSystem::Layout() {
  const Vec2 screen = screenSize();
  for (Canvas* c : canvases()) {
    Rect pixels{0, 0, screen.x, screen.y};
    if (c->renderMode == RenderMode::ScreenSpaceCamera)
      if (Camera* cam = c->worldCamera.get()) pixels = cam->pixelRect();
    float scale = 1;
    if (auto* scaler = c->gameObject().GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
      float dpi = 0;
      scale = scaler->ScaleFor({pixels.width, pixels.height}, dpi);
    }
    // Written as a negation so that NaN falls back to 1 as well as zero and negative values;
    // LayoutAsRoot divides by the scale.
    if (!(scale > 0)) scale = 1;
    const Vec2 before = c->size();
    c->scaleFactor_ = scale;
    c->pixelRect_ = pixels;
    // Fires before the tree is placed, so changes its listeners make to the elements count in this
    // pass.
    if (c->size() != before) c->resized.Invoke();
    LayoutPass().Root(c->gameObject(), pixels, scale);
  }
}

void UiSystem::Draw(RenderDevice& device) {
  Layout();
  UiDrawContext ctx;
  ctx.renderer = device.sdl();
  ctx.device = &device;
  for (Canvas* c : canvases()) {
    WalkGraphics(c->gameObject(), {}, [&](Graphic& g, const Walk& w) {
      if (w.clipped && (w.clip.width <= 0 || w.clip.height <= 0)) return;
      if (w.clipped) {
        const SDL_Rect r{static_cast<int>(std::floor(w.clip.x)), static_cast<int>(std::floor(w.clip.y)),
                         static_cast<int>(std::ceil(w.clip.width)), static_cast<int>(std::ceil(w.clip.height))};
        SDL_RenderSetClipRect(ctx.renderer, &r);
      } else {
        SDL_RenderSetClipRect(ctx.renderer, nullptr);
      }
      ctx.alpha = GroupStateOf(g.gameObject()).alpha;
      const RectTransform& rt = g.rectTransform();
      ctx.turn = rt.screenTurn();
      ctx.turned = rt.turned();
      g.Draw(ctx);
    });
  }
  // The clip rectangle is renderer state and would otherwise cut off whatever is drawn next.
  SDL_RenderSetClipRect(ctx.renderer, nullptr);
  stats_.drawCalls = ctx.drawCalls;
}

std::vector<GameObject*> UiSystem::RaycastAll(Vec2 screen) const {
  std::vector<GameObject*> hits;
  for (Canvas* c : canvases()) {
    WalkGraphics(c->gameObject(), {}, [&](Graphic& g, const Walk& w) {
      if (!g.raycastTarget || !w.blocks) return;
      if (w.clipped && !w.clip.contains(screen)) return;
      // The clip is tested with the raw screen point, but the element's rectangle is upright, so
      // the point is turned back first.
      const Vec2 upright = g.rectTransform().ScreenToUpright(screen);
      if (!g.rectTransform().screenRect().contains(upright) || !g.HitTest(upright)) return;
      // An object's graphics are visited one after another, so comparing with the last hit is
      // enough to list it once.
      if (hits.empty() || hits.back() != &g.gameObject()) hits.push_back(&g.gameObject());
    });
  }
  // The walk is back to front; reversing puts the topmost object first, which Raycast returns.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* UiSystem::Raycast(Vec2 screen) const {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

const std::shared_ptr<Texture>& UiSystem::RoundedTexture(RenderDevice& device, float radiusPixels) {
  // Textures belong to the device that made them, so a new device empties the cache.
  if (roundedDevice_ != &device) {
    rounded_.clear();
    roundedDevice_ = &device;
  }
  int size = 8;
  while (size < 256 && size < 2 * radiusPixels) size *= 2;
  // Sizes are powers of two from 8 to 256, so similar radii share a texture: radius 20 needs at
  // least 40 and gets 64. A failed creation leaves a null entry and is tried again on the next
  // call.
  auto& tex = rounded_[size];
  if (tex) return tex;
  Image img(size, size);
  const float r = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
      // Alpha falls from 1 to 0 over the last pixel of the radius, which smooths the edge. At size
      // 8, pixel (0, 3) is about 3.54 from the centre, giving 0.46 and a stored alpha of 118.
      const float a = Clamp01(r - std::sqrt(dx * dx + dy * dy));
      img.set(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255 + 0.5f)});
    }
  tex = Texture::FromImage(device, img, "ui/rounded" + std::to_string(size));
  if (tex) tex->SetSmooth(true);
  return tex;
}

void UiSystem::RouteInput() {
  if (!input_) return;
  Layout();
  events_.Process(input_->touches(), input_->mousePosition(), input_->mouseScrollDelta(), true);
}

void UiSystem::HandleSdlEvent(const SDL_Event& e) {
  if (e.type != SDL_TEXTINPUT && e.type != SDL_KEYDOWN) return;
  // Typing goes to the text handler found from the current selection, not to what is under the
  // pointer.
  GameObject* target = EventSystem::FindHandler<ITextInputHandler>(events_.currentSelected());
  if (e.type == SDL_TEXTINPUT)
    EventSystem::Execute<ITextInputHandler>(target, [&](ITextInputHandler& h) { h.OnTextInput(e.text.text); });
  else
    EventSystem::Execute<ITextInputHandler>(target, [&](ITextInputHandler& h) { h.OnEditKey(e.key.keysym.sym); });
}

}  // namespace engine::ui
