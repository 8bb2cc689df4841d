#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/player/FootStepController.h"
#include "kits/character/CharacterRecipe.h"
#include "tests/game/player/HeroStandIn.h"

namespace {

using engine::vec3;
using hero_test::HeroStandInFixture;

class FootStepControllerTest : public HeroStandInFixture {};

TEST_F(FootStepControllerTest, WadingFlagFollowsTheFeetInShallowWater) {
  GlobalConstant::isWalkOnWater = true;  // left over from the last scene
  Build([](engine::Scene& s) {
    Volume(s, "water", {10, 0, 0}, vec3(6, 0.5f, 6));
    Volume(s, "pool", {30, 0, 0});
    // A small volume inside the water. Going from z 2 to the centre and back enters and leaves it
    // while the feet stay in the water, which reaches 3 units each way.
    Volume(s, "GunShopingPoint", {10, 0, 0}, vec3(1));
  });
  EXPECT_FALSE(GlobalConstant::isWalkOnWater);

  MoveHeroTo({10, 0, 2});
  StepFixed(2);
  EXPECT_TRUE(GlobalConstant::isWalkOnWater);
  // Leaving something else while still in the water keeps the splashes.
  MoveHeroTo({10, 0, 0});
  StepFixed(2);
  MoveHeroTo({10, 0, 2});
  StepFixed(2);
  EXPECT_TRUE(GlobalConstant::isWalkOnWater);

  MoveHeroTo({0, 0, 0});
  StepFixed(2);
  EXPECT_FALSE(GlobalConstant::isWalkOnWater);
  // Deep water is not wading.
  MoveHeroTo({30, 0, 0});
  StepFixed(2);
  EXPECT_FALSE(GlobalConstant::isWalkOnWater);
}

// The motor picks each footstep from the shared flags the feet and the
// swim set: plain steps, splashes across a shallow strip, plain again past
// it, and silence once swimming.
class FootstepChoiceTest : public HeroStandInFixture {
 protected:
  // Drives the motor along +z on each fixed step, so the walk needs no input.
  struct Walk : engine::Component {
    kits::ThirdPersonCharacter* motor = nullptr;
    void FixedUpdate() override { motor->Move(vec3(0, 0, 1), false, false); }
  };
  // The sound itself does not matter, as the clips are told apart by pointer; 200 samples at 22050
  // Hz last about 9 ms.
  static engine::AudioClipPtr Clip(const char* name) {
    return engine::AudioClip::FromFloat(name, std::vector<float>(200, 0.1f), 1, 22050);
  }
};

TEST_F(FootstepChoiceTest, FootstepsFollowWaterAndSwimming) {
  const auto dry = Clip("dry"), splash = Clip("splash");
  kits::ThirdPersonCharacter* walker = nullptr;
  LoadScene([&](engine::Scene& s) {
    auto& ground = s.CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().size = vec3(400, 1, 400);
    // Covers z 7 to 13, the strip the checks below are measured against.
    Volume(s, "water", {0, 0, 10}, vec3(6, 0.5f, 6));
    kits::CharacterRecipe r;
    r.withModel = false;
    // The order matters: the first list holds the plain steps, the second the splashes.
    r.footsteps = {{dry}, {splash}};
    walker = &kits::BuildCharacter(s, r);
    auto& feet = s.CreateObject("Feet", &walker->transform());
    auto& ball = feet.AddComponent<engine::SphereCollider>();
    ball.SetTrigger(true);
    ball.radius = 0.2f;
    // Raised by its own radius, so the ball just touches the ground at the walker's feet.
    ball.center = vec3(0, 0.2f, 0);
    feet.AddComponent<FootStepController>();
    s.CreateObject("walk").AddComponent<Walk>().motor = walker;
  });

  // The surface of each footstep heard, by where the walker stood.
  struct Heard {
    float z;
    const engine::AudioClip* clip;
  };
  std::vector<Heard> heard;
  int count = 0;
  while (walker->transform().position().z < 20.f && heard.size() < 100) {
    StepFixed(1);
    // A changed count marks a new footstep, and the position is read in the same fixed step.
    if (walker->footstepCount() != count) {
      count = walker->footstepCount();
      heard.push_back({walker->transform().position().z, walker->lastFootstepClip()});
    }
  }
  int splashes = 0;
  for (const Heard& h : heard) {
    SCOPED_TRACE(h.z);
    // Half a unit on either side of the edges at 7 and 13 is left unchecked, because the ball's
    // radius lets it touch the water before the walker's centre does.
    if (h.z < 6.5f || h.z > 13.5f) {
      EXPECT_EQ(h.clip, dry.get());
    }
    if (h.z > 7.5f && h.z < 12.5f) {
      EXPECT_EQ(h.clip, splash.get());
    }
    splashes += h.clip == splash.get();
  }
  // Without this the checks above would also pass if no footstep had landed in the water.
  EXPECT_GE(splashes, 2);
  EXPECT_FALSE(GlobalConstant::isWalkOnWater);

  // The motor is still being driven, so the silence comes from this flag and not from standing
  // still.
  GlobalConstant::isSwmming = true;
  const int before = walker->footstepCount();
  StepFixedSeconds(2.f);
  EXPECT_EQ(walker->footstepCount(), before);
  EXPECT_EQ(walker->lastFootstepSurface(), kits::FootstepSurface::None);
}

}  // namespace
