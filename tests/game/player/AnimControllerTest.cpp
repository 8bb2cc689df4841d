/*
 * Checks the idle behaviour on a small scene built in code: a person whose animator sits on a
 * child object, and a marker whose position the person must take. Switching the person off and on
 * makes the behaviour draw again, and its own number is compared with the one that reached the
 * animator.
 */
#include "game/player/AnimController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/SceneFixture.h"

namespace {

class AnimControllerTest : public testing_support::SceneFixture {};

// Every enable draws a whole idle variant 0..3 into "Blend" (re-enables may
// differ) and puts the character on its fixed spot.
TEST_F(AnimControllerTest, EachEnableDrawsAnIdleVariantAndTakesTheFixedSpot) {
  engine::SceneObject* person = nullptr;
  AnimController* idle = nullptr;
  LoadScene([&](engine::Scene& s) {
    auto& spot = s.CreateObject("Spot");
    spot.transform().SetPosition(engine::vec3(4, 0, -2));
    person = &s.CreateObject("Person");
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("Blend", engine::AnimatorParameterType::Float);
    c->AddState("Idle", 2.f, true);
    auto& model = s.CreateObject("Model", &person->transform());
    model.AddComponent<engine::Animator>().controller = c;
    idle = &person->AddComponent<AnimController>();
    idle->fixedPosition = spot;
  });
  Step(1);
  auto* animator = person->GetComponentInChildren<engine::Animator>();
  EXPECT_EQ(person->transform().position(), engine::vec3(4, 0, -2));
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    // Going inactive first is what makes the next line count as a new enable.
    person->SetActive(false);
    person->SetActive(true);
    const float b = idle->blendNbr;
    EXPECT_EQ(b, float(int(b)));
    EXPECT_GE(b, 0.f);
    EXPECT_LE(b, 3.f);
    EXPECT_EQ(animator->GetFloat("Blend"), b);
    seen.insert(int(b));
  }
  // With even draws, 40 rounds miss one of the four variants only about once in 25,000 runs.
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
