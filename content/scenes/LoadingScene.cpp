// "LoadingScene": opens the chosen mode's scene a second after it starts.
#include "content/scenes/FlowScenes.h"
#include "content/scenes/LoadingScreen.h"

namespace content {
namespace {
constexpr const char* kCaption = "LOADING...";
}

void BuildLoadingScene(engine::Scene& s) { BuildLoadingScreen(s, kCaption); }

}  // namespace content
