#pragma once
// The kits' showcase: a block with its ring road, traffic driving both lanes,
// a car and a bike to take, walkers on the sidewalks. Reached by name only.
namespace engine {
class Scene;
}

namespace content {

void BuildKitTest(engine::Scene& scene);

}  // namespace content
