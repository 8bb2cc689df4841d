#pragma once
// The intro's own loader: the cutscene's end shows the loading panel and
// runs the bar toward "GamePlay".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/Timeline.h"
#include "engine/ui/Image.h"

class LevelLoader : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> loagingBar;  // fill amount 0..1 is the bar
  engine::Ref<engine::SceneObject> loadingPannel;
  engine::Ref<engine::Timeline> timeline;
  engine::Ref<engine::SceneObject> SkipButton;

  // Bound in the scene (the cutscene's end); no code calls it.
  void LoadScene();

  void OnEnable() override;
  void Update() override;

  bool loading() const { return isLoading; }

 private:
  bool isLoading = false;
};
