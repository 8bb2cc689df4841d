/*
 * Drives UI tests by feeding synthetic mouse events to the engine and running a frame after each
 * one. Clicks and drags both go through MouseTo, which shares one file-wide cursor position with
 * them. The fixture resets that position and the screen state, then registers the UI service.
 */
#include "tests/support/UiFixture.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiService.h"

namespace testing_support {

using engine::vec2;

namespace {
vec2 g_mouse{0, 0};
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

engine::SceneObject* FindAnyObject(engine::Scene& scene, std::string_view name) {
  // With duplicate names the first in scene order wins; objects already being destroyed are
  // skipped.
  for (auto& o : scene.objects())
    if (o->name() == name && !o->isDestroying()) return o.get();
  return nullptr;
}

void MouseTo(engine::Engine& engine, vec2 p) {
  // The delta is measured from the previous position, so g_mouse is updated only afterwards.
  engine::Input::FeedMouseMove(p, p - g_mouse);
  g_mouse = p;
  engine.Frame(kFrame);
}

bool ClickButton(engine::Engine& engine, engine::Scene& scene, std::string_view name) {
  engine::SceneObject* o = FindAnyObject(scene, name);
  auto* rt = o ? o->GetComponent<engine::ui::RectTransform>() : nullptr;
  // An object without a RectTransform also returns false, before any input is fed or frame run.
  if (!rt) return false;
  const vec2 p = rt->screenRect().center();
  MouseTo(engine, p);
  engine::Input::FeedMouseButton(0, true);
  engine.Frame(kFrame);
  engine::Input::FeedMouseButton(0, false);
  engine.Frame(kFrame);
  return true;
}

void DragMouse(engine::Engine& engine, vec2 from, vec2 to, int steps) {
  MouseTo(engine, from);
  engine::Input::FeedMouseButton(0, true);
  engine.Frame(kFrame);
  // Counting from 1 makes the last move land on the target: 5 steps give fractions 0.2, 0.4, up to
  // 1.
  for (int i = 1; i <= steps; ++i) MouseTo(engine, from + (to - from) * (float(i) / float(steps)));
  engine::Input::FeedMouseButton(0, false);
  engine.Frame(kFrame);
}

void UiFixture::SetUp() {
  SceneFixture::SetUp();
  engine::ui::Screen::Reset();
  // The cursor outlives each test, so a stale value would skew the next first delta.
  g_mouse = {0, 0};
  ui_ = &engine().AddService(std::make_unique<engine::ui::UiService>());
}

void UiFixture::TearDown() {
  SceneFixture::TearDown();
  engine::ui::Screen::Reset();
}

engine::SceneObject& UiFixture::MakeCanvas(engine::Scene& s, vec2 reference, float match) {
  engine::SceneObject& o = s.CreateObject("Canvas");
  auto& c = o.AddComponent<engine::ui::Canvas>();
  c.referenceResolution = reference;
  c.matchWidthOrHeight = match;
  return o;
}

engine::SceneObject& UiFixture::MakeElement(engine::Scene& s, const char* name, engine::SceneObject& parent,
                                            vec2 anchor, vec2 position, vec2 size) {
  engine::SceneObject& o = s.CreateObject(name, &parent.transform());
  auto& rt = o.AddComponent<engine::ui::RectTransform>();
  rt.SetAnchor(anchor);
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return o;
}

}  // namespace testing_support
