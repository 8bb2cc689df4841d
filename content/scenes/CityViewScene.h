#pragma once
// "CityView": the generated city with a sun and a camera, for looking at it
// from the street, a roof, the air, the lake and the gun shop's door (keys 1
// to 5; Tab cycles).
namespace engine {
class Scene;
}

namespace content {

void BuildCityView(engine::Scene& scene);

}  // namespace content
