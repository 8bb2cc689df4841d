// The city view as its scene builds it: the orbit does what its help lines
// say, and F1 shows and hides them.
#include <gtest/gtest.h>

#include "content/SceneRegistry.h"
#include "content/scenes/CityViewCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/ui/HelpText.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Input;
using engine::vec2;
using engine::vec3;

class CityViewCameraTest : public testing_support::SceneFixture {
 protected:
  content::CityViewCamera& Load() {
    content::RegisterScenes(engine().scenes());
    EXPECT_TRUE(engine().scenes().LoadNow("CityView"));
    Step(2);
    auto* view = scene().FindObjectOfType<content::CityViewCamera>();
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // The pointer moved by d pixels (y down) over one frame, with the given
  // button held (-1: none).
  void Move(vec2 d, int button = -1) {
    if (button >= 0) Input::FeedMouseButton(button, true), Step();
    at_ += d;
    Input::FeedMouseMove(at_, d);
    Step();
    if (button >= 0) Input::FeedMouseButton(button, false), Step();
  }
  vec2 at_{640, 360};
};

TEST_F(CityViewCameraTest, TheOrbitDoesWhatItsHelpLinesSay) {
  content::CityViewCamera& view = Load();
  const auto eye = [&] { return view.transform().position(); };
  const auto facesTheLookAt = [&] {
    return glm::dot(view.transform().forward(), glm::normalize(view.lookAt() - eye())) > 0.999f;
  };

  // "Left-drag to orbit camera": round the look-at point at the same distance.
  vec3 pivot = view.lookAt(), before = eye();
  Move({200, 0}, 0);
  EXPECT_NEAR(glm::distance(eye(), pivot), glm::distance(before, pivot), 0.01f);
  EXPECT_GT(glm::distance(eye(), before), 1.f);
  EXPECT_EQ(view.lookAt(), pivot);
  EXPECT_TRUE(facesTheLookAt());

  // "Right-drag to zoom camera": nearer or farther along the same line.
  const float far = view.distance();
  Move({0, -60}, 1);
  EXPECT_LT(view.distance(), far * 0.7f);
  EXPECT_NEAR(glm::distance(eye(), view.lookAt()), view.distance(), 0.01f);

  // "Move mouse to move look-at point": across the ground, the height kept.
  pivot = view.lookAt();
  Move({0, -100});
  EXPECT_GT(glm::distance(view.lookAt(), pivot), 0.5f);
  EXPECT_FLOAT_EQ(view.lookAt().y, pivot.y);
  EXPECT_TRUE(facesTheLookAt());

  // "Use up and down arrows to change height".
  pivot = view.lookAt();
  Input::FeedKey("Up", true);
  StepSeconds(0.5f);
  Input::FeedKey("Up", false);
  Step();
  EXPECT_GT(view.lookAt().y, pivot.y + 3.f);
  EXPECT_NEAR(view.lookAt().x, pivot.x, 1e-3f);

  // A viewpoint key puts the camera back on that viewpoint.
  Input::FeedKey("1", true);
  Step();
  Input::FeedKey("1", false);
  Step();
  EXPECT_NEAR(glm::distance(eye(), view.viewpoints[0].position), 0.f, 0.01f);
}

TEST_F(CityViewCameraTest, F1ShowsAndHidesTheHelpLines) {
  content::CityViewCamera& view = Load();
  ASSERT_TRUE(view.help);
  for (bool shown : {true, false, true}) {
    EXPECT_EQ(view.help->isActiveAndEnabled(), shown);
    Input::FeedKey("F1", true);
    Step();
    Input::FeedKey("F1", false);
    Step();
  }
}

}  // namespace
