#pragma once
// The intro's skip button: hidden on the very first run, so the first intro
// is seen whole; pressing it stops the cutscene and runs the loading bar.
// While it shows, Escape, Space and Enter press it too.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/Timeline.h"
#include "engine/ui/Image.h"

class SkipButtonControl : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> skipButton;
  engine::Ref<engine::ui::Image> loagingBar;
  engine::Ref<engine::SceneObject> loadingPannel;
  engine::Ref<engine::Timeline> timeline;

  // Bound to the skip button in the scene.
  void LoadScene();

  void Start() override;
  void Update() override;

  bool loading() const { return isLoading; }

 private:
  bool isLoading = false;
};
