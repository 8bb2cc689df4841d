#pragma once
// The scenes of the start-up path and the loading screens: the splash
// (build position 0), the intro (1), the replay scene (2), "LoadingScene"
// and the main menu's 3D backdrop "Menu".
namespace engine {
class Scene;
}

namespace content {

void BuildSplash(engine::Scene& scene);
void BuildIntro(engine::Scene& scene);
void BuildReplay(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
void BuildMenu(engine::Scene& scene);

}  // namespace content
