#include "engine/ui/UiService.h"

#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FontSet.h"
#include "engine/ui/GuiPass.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {
// A press that travels this far inside a scroll list scrolls it instead of
// clicking the button it started on.
constexpr float kDragThreshold = 10.f;
vec2 g_wheel{0, 0};
UiService* g_current = nullptr;
}  // namespace

struct UiService::Impl {
  struct Item {
    UiElement* element;
    Rect rect;
    Rect clip;
    // Screen to screen: the turns and stretches of the element and its
    // parents, about their pivots. Identity for almost everything.
    glm::mat3 toScreen{1.f};
    bool turned = false;
    // The lookups between frames (a script's or the bot's clicks by name)
    // read the last layout, whose elements may have been destroyed since:
    // with the scene they belonged to, or at the end of the frame.
    Ref<UiElement> alive;
  };

  ImGuiContext* context = nullptr;
  FontSet fonts;
  bool renderingEnabled = false;
  bool glReady = false;
  bool frameOpen = false;
  std::vector<Item> items;
  SpriteUploader uploader;
  int painted = 0;
  int guiVertices = 0;
  std::unique_ptr<Painter> foreground;
  Ref<Selectable> pressed;
  Ref<ScrollRect> dragScroll;
  vec2 pressPos{0, 0}, lastPos{0, 0};
  std::function<bool()> modalOverlay;
  FocusNavigator navigator;
  // Objects marked PointerPanel that showed in the last layout, in draw order.
  std::vector<SceneObject*> panels;
  // Ways back of the panels that showed in the last layout, in draw order,
  // and the top-most one as the previous frame ended (unless it was held).
  std::vector<BackAction*> backs;
  Ref<BackAction> backBefore;

  void Layout();
  // parent: the enclosing rectangle in canvas units (y up); scale and
  // screenH turn canvas units into screen pixels.
  void Walk(SceneObject& o, Rect clip, Rect parent, float scale, float screenH, const glm::mat3& m,
            bool turned);
  UiElement* Raycast(vec2 p) const;
  void Pointer();
  void Navigate();
  void Back();
  void Paint();
};

// --- layout and hit testing --------------------------------------------------

void UiService::Impl::Layout() {
  items.clear();
  panels.clear();
  backs.clear();
  for (Canvas* c : Canvas::ActiveCanvases()) {
    if (!c->isActiveAndEnabled()) continue;
    const Rect clip = c->screenRect();
    const float scale = c->scaleFactor();
    const Rect units{0, 0, clip.width / scale, clip.height / scale};
    for (Transform* child : c->transform().children())
      Walk(child->object(), clip, units, scale, clip.height, glm::mat3(1.f), false);
  }
}

namespace {

// Stretch, then turn counter-clockwise as seen on screen, about a point in
// window pixels (y down).
glm::mat3 AboutPivot(vec2 pivot, float degrees, vec2 stretch) {
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  glm::mat3 m(1.f);
  // Columns: where x and y go, then the translation.
  m[0] = vec3(c * stretch.x, -s * stretch.x, 0);
  m[1] = vec3(s * stretch.y, c * stretch.y, 0);
  const vec2 moved = vec2(m[0]) * pivot.x + vec2(m[1]) * pivot.y;
  m[2] = vec3(pivot - moved, 1);
  return m;
}

vec2 Apply(const glm::mat3& m, vec2 p) { return vec2(m * vec3(p, 1.f)); }

}  // namespace

void UiService::Impl::Walk(SceneObject& o, Rect clip, Rect parent, float scale, float screenH,
                           const glm::mat3& m, bool turned) {
  if (!o.activeSelf() || o.isDestroying()) return;
  glm::mat3 mine = m;
  if (auto* rt = o.GetComponent<RectTransform>()) {
    // Same arithmetic as RectTransform::screenRect, done once per element
    // on the way down instead of up the parents for each.
    parent = rt->PlaceIn(parent);
    const Rect rect{parent.x * scale, screenH - parent.yMax() * scale, parent.width * scale,
                    parent.height * scale};
    if (rt->turnedOrScaled()) {
      const vec2 pivot{rect.x + rect.width * rt->pivot.x, rect.y + rect.height * (1.f - rt->pivot.y)};
      mine = m * AboutPivot(pivot, rt->rotation, rt->scale);
      turned = true;
    }
    bool clips = false;
    for (auto& comp : o.components()) {
      auto* e = dynamic_cast<UiElement*>(comp.get());
      if (!e || !e->enabled() || e->isDestroying()) continue;
      items.push_back({e, rect, clip, mine, turned, Ref<UiElement>(e)});
      if (dynamic_cast<ScrollRect*>(e)) clips = true;
    }
    // A turned scroll list still clips to its unturned box.
    if (clips) clip = clip.Intersect(rect);
  }
  if (auto* marker = o.GetComponent<PointerPanel>(); marker && marker->enabled()) panels.push_back(&o);
  if (auto* back = o.GetComponent<BackAction>(); back && back->enabled()) backs.push_back(back);
  for (Transform* child : o.transform().children())
    Walk(child->object(), clip, parent, scale, screenH, mine, turned);
}

UiElement* UiService::Impl::Raycast(vec2 p) const {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->alive) continue;
    UiElement* e = it->element;
    if (!e->raycastTarget || !e->isActiveAndEnabled()) continue;
    if (!it->clip.Contains(p)) continue;
    // A turned element is hit where it shows: test the point brought back
    // into its unturned rectangle. A flattened one (scale 0) takes nothing.
    vec2 local = p;
    if (it->turned) {
      if (std::abs(glm::determinant(it->toScreen)) < 1e-8f) continue;
      local = Apply(glm::inverse(it->toScreen), p);
    }
    if (e->HitRect(it->rect).Contains(local)) return e;
  }
  return nullptr;
}

namespace {

// The selectable that handles a pointer landing on e: on e's object or up
// its parents, never past the canvas.
Selectable* HandlerFor(UiElement* e) {
  if (!e) return nullptr;
  for (Transform* t = &e->transform(); t; t = t->parent()) {
    SceneObject& o = t->object();
    for (Selectable* s : o.GetComponents<Selectable>())
      if (s->isActiveAndEnabled()) return s;
    if (o.GetComponent<Canvas>()) break;
  }
  return nullptr;
}

ScrollRect* ScrollAbove(Selectable* s) {
  for (Transform* t = s->transform().parent(); t; t = t->parent()) {
    if (auto* sr = t->object().GetComponent<ScrollRect>(); sr && sr->isActiveAndEnabled()) return sr;
    if (t->object().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

ScrollRect* ScrollAt(UiElement* e) {
  for (Transform* t = e ? &e->transform() : nullptr; t; t = t->parent()) {
    if (auto* sr = t->object().GetComponent<ScrollRect>(); sr && sr->isActiveAndEnabled()) return sr;
    if (t->object().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

void UiService::Impl::Pointer() {
  const vec2 p = Input::mousePosition();
  // A captured pointer is hidden and looks around: it presses nothing here.
  if ((modalOverlay && modalOverlay()) || Input::pointerMode() == PointerMode::Captured) {
    if (Selectable* s = pressed.get()) s->SetPointerState(false, false);
    pressed.reset();
    dragScroll.reset();
    lastPos = p;
    g_wheel = {0, 0};
    return;
  }
  Selectable* over = HandlerFor(Raycast(p));

  if (Input::GetMouseButtonDown(0)) {
    pressed = over;
    dragScroll.reset();
    pressPos = lastPos = p;
    if (over) over->OnPointerDown(p, over->screenRect());
  } else if (Input::GetMouseButton(0) && p != lastPos) {
    const vec2 delta = p - lastPos;
    if (dragScroll) {
      dragScroll->OnDrag(p, delta, dragScroll->screenRect());
    } else if (Selectable* s = pressed.get()) {
      ScrollRect* scroll = s->passesDragToScroll() ? ScrollAbove(s) : nullptr;
      if (scroll && glm::length(p - pressPos) > kDragThreshold) {
        // The press becomes a scroll: the button it started on will not click.
        dragScroll = scroll;
        pressed.reset();
        scroll->OnDrag(p, p - pressPos, scroll->screenRect());
      } else {
        s->OnDrag(p, delta, s->screenRect());
      }
    }
  }
  lastPos = p;

  if (Input::GetMouseButtonUp(0)) {
    // Re-test: a drag may have moved what lies under the pointer.
    over = HandlerFor(Raycast(p));
    Ref<Selectable> released = pressed;
    pressed.reset();
    dragScroll.reset();
    if (Selectable* s = released.get()) {
      s->SetPointerState(over == s, false);
      s->OnPointerUp(p, over == s);
    }
  }

  if (g_wheel != vec2{0, 0}) {
    if (ScrollRect* sr = ScrollAt(Raycast(p))) sr->OnWheel(g_wheel);
    g_wheel = {0, 0};
  }
}

void UiService::Impl::Navigate() {
  // The highlight keeps to the top-most panel that wants the pointer; with
  // none, it works only where the player is in a menu (a HUD's buttons are
  // not walked while the arrows move the hero).
  SceneObject* scope = panels.empty() ? nullptr : panels.back();
  if (!scope && Input::situation() != situation::kMenu) {
    navigator.Clear();
    return;
  }
  if (modalOverlay && modalOverlay()) return;
  std::vector<FocusNavigator::Candidate> candidates;
  for (const Item& item : items) {
    auto* button = dynamic_cast<Button*>(item.element);
    if (!button || !button->interactable || !button->isActiveAndEnabled() || item.turned) continue;
    if (scope && !button->transform().IsChildOf(scope->transform())) continue;
    const Rect hit = button->HitRect(item.rect).Intersect(item.clip);
    if (hit.width <= 0 || hit.height <= 0) continue;
    if (HandlerFor(Raycast(hit.center())) != button) continue;
    candidates.push_back({button, hit});
  }
  if (Button* pressedByKey = navigator.Update(candidates)) pressedByKey->Click();
}

void UiService::Impl::Back() {
  BackAction* top = backs.empty() ? nullptr : backs.back();
  if (!top || top != backBefore.get() || !Input::GetButtonDown("Cancel")) return;
  if (modalOverlay && modalOverlay()) return;
  if (top->holds && top->holds()) return;
  Button* b = top->button.get();
  if (b && b->interactable && b->isActiveAndEnabled()) b->Click();
}

void UiService::Impl::Paint() {
  Painter painter(ImGui::GetBackgroundDrawList(), &fonts);
  const vec2 p = Input::mousePosition();
  Selectable* over = Input::pointerMode() == PointerMode::Captured ? nullptr : HandlerFor(Raycast(p));
  Selectable* down = pressed.get();
  painted = 0;
  Button* lit = navigator.focused();
  for (const Item& item : items) {
    if (auto* s = dynamic_cast<Selectable*>(item.element))
      s->SetPointerState(s == over || s == lit, s == down);
  }
  for (const Item& item : items) {
    if (item.clip.width <= 0 || item.clip.height <= 0) continue;
    painter.PushClip(item.clip);
    const int mark = painter.mark();
    item.element->Draw(painter, item.rect);
    if (item.turned) painter.TransformSince(mark, item.toScreen);
    painter.PopClip();
    ++painted;
  }
  if (lit) {
    const Rect r = navigator.focusedRect();
    painter.StrokeRect({r.x - 4, r.y - 4, r.width + 8, r.height + 8}, {1.f, 0.85f, 0.3f, 1.f}, 4.f);
  }
}

// --- the service -------------------------------------------------------------

UiService::UiService() : impl_(std::make_unique<Impl>()) {
  IMGUI_CHECKVERSION();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  impl_->context = ImGui::CreateContext();
  ImGui::SetCurrentContext(impl_->context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the player's working directory
  io.LogFilename = nullptr;
  impl_->fonts.Build();
  if (previous) ImGui::SetCurrentContext(previous);
  g_current = this;
  ScriptedInputSource::SetButtonLocator([this](const std::string& name) { return ButtonPoint(name); });
  // A click that lands on the interface is the interface's, never a shot.
  // Laid out afresh: the last frame's layout may name objects destroyed
  // since, and a press is rare enough to pay for the walk.
  Input::SetInterfaceHitTest([this](vec2 p) {
    if (modalOverlayShowing()) return true;
    impl_->Layout();
    return impl_->Raycast(p) != nullptr;
  });
}

UiService::~UiService() {
  ImGui::SetCurrentContext(impl_->context);
  if (impl_->frameOpen) {
    GuiPass::Close();
    ImGui::EndFrame();
  }
  if (impl_->glReady) {
    // The renderer should have switched us off while its context lived;
    // touching GL now could hit a dead context, so the GL objects leak.
    Log::Warning("ui: destroyed with GL drawing still enabled; GL objects not released");
  }
  ImGui::DestroyContext(impl_->context);
  if (g_current == this) {
    g_current = nullptr;
    ScriptedInputSource::SetButtonLocator(nullptr);
    Input::SetInterfaceHitTest(nullptr);
  }
}

UiService* UiService::Current() { return g_current; }

void UiService::SetRenderingEnabled(bool enabled) {
  ImGui::SetCurrentContext(impl_->context);
  impl_->renderingEnabled = enabled;
  if (!enabled && impl_->glReady) {
    ImGui_ImplOpenGL3_Shutdown();
    impl_->glReady = false;
  }
}

bool UiService::renderingEnabled() const { return impl_->renderingEnabled; }

std::optional<vec2> UiService::ButtonPoint(const std::string& name) const {
  for (auto it = impl_->items.rbegin(); it != impl_->items.rend(); ++it) {
    if (!it->alive) continue;
    auto* button = dynamic_cast<Button*>(it->element);
    if (!button || !button->interactable || !button->isActiveAndEnabled() || button->object().name() != name)
      continue;
    const Rect hit = button->HitRect(it->rect).Intersect(it->clip);
    if (hit.width <= 0 || hit.height <= 0) continue;
    const vec2 point = it->turned ? Apply(it->toScreen, hit.center()) : hit.center();
    if (HandlerFor(impl_->Raycast(point)) == button) return point;
  }
  return std::nullopt;
}

void UiService::SetSpriteUploader(SpriteUploader uploader) { impl_->uploader = std::move(uploader); }

TextureId UiService::SpriteTexture(const std::shared_ptr<render::Texture>& sprite) {
  if (!sprite || !g_current || !g_current->impl_->uploader || !render::RenderContext::drawing()) return 0;
  return g_current->impl_->uploader(sprite);
}

void UiService::FeedScrollWheel(vec2 notches) { g_wheel += notches; }

UiElement* UiService::Raycast(vec2 screenPoint) const { return impl_->Raycast(screenPoint); }

bool UiService::pointerWanted() const { return modalOverlayShowing() || !impl_->panels.empty(); }

Button* UiService::focusedButton() const { return impl_->navigator.focused(); }

bool UiService::pointerOverElement() const {
  return modalOverlayShowing() || impl_->Raycast(Input::mousePosition()) != nullptr;
}

void UiService::SetModalOverlay(std::function<bool()> showing) { impl_->modalOverlay = std::move(showing); }

bool UiService::modalOverlayShowing() const { return impl_->modalOverlay && impl_->modalOverlay(); }

int UiService::paintedElements() const { return impl_->painted; }

int UiService::guiVertices() const { return impl_->guiVertices; }

void UiService::BeforeGUI(Scene&) {
  ImGui::SetCurrentContext(impl_->context);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(float(Screen::width()), float(Screen::height()));
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
  const vec2 mouse = Input::mousePosition();
  io.MousePos = ImVec2(mouse.x, mouse.y);
  for (int b = 0; b < 3; ++b) io.MouseDown[b] = Input::GetMouseButton(b);

  if (impl_->renderingEnabled && !impl_->glReady) {
    impl_->glReady = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!impl_->glReady) {
      Log::Error("ui: the OpenGL3 interface back end failed to start; drawing nothing");
      impl_->renderingEnabled = false;
    }
  }
  if (impl_->glReady) ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  impl_->frameOpen = true;

  impl_->Layout();
  impl_->Pointer();
  impl_->Navigate();
  impl_->Back();
  // Handlers may have shown, hidden or moved things: draw what they left.
  impl_->Layout();
  {
    BackAction* top = impl_->backs.empty() ? nullptr : impl_->backs.back();
    impl_->backBefore = top && !(top->holds && top->holds()) ? Ref<BackAction>(*top) : Ref<BackAction>();
  }
  impl_->Paint();

  impl_->foreground = std::make_unique<Painter>(ImGui::GetForegroundDrawList(), &impl_->fonts);
  GuiPass::Open(impl_->foreground.get());
}

void UiService::AfterGUI(Scene&) {
  if (!impl_->frameOpen) return;
  ImGui::SetCurrentContext(impl_->context);
  GuiPass::Close();
  ImGui::Render();
  impl_->frameOpen = false;
  impl_->guiVertices = ImGui::GetForegroundDrawList()->VtxBuffer.Size;
  // Frames the renderer skipped (headless runs draw only the screenshot's)
  // get no GL work either: there is no world under the interface to draw on.
  if (impl_->glReady && impl_->renderingEnabled && render::RenderContext::drawing()) {
    glBindFramebuffer(GL_FRAMEBUFFER, render::RenderContext::targetFramebuffer());
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }
}

}  // namespace engine::ui
