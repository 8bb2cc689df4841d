#pragma once
// The renderer as an engine service (order 100). Each frame:
//   BeginFrame  F12 asks for a screenshot, F3 toggles the frame-time overlay
//   BeforeGUI   draws the scene's world into RenderContext's framebuffer
//   (AfterGUI   the interface toolkit, order 200, draws over it)
//   EndFrame    reads the finished frame back when a screenshot is pending
// The window presents after Engine::Frame returns. With no GL context (a
// plain headless run) every hook returns at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"
#include "engine/render/Renderer.h"

namespace engine::render {

class OffscreenContext;

class RendererService : public EngineService {
 public:
  static constexpr int kOrder = 100;
  // Draws into whatever context the window made current.
  RendererService();
  // Makes its own surfaceless EGL context and framebuffer of that size;
  // null (and *why) when EGL cannot.
  // null (and *why) when EGL cannot; *sizeRefused when the size is beyond
  // what the driver draws.
  static std::unique_ptr<RendererService> CreateOffscreen(glm::ivec2 size, std::string* why = nullptr,
                                                          bool* sizeRefused = nullptr);
  ~RendererService() override;

  int order() const override { return kOrder; }
  void BeginFrame() override;
  void BeforeGUI(Scene& scene) override;
  void EndFrame() override;

  // Saves the frame being drawn to `path` at the end of this frame.
  void RequestScreenshot(std::string path);
  bool screenshotPending() const { return !pendingShot_.empty(); }
  // Headless runs draw only the frames that end in a screenshot.
  void SetDrawOnlyForScreenshots(bool on) { drawOnlyForShots_ = on; }
  // Draws the scene now and saves it: for a run that ended before its last
  // frame could ask. False when there is no context or the file fails.
  bool DrawAndSave(Scene& scene, const std::string& path);
  // The last screenshot's path and whether writing it worked.
  const std::string& lastScreenshot() const { return lastShot_; }
  bool lastScreenshotOk() const { return lastShotOk_; }

  // Draws the scene into the framebuffer now (tests) and reads it back.
  bool Draw(Scene& scene);
  std::vector<uint8_t> ReadPixels() const;
  const RenderStats& stats() const;

  // <data folder>/screenshots/citybound-YYYYMMDD-HHMMSS.png
  static std::string DefaultScreenshotPath();

 private:
  bool Save(const std::string& path);
  std::unique_ptr<OffscreenContext> offscreen_;  // declared first: outlives the renderer
  std::unique_ptr<Renderer> renderer_;
  std::string pendingShot_, lastShot_;
  bool lastShotOk_ = false;
  bool drawOnlyForShots_ = false;
};

}  // namespace engine::render
