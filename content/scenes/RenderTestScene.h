#pragma once
// A small stage showing every renderer feature at once, for eyeballing
// screenshots and for the renderer's end-to-end check.
namespace engine {
class Scene;
}

namespace content {

void BuildRenderTest(engine::Scene& scene);

}  // namespace content
