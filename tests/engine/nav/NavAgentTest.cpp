// Agents walking a scene built from colliders, through the engine's frames.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/nav/NavTestBox.h"
#include "tests/support/SceneFixture.h"

using engine::NavAgent;
using engine::NavWorld;
using engine::vec3;

namespace navtest {

// Builds a box from its two corners, min being the lower one on each axis. The yard's ground from
// (-1, -0.5, -1) to (21, 0, 21) gets its centre at (10, -0.25, 10) and size (22, 0.5, 22), so its
// top is at y = 0. A negative area adds no NavWalkable, which leaves the box as a plain collider
// that agents can't walk on.
engine::SceneObject& AddBox(engine::Scene& scene, const char* name, vec3 min, vec3 max, int area) {
  engine::SceneObject& o = scene.CreateObject(name);
  o.transform().SetPosition((min + max) * 0.5f);
  o.AddComponent<TestBoxCollider>().size = max - min;
  if (area >= 0) o.AddComponent<engine::NavWalkable>().area = area;
  return o;
}

}  // namespace navtest

namespace {

using navtest::AddBox;

// Tests build their scene inside LoadScene, keep pointers to the agents, which the scene owns, and
// then run frames and watch where the agents go. Distances and times in the checks follow from the
// yard's measures and the agent's speed.
class NavAgentTest : public testing_support::SceneFixture {
 protected:
  // A 20 x 20 yard walled in, split by a wall from the west side to x = 14,
  // so going from the south-west corner to the north-west one means walking
  // round the wall's end.
  void BuildYard(engine::Scene& s) {
    s.System<NavWorld>().cacheDirectory.clear();
    s.System<NavWorld>().settings.tileSize = 32;
    // The slab runs 1 m past the yard on each side so the walls stand on it; the open floor is 0
    // to 20 in x and z.
    AddBox(s, "ground", vec3(-1, -0.5f, -1), vec3(21, 0, 21), 0);
    AddBox(s, "wall south", vec3(-1, 0, -1), vec3(21, 2, 0), -1);
    AddBox(s, "wall north", vec3(-1, 0, 20), vec3(21, 2, 21), -1);
    AddBox(s, "wall west", vec3(-1, 0, -1), vec3(0, 2, 21), -1);
    AddBox(s, "wall east", vec3(20, 0, -1), vec3(21, 2, 21), -1);
    // Half a metre thick around z = 10 and flush with the west wall at x = 0, it leaves a single 6
    // m gap between x = 14 and the east wall at x = 20.
    AddBox(s, "divider", vec3(0, 0, 9.75f), vec3(14, 2, 10.25f), -1);
  }
  // The position is set before the component is added, so the agent starts out from there.
  NavAgent& AddAgent(engine::Scene& s, const char* name, vec3 at) {
    engine::SceneObject& o = s.CreateObject(name);
    o.transform().SetPosition(at);
    return o.AddComponent<NavAgent>();
  }
};

TEST_F(NavAgentTest, CrossesTheWalledYardAndCountsDownTheRemainingDistance) {
  NavAgent* agent = nullptr;
  LoadScene([&](engine::Scene& s) {
    BuildYard(s);
    agent = &AddAgent(s, "walker", vec3(3, 0, 3));
  });
  Step();
  ASSERT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(agent->transform().position().y, 0.f, 0.3f) << "snapped onto the ground";
  EXPECT_EQ(agent->remainingDistance(), engine::Mathf::Infinity);

  const vec3 goal(3, 0, 17);
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_TRUE(agent->pathPending());
  EXPECT_EQ(agent->remainingDistance(), engine::Mathf::Infinity) << "unknown while pending";
  Step();
  EXPECT_FALSE(agent->pathPending());
  ASSERT_TRUE(agent->hasPath());
  EXPECT_FALSE(agent->pathPartial());
  const float start = agent->remainingDistance();
  // Round the divider's end: far more than the 14 m straight line.
  EXPECT_GT(start, 24.f);
  // Two straight legs by way of the divider's end at (14, 10) come to 2 * sqrt(11² + 7²) = 26.1 m;
  // the bounds leave room for the agent's radius but not for a wandering path.
  EXPECT_LT(start, 30.f);

  float last = start;
  float fastest = 0;
  int frames = 0;
  // The cap of 1200 frames, 20 s, ends the loop for an agent that never arrives, and the checks
  // after it then fail.
  while (frames < 60 * 20 && agent->remainingDistance() > 0.1f) {
    Step();
    ++frames;
    const float now = agent->remainingDistance();
    // The count may only fall; 5 cm is slack for small corrections from frame to frame.
    EXPECT_LE(now, last + 0.05f) << "frame " << frames;
    last = now;
    fastest = std::max(fastest, glm::length(agent->velocity()));
    if (frames == 30) {
      // Early on it heads for the divider's end, east and north.
      EXPECT_GT(glm::length(agent->desiredVelocity()), 1.f);
      EXPECT_GT(agent->desiredVelocity().x, 0.f);
      EXPECT_GT(agent->desiredVelocity().z, 0.f);
    }
    const vec3 p = agent->transform().position();
    // The band is a quarter metre wider than the divider on both faces but stops at x = 13.5, half
    // a metre before its end, so cutting the corner closely still passes.
    ASSERT_FALSE(p.x < 13.5f && std::abs(p.z - 10.f) < 0.5f) << "walked through the divider at frame " << frames;
  }
  EXPECT_LE(agent->remainingDistance(), 0.1f);
  EXPECT_LT(glm::distance(agent->transform().position(), goal), 0.3f);
  // The top speed over the whole walk is compared both ways: the agent must reach its set speed
  // and must not overshoot it.
  EXPECT_NEAR(fastest, agent->speed, 0.2f);
  // At 3.5 m/s the walk takes about 8 s.
  EXPECT_LT(frames, 60 * 12);
  // The loop ends within 0.1 m of the goal, possibly still moving, so half a second is allowed for
  // braking.
  Step(30);
  EXPECT_LT(glm::length(agent->velocity()), 0.2f) << "stands at the goal";
}

TEST_F(NavAgentTest, StoppingDistanceStopIsStoppedAndResetPath) {
  NavAgent* agent = nullptr;
  LoadScene([&](engine::Scene& s) {
    BuildYard(s);
    agent = &AddAgent(s, "walker", vec3(17, 0, 3));
  });
  // x = 17 is east of the divider's end, so this walk is a straight line in z. Stopping 2 m short
  // of z = 15 puts the agent at z = 13.
  agent->stoppingDistance = 2.f;
  agent->SetDestination(vec3(17, 0, 15));
  // The 10 m to z = 13 take about 3 s at 3.5 m/s; 6 s leave time to brake and settle.
  StepSeconds(6);
  EXPECT_NEAR(agent->remainingDistance(), 2.f, 0.3f);
  EXPECT_NEAR(agent->transform().position().z, 13.f, 0.3f);
  EXPECT_LT(glm::length(agent->velocity()), 0.1f);

  agent->stoppingDistance = 0.f;
  agent->SetDestination(vec3(17, 0, 3));
  // Stopping comes after the new destination on purpose: the path is kept while the agent stands,
  // and clearing the flag resumes it without another SetDestination.
  agent->SetStopped(true);
  // Any leftover motion gets 2 s to die out before the position is taken as the reference.
  StepSeconds(2);
  const vec3 held = agent->transform().position();
  StepSeconds(1);
  EXPECT_LT(glm::distance(agent->transform().position(), held), 0.05f) << "stopped holds still";
  EXPECT_TRUE(agent->hasPath());
  agent->SetStopped(false);
  StepSeconds(1);
  EXPECT_LT(agent->transform().position().z, held.z - 1.f) << "resumes";

  // Unlike a stop, this drops the path, so the remaining distance goes back to Infinity.
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), engine::Mathf::Infinity);
  // The agent was walking when its path was dropped, so it gets a second to come to rest before it
  // is measured.
  StepSeconds(1);
  const vec3 rest = agent->transform().position();
  StepSeconds(1);
  EXPECT_LT(glm::distance(agent->transform().position(), rest), 0.05f);
}

TEST_F(NavAgentTest, DisabledAgentLeavesTheCrowdAndWarpTeleports) {
  NavAgent* a = nullptr;
  NavAgent* b = nullptr;
  LoadScene([&](engine::Scene& s) {
    BuildYard(s);
    a = &AddAgent(s, "a", vec3(3, 0, 3));
    b = &AddAgent(s, "b", vec3(6, 0, 3));
  });
  Step();
  NavWorld& world = scene().System<NavWorld>();
  EXPECT_EQ(world.agentCount(), 2);
  a->SetEnabled(false);
  // The count changes inside SetEnabled, with no frame in between, and the same holds for enabling
  // again below.
  EXPECT_EQ(world.agentCount(), 1);
  EXPECT_FALSE(a->isOnNavMesh());
  // An agent that is off the mesh refuses a destination, and the caller learns it from the return
  // value.
  EXPECT_FALSE(a->SetDestination(vec3(3, 0, 6)));
  const vec3 parked = a->transform().position();
  b->SetDestination(vec3(6, 0, 8));
  StepSeconds(1);
  // The comparison is exact: while b walks nearby, nothing may write the disabled agent's
  // transform, not even a rounding error.
  EXPECT_EQ(a->transform().position(), parked);
  a->SetEnabled(true);
  EXPECT_EQ(world.agentCount(), 2);
  ASSERT_TRUE(a->isOnNavMesh());
  ASSERT_TRUE(a->SetDestination(vec3(3, 0, 6)));
  StepSeconds(2);
  EXPECT_LT(glm::distance(a->transform().position(), vec3(3, 0, 6)), 0.3f) << "walks again";

  // Warp takes effect at once, without a frame, and throws away the path to the old destination.
  EXPECT_TRUE(a->Warp(vec3(17, 0, 17)));
  EXPECT_FALSE(a->hasPath());
  EXPECT_LT(glm::distance(a->transform().position(), vec3(17, 0, 17)), 0.2f);
  // The ground ends at 21, so (100, 100) has no mesh near it and Warp reports failure.
  EXPECT_FALSE(a->Warp(vec3(100, 0, 100))) << "no mesh there";
}

TEST_F(NavAgentTest, MovingBodiesAndTriggersDoNotBlockTheMesh) {
  LoadScene([&](engine::Scene& s) {
    BuildYard(s);
    engine::SceneObject& crate = AddBox(s, "crate", vec3(4, 0, 4), vec3(8, 2, 8), -1);
    crate.AddComponent<engine::RigidBody>();
    // The collider is fetched by its base type, which finds the TestBoxCollider that AddBox put
    // on.
    AddBox(s, "zone", vec3(4, 0, 12), vec3(8, 2, 16), -1).GetComponent<engine::Collider>()->SetTrigger(true);
    AddBox(s, "pillar", vec3(15, 0, 15), vec3(17, 2, 17), -1);
  });
  NavWorld& world = scene().System<NavWorld>();
  engine::NavMeshHit hit;
  // (6, 6) is the middle of the crate's 4 m footprint, 2 m from its nearest side. With a reach of
  // 0.2 m a hit can only be floor under the crate, not floor beside it.
  EXPECT_TRUE(world.SamplePosition(vec3(6, 0, 6), 0.2f, engine::NavAreas::kAllAreas, hit)) << "under a rigid body";
  EXPECT_TRUE(world.SamplePosition(vec3(6, 0, 14), 0.2f, engine::NavAreas::kAllAreas, hit)) << "inside a trigger";
  // The pillar's middle is 1 m from its sides, so a reach of 0.5 m can't find the open floor
  // around it and the miss is the pillar's own doing.
  EXPECT_FALSE(world.SamplePosition(vec3(16, 0, 16), 0.5f, engine::NavAreas::kAllAreas, hit)) << "under a pillar";
  EXPECT_FALSE(world.SamplePosition(vec3(16, 2, 16), 0.5f, engine::NavAreas::kAllAreas, hit)) << "on the pillar";
}

TEST_F(NavAgentTest, AgentsSteerAroundAnObstacle) {
  NavAgent* agent = nullptr;
  engine::SceneObject* cart = nullptr;
  LoadScene([&](engine::Scene& s) {
    BuildYard(s);
    agent = &AddAgent(s, "walker", vec3(17, 0, 2));
    cart = &s.CreateObject("cart");
    // The cart stands right on the straight line from z = 2 to z = 16, so an agent that ignored it
    // would walk through its centre.
    cart->transform().SetPosition(vec3(17, 0, 8));
    cart->AddComponent<engine::NavObstacle>().size = vec3(2, 1, 2);
  });
  agent->SetDestination(vec3(17, 0, 16));
  float closest = 1e9f;
  for (int i = 0; i < 60 * 8; ++i) {
    Step();
    closest = std::min(closest, glm::distance(agent->transform().position(), vec3(17, 0, 8)));
  }
  // The cart reaches 1 m from its centre and the agent's own radius comes on top; 0.25 m is
  // tolerance for brushing past.
  EXPECT_GT(closest, 1.f + agent->radius - 0.25f) << "kept clear of the cart";
  EXPECT_LT(agent->remainingDistance(), 0.3f);
  EXPECT_EQ(cart->transform().position(), vec3(17, 0, 8)) << "the crowd never moves an obstacle";
}

TEST_F(NavAgentTest, NobodyStartsInsideABuildingOrOnItsRoof) {
  NavAgent* inside = nullptr;
  NavAgent* roof = nullptr;
  NavAgent* street = nullptr;
  LoadScene([&](engine::Scene& s) {
    s.System<NavWorld>().cacheDirectory.clear();
    AddBox(s, "street", vec3(0, -0.5f, 0), vec3(40, 0, 40), 0);
    AddBox(s, "house", vec3(10, 0, 10), vec3(22, 8, 22), -1);
    // This point is on the street slab's surface, which runs on under the house, so only the cut
    // of sealed floor keeps the agent off it.
    inside = &AddAgent(s, "inside", vec3(16, 0, 16));
    roof = &AddAgent(s, "roof", vec3(16, 8, 16));
    street = &AddAgent(s, "street", vec3(5, 0, 5));
  });
  Step();
  EXPECT_FALSE(inside->isOnNavMesh());
  EXPECT_FALSE(roof->isOnNavMesh());
  ASSERT_TRUE(street->isOnNavMesh());
  EXPECT_GT(scene().System<NavWorld>().lastBuild().islandPolygonsCut, 0) << "the sealed floor was found and cut";
  // A destination inside ends at the nearest reachable point outside.
  street->SetDestination(vec3(16, 0, 16));
  Step();
  // Having no path is accepted too; what must not happen is a path that ends in the house.
  if (street->hasPath()) {
    const vec3 end = street->pathCorners().back();
    EXPECT_FALSE(end.x > 10 && end.x < 22 && end.z > 10 && end.z < 22);
  }
  for (int i = 0; i < 30; ++i) {
    vec3 p;
    // A radius of 30 m around (5, 5) covers the whole house, whose far corner at (22, 22) is 24 m
    // away, so draws could land in it if its floor were still in the mesh.
    ASSERT_TRUE(scene().System<NavWorld>().RandomPointAround(vec3(5, 0, 5), 30.f, p));
    EXPECT_FALSE(p.x > 10 && p.x < 22 && p.z > 10 && p.z < 22) << p.x << ", " << p.z;
  }
}

// Long walks for many agents at once: planned up front, fed to the crowd in
// short legs, so nobody waits on the crowd's shared search budget.
TEST_F(NavAgentTest, AHundredAgentsOnLongWalksAllGetGoing) {
  std::vector<NavAgent*> agents;
  LoadScene([&](engine::Scene& s) {
    s.System<NavWorld>().cacheDirectory.clear();
    AddBox(s, "ground", vec3(0, -0.5f, 0), vec3(200, 0, 40), 0);
    // Six blocks, at x = 20, 50, 80, 110, 140 and 170, each fill z = 8 to 32 of the 40 m wide
    // ground and leave an 8 m lane on either side. Walkers starting in the middle rows have to go
    // round.
    for (int x = 20; x < 180; x += 30) AddBox(s, "block", vec3(float(x), 0, 8), vec3(float(x + 10), 8, 32), -1);
    for (int i = 0; i < 100; ++i) {
      engine::SceneObject& o = s.CreateObject("walker");
      // A grid of 10 by 10, all of it west of the first block: i = 57 gives column 7 and row 5, so
      // x = 10.4 and z = 21.
      o.transform().SetPosition(vec3(2.f + float(i % 10) * 1.2f, 0, 2.f + float(i / 10) * 3.8f));
      agents.push_back(&o.AddComponent<NavAgent>());
    }
  });
  Step();
  std::vector<vec3> start;
  for (NavAgent* a : agents) {
    ASSERT_TRUE(a->isOnNavMesh());
    start.push_back(a->transform().position());
    ASSERT_TRUE(a->SetDestination(vec3(195, 0, a->transform().position().z)));
  }
  StepSeconds(3);
  int moving = 0;
  for (size_t i = 0; i < agents.size(); ++i) {
    EXPECT_FALSE(agents[i]->pathPending());
    // The most advanced walker starts at x = 12.8, 182 m from its goal, and covers at most about
    // 10.5 m in 3 s, so a value under 150 would mean a path cut short.
    EXPECT_GT(agents[i]->remainingDistance(), 150.f);
    // 3 m is under a third of what full speed gives in 3 s, which leaves room for crowding but not
    // for a walker that waited for its path.
    if (agents[i]->transform().position().x - start[i].x > 3.f) ++moving;
  }
  EXPECT_EQ(moving, 100);
}

// A body walked by something else (a character motor steered by the
// agent's desired velocity) is followed by the agent: the path and the
// remaining distance are measured from where the body is, also after the
// body is knocked somewhere else.
struct WalkByDesiredVelocity : engine::Component {
  // Below 1, the body falls behind what the agent asks for; at speed 4 it moves at 2 m/s. A
  // distance measured from a simulated position instead of the body would then show up as too
  // short.
  float share = 0.5f;
  void Update() override {
    // Needs a NavAgent on the same object, as the pointer is used without a check.
    auto* a = GetComponent<NavAgent>();
    transform().SetPosition(transform().position() + a->desiredVelocity() * share * engine::Time::deltaTime());
  }
};

TEST_F(NavAgentTest, AgentThatDoesNotMoveItsBodyFollowsTheBody) {
  NavAgent* agent = nullptr;
  LoadScene([&](engine::Scene& s) {
    BuildYard(s);
    agent = &AddAgent(s, "walker", vec3(3, 0, 3));
    // With both updates off, WalkByDesiredVelocity is the only one moving the body.
    agent->updatePosition = false;
    agent->updateRotation = false;
    agent->speed = 4;
    agent->stoppingDistance = 0.5f;
    agent->object().AddComponent<WalkByDesiredVelocity>();
  });
  Step(2);
  agent->SetDestination(vec3(17, 0, 3));
  Step(60);
  const float x = agent->transform().position().x;
  EXPECT_GT(x, 4.f) << "the body walks at half the desired speed";
  // After one second the body is near x = 5, about 12 m from the goal; an agent running ahead at 4
  // m/s would report closer to 10.
  EXPECT_NEAR(agent->remainingDistance(), 17.f - 0.f - x, 0.6f) << "measured from the body, not ahead of it";
  EXPECT_GT(glm::length(agent->desiredVelocity()), 2.5f);

  // Knocked back across the yard: the agent picks up from there.
  agent->transform().SetPosition(vec3(5, 0, 6));
  Step(2);
  // From (5, 6) to (17, 3) is sqrt(12² + 3²) = 12.4 m.
  EXPECT_NEAR(agent->remainingDistance(), glm::distance(vec3(5, 0, 6), vec3(17, 0, 3)), 1.f);
  // At 2 m/s the 12 m take about 6 s, so this is twice the time needed.
  StepSeconds(12);
  EXPECT_LT(glm::distance(agent->transform().position(), vec3(17, 0, 3)), 1.2f);
  EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 0.3f);
}

}  // namespace

namespace {

// Adds nothing to the yard fixture; it only gives the planning-only case a suite name of its own.
class PlanningOnlyAgentTest : public NavAgentTest {};

// A walker with its own motor: the agent plans round the divider but never
// moves the body, and the path is measured from wherever the body is. A
// crowd-steered agent walking through its place does not swerve for it.
TEST_F(PlanningOnlyAgentTest, PlansFromTheBodyAndLeavesTheWalkingToIt) {
  NavAgent *planner = nullptr, *walker = nullptr;
  LoadScene([&](engine::Scene& s) {
    BuildYard(s);
    planner = &AddAgent(s, "planner", vec3(3, 0, 3));
    planner->crowdSteering = false;
    planner->updatePosition = false;
    // Starting at z = 1 and bound for z = 8 on the same x, the walker has the planner at z = 3
    // squarely in its way.
    walker = &AddAgent(s, "walker", vec3(3, 0, 1));
  });
  Step();
  ASSERT_TRUE(planner->isOnNavMesh());
  ASSERT_TRUE(planner->SetDestination(vec3(3, 0, 17)));
  ASSERT_TRUE(walker->SetDestination(vec3(3, 0, 8)));
  Step();
  ASSERT_TRUE(planner->hasPath());
  const float start = planner->remainingDistance();
  EXPECT_GT(start, 24.f);
  ASSERT_GE(planner->pathCorners().size(), 3u);  // round the divider's end
  Step(120);
  EXPECT_LT(glm::distance(planner->transform().position(), vec3(3, 0, 3)), 1e-3f) << "the agent moved the body";
  // The walker went straight through the planner's spot.
  EXPECT_GT(walker->transform().position().z, 6.f);
  // Swerving round the planner would show as a sideways shift from x = 3.
  EXPECT_LT(std::abs(walker->transform().position().x - 3.f), 0.2f);
  // The motor carries the body toward the first corner: the count goes down.
  planner->transform().SetPosition(vec3(8, 0, 6));
  Step();
  // From (8, 6) the way round is about 7.2 + 13 = 20.3 m against 26.1 at the start, a drop of
  // nearly 6.
  EXPECT_LT(planner->remainingDistance(), start - 4.f);
  EXPECT_GT(planner->desiredVelocity().x, 0.f);
  // Carried past the divider and warped there, it plans from there.
  planner->transform().SetPosition(vec3(3, 0, 14));
  ASSERT_TRUE(planner->Warp(vec3(3, 0, 14)));
  // Warp has dropped the old path, so the same goal is set again. From z = 14 it is 3 m straight
  // ahead, with the divider already behind.
  ASSERT_TRUE(planner->SetDestination(vec3(3, 0, 17)));
  Step();
  EXPECT_LT(planner->remainingDistance(), 4.f);
}

}  // namespace
