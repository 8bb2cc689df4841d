// Build position 2: the main menu's "PlayPrevious" and open-world buttons
// land here. It is a loading screen, since that already opens the scene of
// the mode in the shared state (unchanged for a replay, 6 for open world).
#include "content/scenes/FlowScenes.h"
#include "content/scenes/LoadingScreen.h"

namespace content {
namespace {
constexpr const char* kCaption = "GET READY...";
}

void BuildReplay(engine::Scene& s) { BuildLoadingScreen(s, kCaption); }

}  // namespace content
