// The first minute of the open world, on the real scene: where the follow
// camera starts and how it keeps up, the crosshair looking past the hero,
// the lake taking him under, and the pick-ups lying about.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/city/CityGenerator.h"
#include "content/city/CityQueries.h"
#include "content/scenes/OpenWorldScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/player/HealthController.h"
#include "game/player/PlayerCamera.h"
#include "game/player/SwimmingController.h"
#include "kits/headlook/HeadLook.h"
#include "tests/content/OpenWorldLoad.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::vec3;

constexpr float kDt = 1.f / 60.f;

float Bearing(const vec3& from, const vec3& to) {
  return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f;
}

float AngleGap(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.f);
  return d > 180.f ? 360.f - d : d;
}

class OpenWorldHeroTest : public testing_support::SceneFixture {
 protected:
  void Load() {
    ASSERT_TRUE(content_test::LoadOpenWorld(engine()));
    Step();
    ASSERT_TRUE(GameController::Instance);
    hero = GameController::Instance->playerObject();
    ASSERT_TRUE(hero);
    camera = scene().FindObjectOfType<PlayerCamera>();
    ASSERT_TRUE(camera);
    city = content::GenerateCity(content::OpenWorldSeed());
  }

  // The car parked on the sidewalk for the hero to take; the walks and
  // shots below are about the camera and the street, not about it.
  void ClearStartCar() {
    if (engine::SceneObject* car = scene().Find("Start Car")) car->SetActive(false);
    Step();
  }

  vec3 heroAt() const { return hero->transform().position(); }
  vec3 lens() const { return camera->transform().position(); }

  // Colliders within the lens's near distance, by name; the camera's own
  // trigger sphere does not count.
  std::vector<std::string> CollidersAtTheLens() const {
    const float nearClip = camera->GetComponent<engine::render::Camera>()->nearClip;
    std::vector<std::string> names;
    for (engine::Collider* c : engine::Physics::OverlapSphere(lens(), nearClip))
      if (&c->object() != &camera->object()) names.push_back(c->object().name());
    return names;
  }

  // Turns the view a quarter to the right with the mouse, in a tenth of a
  // second, and gives back when the turn ended.
  void QuarterTurn() {
    const float perFrame = 90.f / 6.f / (camera->xSpeed * 0.02f);
    engine::Input::FeedAxis("Mouse X", perFrame);
    Step(6, kDt);
    engine::Input::FeedAxis("Mouse X", 0.f);
  }

  engine::SceneObject* hero = nullptr;
  PlayerCamera* camera = nullptr;
  content::CityLayout city;

 private:
};

// From the first frame on the lens is out on the sidewalk behind the hero,
// never inside the house or up against its front; and at rest the
// crosshair looks past the hero at whoever stands down the street.
TEST_F(OpenWorldHeroTest, TheCameraStartsBehindTheHeroOutInTheStreet) {
  Load();
  for (int frame = 0; frame < 180; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_FALSE(content::IsInBuilding(city, lens()));
    const auto close = CollidersAtTheLens();
    EXPECT_TRUE(close.empty()) << close.front();
    if (HasFailure()) break;
    Step(1, kDt);
  }
  const vec3 back = lens() - heroAt();
  EXPECT_LT(AngleGap(Bearing(heroAt(), lens()), city.heroHeading + 180.f), 5.f) << "behind him";
  EXPECT_GT(std::hypot(back.x, back.z), 2.f);

  // A person six metres along the crosshair: the ray passes through the
  // hero in between, so the person is under it and a shot kills him. Six,
  // not more: the street's traffic passes a little further out.
  ClearStartCar();
  const vec3 forward = camera->transform().forward();
  StatusInGame* status = nullptr;
  {
    engine::SceneObject& walker = scene().CreateObject("Walker");
    walker.SetTag("Human");
    walker.SetLayer(15);  // the hero's layer: every person's
    walker.transform().SetPosition(lens() + forward * 6.f - vec3(0, 1, 0));
    auto& capsule = walker.AddComponent<engine::CapsuleCollider>();
    capsule.center = {0, 1, 0};
    capsule.radius = 0.4f;
    capsule.height = 2.f;
    status = &walker.AddComponent<StatusInGame>();
  }
  Step(3, kDt);
  EXPECT_TRUE(camera->humanFront());
  GlobalConstant::isFireing = true;
  Step(1, kDt);
  EXPECT_FALSE(GlobalConstant::isFireing);
  EXPECT_FLOAT_EQ(status->hp, 0.f);
}

// A quarter turn with the mouse, the hero standing mid-sidewalk: with each
// smoothing on its own velocity the camera is round behind him within 0.8 s
// of the turn's end; with the look point and the position sharing one, as
// the camera once did, it is still far off then. That sharing was the
// sluggish camera.
TEST_F(OpenWorldHeroTest, AQuarterTurnSettlesWithinASecondUnlessTheSmoothingsShareAVelocity) {
  for (bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "shared velocity" : "own velocities");
    Load();
    camera->sharedSmoothingVelocity = shared;
    // Mid-sidewalk, where a walk along it meets no lamp or tree.
    const float rad = city.heroHeading / 57.29578f;
    hero->transform().SetPosition(heroAt() - vec3(std::sin(rad), 0, std::cos(rad)) * 1.4f);
    StepSeconds(3.f, kDt);
    QuarterTurn();
    StepSeconds(0.8f, kDt);
    const float off = AngleGap(Bearing(heroAt(), lens()), camera->x + 180.f);
    if (shared)
      EXPECT_GT(off, 15.f);
    else
      EXPECT_LT(off, 5.f);
  }
}

// Walking straight ahead for five seconds, the camera keeps its distance
// behind him to within half a metre of where it rests.
TEST_F(OpenWorldHeroTest, WalkingAheadKeepsTheCameraAtItsRestDistance) {
  Load();
  ClearStartCar();
  const float rad = city.heroHeading / 57.29578f;
  hero->transform().SetPosition(heroAt() - vec3(std::sin(rad), 0, std::cos(rad)) * 1.4f);
  StepSeconds(1.f, kDt);
  QuarterTurn();  // along the sidewalk, away from the house door
  StepSeconds(2.f, kDt);
  const float rest = glm::distance(lens(), heroAt());
  const vec3 from = heroAt();
  engine::Input::FeedKey("W", true);
  float worst = 0.f;
  for (int frame = 0; frame < 300; ++frame) {
    Step(1, kDt);
    worst = std::max(worst, std::fabs(glm::distance(lens(), heroAt()) - rest));
  }
  engine::Input::FeedKey("W", false);
  EXPECT_GT(glm::distance(heroAt(), from), 10.f) << "he walked";
  EXPECT_LT(worst, 0.5f) << "rest distance " << rest;
}

// Into the middle of the lake: he swims (the swim animation, the head look
// off),
// drowns within a few seconds, and from then on the keys do nothing.
TEST_F(OpenWorldHeroTest, TheLakeTakesHimSwimmingAndADeadHeroTakesNoOrders) {
  Load();
  const content::WaterVolume* deep = nullptr;
  for (const auto& w : city.water)
    if (w.tag == "pool") deep = &w;
  ASSERT_TRUE(deep);
  hero->transform().SetPosition(deep->area.Centre(city.tuning.sidewalkHeight));
  auto* swimming = hero->GetComponentInChildren<SwimmingController>();
  auto* health = hero->GetComponentInChildren<HealthController>();
  ASSERT_TRUE(swimming && health);
  auto* headLook = hero->GetComponent<kits::HeadLook>();
  ASSERT_TRUE(headLook);
  EXPECT_TRUE(headLook->enabled());
  StepSeconds(0.3f, kDt);
  EXPECT_FALSE(headLook->enabled()) << "a swimmer looks ahead";
  EXPECT_TRUE(swimming->swimming());
  EXPECT_TRUE(GlobalConstant::isSwmming);
  EXPECT_TRUE(hero->GetComponent<engine::Animator>()->GetBool("isSwimming"));
  StepSeconds(2.f, kDt);
  ASSERT_TRUE(health->hasDied()) << "health " << GlobalConstant::playerHealth;

  // Punch, kick, dance and jump, each held for a second.
  const vec3 corpse = heroAt();
  bool attacked = false, danced = false;
  for (const char* key : {"X", "Z", "K", "Space"}) {
    engine::Input::FeedKey(key, true);
    for (int frame = 0; frame < 60; ++frame) {
      Step(1, kDt);
      attacked |= GlobalConstant::isAttack;
      danced |= hero->GetComponent<engine::Animator>()->GetBool("isDance");
    }
    engine::Input::FeedKey(key, false);
    Step(1, kDt);
  }
  EXPECT_FALSE(attacked) << "no blow";
  EXPECT_FALSE(danced);
  EXPECT_LT(heroAt().y, corpse.y + 0.2f) << "no jump";
}

// Health bags and money lie where a new player goes: by the start, in every
// park and at the gym; walking into money pays.
TEST_F(OpenWorldHeroTest, PickupsLieByTheStartInTheParksAndAtTheGymAndPay) {
  Load();
  std::vector<engine::SceneObject*> bags, money;
  for (auto& o : scene().objects()) {
    if (o->isDestroying()) continue;
    if (o->CompareTag("healthBag")) bags.push_back(o.get());
    if (o->CompareTag("money")) money.push_back(o.get());
  }
  ASSERT_FALSE(bags.empty());
  ASSERT_FALSE(money.empty());
  auto nearest = [](const std::vector<engine::SceneObject*>& list, const vec3& p) {
    engine::SceneObject* best = nullptr;
    for (auto* o : list)
      if (!best ||
          glm::distance(o->transform().position(), p) < glm::distance(best->transform().position(), p))
        best = o;
    return best;
  };
  auto within = [](const engine::SceneObject* o, const content::Rect& r) {
    const vec3 p = o->transform().position();
    return p.x > r.minX && p.x < r.maxX && p.z > r.minZ && p.z < r.maxZ;
  };
  const vec3 start = heroAt();
  EXPECT_LT(glm::distance(nearest(money, start)->transform().position(), start), 12.f);
  EXPECT_LT(glm::distance(nearest(bags, start)->transform().position(), start), 12.f);
  for (const content::Park& park : city.parks) {
    int inside = 0;
    for (auto* o : bags) inside += within(o, park.area);
    for (auto* o : money) inside += within(o, park.area);
    EXPECT_GE(inside, 2) << "park at " << park.area.Centre(0).x << "," << park.area.Centre(0).z;
  }
  const content::SpecialPlace* gym = city.Place(content::PlaceKind::Gym);
  ASSERT_TRUE(gym);
  EXPECT_LT(glm::distance(nearest(bags, gym->entrance)->transform().position(), gym->entrance), 8.f);

  engine::Ref<engine::SceneObject> bundle = nearest(money, start);
  const int coins = Data::Instance.GetCoins();
  hero->transform().SetPosition(bundle->transform().position());
  StepSeconds(0.3f, kDt);
  const int paid = Data::Instance.GetCoins() - coins;
  EXPECT_TRUE(paid == 20 || paid == 30 || paid == 40) << paid;
  EXPECT_TRUE(!bundle || bundle->isDestroying());
}

}  // namespace
