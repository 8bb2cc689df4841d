/*
 * Ties the scene renderer to the engine's frame. Input read in BeginFrame may queue a screenshot
 * path, BeforeGUI draws the scene, and EndFrame reads the finished picture back and writes it as a
 * PNG. The path in pendingShot_ carries the request between these hooks, and in screenshot-only
 * mode it also decides whether a frame is drawn at all. The Renderer is made by the first Draw
 * that finds a context, so code that may run earlier has to cope with a null renderer_.
 */
#include "engine/render/RendererService.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/FrameStats.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Png.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiService.h"

namespace engine::render {

RendererService::RendererService() = default;

RendererService::~RendererService() {
  // The interface's GL objects live in our context: release them while it
  // is still current.
  if (auto* ui = ui::UiService::Current()) {
    if (ui->renderingEnabled()) ui->SetRenderingEnabled(false);
    ui->SetSpriteUploader(nullptr);
  }
  // The renderer needs a current context for its whole life, so it goes before the offscreen
  // context that may provide it.
  renderer_.reset();
  offscreen_.reset();
}

std::unique_ptr<RendererService> RendererService::CreateOffscreen(glm::ivec2 size, std::string* why,
                                                                  bool* sizeRefused) {
  auto ctx = OffscreenContext::Create(size, why, sizeRefused);
  if (!ctx) return nullptr;
  auto s = std::make_unique<RendererService>();
  s->offscreen_ = std::move(ctx);
  // No window sets the interface's screen: the offscreen surface is it.
  ui::Screen::SetSize(size.x, size.y);
  return s;
}

std::string RendererService::DefaultScreenshotPath() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char name[64];
  std::strftime(name, sizeof name, "citybound-%Y%m%d-%H%M%S.png", &tm);
  return Prefs::DataDirectory() + "/screenshots/" + name;
}

void RendererService::BeginFrame() {
  FrameStats::Record(Time::unscaledDeltaTime());
  if (Input::GetButtonDown("Screenshot")) RequestScreenshot(DefaultScreenshotPath());
  if (Input::GetButtonDown("Overlay")) FrameStats::ToggleOverlay();
}

bool RendererService::Draw(Scene& scene) {
  if (!RenderContext::hasContext()) return false;
  // Made here and not in the constructor, because the window's context may not exist yet when the
  // service is built.
  if (!renderer_) renderer_ = std::make_unique<Renderer>();
  renderer_->Render(scene.System<RenderWorld>(), RenderContext::targetFramebuffer(),
                    RenderContext::framebufferSize());
  FrameStats::SetDrawCounts(renderer_->stats().drawCalls, renderer_->stats().instances);
  return true;
}

void RendererService::BeforeGUI(Scene& scene) {
  // Runs before the interface's BeforeGUI (order 100 < 200), so its first
  // frame already has the context to draw with.
  if (auto* ui = ui::UiService::Current(); ui && RenderContext::hasContext() && !ui->renderingEnabled()) {
    ui->SetRenderingEnabled(true);
    // The callback holds a bare this, which is why the destructor clears it. It gives 0 until the
    // first Draw has made the renderer.
    ui->SetSpriteUploader([this](const std::shared_ptr<Texture>& t) -> ui::TextureId {
      return renderer_ ? renderer_->TextureName(t) : 0;
    });
  }
  // A request made in BeginFrame is already pending here, so a screenshot-only run draws in the
  // same frame that EndFrame saves.
  bool draw = !drawOnlyForShots_ || screenshotPending();
  RenderContext::SetDrawing(draw && RenderContext::hasContext());
  if (draw) Draw(scene);
}

std::vector<uint8_t> RendererService::ReadPixels() const {
  if (!RenderContext::hasContext()) return {};
  return Renderer::ReadPixels(RenderContext::targetFramebuffer(), RenderContext::framebufferSize());
}

const RenderStats& RendererService::stats() const {
  static const RenderStats none;
  return renderer_ ? renderer_->stats() : none;
}

void RendererService::RequestScreenshot(std::string path) { pendingShot_ = std::move(path); }

bool RendererService::Save(const std::string& path) {
  glm::ivec2 size = RenderContext::framebufferSize();
  lastShot_ = path;
  // The context test comes first, so without one nothing is read or written. The path is recorded
  // even when the save fails, so lastShot_ and lastShotOk_ describe the same attempt.
  lastShotOk_ = RenderContext::hasContext() && WritePng(path, size.x, size.y, ReadPixels());
  if (lastShotOk_)
    Log::Info("screenshot saved to " + path);
  else
    Log::Error("could not save the screenshot to " + path);
  return lastShotOk_;
}

void RendererService::EndFrame() {
  if (pendingShot_.empty()) return;
  // The request is taken out before saving, so a failed write is not tried again next frame. With
  // no context the request is dropped and lastShot_ stays as it was.
  std::string path = std::move(pendingShot_);
  pendingShot_.clear();
  if (RenderContext::hasContext()) Save(path);
}

bool RendererService::DrawAndSave(Scene& scene, const std::string& path) {
  // Drops a queued request, so a later EndFrame does not save a second picture.
  pendingShot_.clear();
  return Draw(scene) && Save(path);
}

}  // namespace engine::render
