#pragma once
// "CityView": the generated city with a sun and a camera, for looking at it
// from the street, from a roof and from the air and over the lake (keys 1 to 4; Tab cycles).
namespace engine {
class Scene;
}

namespace content {

void BuildCityView(engine::Scene& scene);

}  // namespace content
