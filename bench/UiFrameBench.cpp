// The interface's share of a frame, headless: layout, pointer and painting
// of a HUD-sized canvas (a few panels of nested buttons, labels and bars).
// The layout walks parents per element, so deep nesting is what to watch.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Parents the new object at creation, then places it through its RectTransform. Returning the
// object lets callers chain a component or nest more elements in it.
SceneObject& Element(Scene& s, const std::string& name, SceneObject& parent, vec2 pos, vec2 size) {
  SceneObject& o = s.CreateObject(name, &parent.transform());
  auto& rt = o.AddComponent<RectTransform>();
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return o;
}

// Nests canvas, panel, row, then label and bar, so depth stays fixed while the count grows. A
// panel makes 1 + 3 * rows elements: 61 with 20 rows, 488 for eight panels. The panels share one
// position, so they overlap completely.
void BuildHud(Scene& s, int panels, int rows) {
  SceneObject& canvasObj = s.CreateObject("Canvas");
  canvasObj.AddComponent<Canvas>();
  for (int p = 0; p < panels; ++p) {
    SceneObject& panel = Element(s, "Panel" + std::to_string(p), canvasObj, {0, 0}, {600, 500});
    panel.AddComponent<Image>().color = {0, 0, 0, 0.3f};
    for (int r = 0; r < rows; ++r) {
      // Rows 18 high at a step of 20 leave a gap of 2; twenty rows run from 200 down to -180.
      SceneObject& row = Element(s, "Row", panel, {0, 200.f - 20.f * r}, {500, 18});
      row.AddComponent<Image>();
      row.AddComponent<Button>();
      Element(s, "Label", row, {0, 0}, {500, 18}).AddComponent<Text>().text =
          "Row label " + std::to_string(r);
      Element(s, "Bar", row, {100, 0}, {200, 10}).AddComponent<Slider>();
    }
  }
}

void BM_UiFrame(benchmark::State& state) {
  Log::SetEcho(false);
  {
    // Scoped so the engine is torn down before the log echo comes back on.
    Engine engine;
    engine.AddService(std::make_unique<InputService>());
    engine.AddService(std::make_unique<UiService>());
    const int panels = int(state.range(0));
    engine.scenes().Register("UiBench", -1, [panels](Scene& s) { BuildHud(s, panels, 20); });
    engine.scenes().LoadNow("UiBench");
    // One untimed frame, which keeps first-frame work out of the measurement.
    engine.Frame(1.f / 60.f);
    for (auto _ : state) engine.Frame(1.f / 60.f);
    // Read while the engine, which holds the service, is still alive.
    state.counters["elements"] = double(engine.Service<UiService>()->paintedElements());
  }
  Log::SetEcho(true);
}
BENCHMARK(BM_UiFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
