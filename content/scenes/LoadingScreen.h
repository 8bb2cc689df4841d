#pragma once
// The loading screen both "LoadingScene" and the replay scene show: a
// camera, a dark panel with a moving hint, and the LoadingScene component.
namespace engine {
class Scene;
}

namespace content {

void BuildLoadingScreen(engine::Scene& scene, const char* caption);

}  // namespace content
