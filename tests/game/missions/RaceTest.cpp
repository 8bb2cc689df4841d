// The race: checkpoint counting and the wrong-way rule, the finish, the
// ranking (finished cars first, in finishing order), the rivals' labels and
// the start countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/InfoItem.h"
#include "game/missions/NodeAssigneHandler.h"
#include "game/missions/NodeCounter.h"
#include "game/missions/PositionManager.h"
#include "game/missions/RaceStartCounter.h"
#include "game/missions/RankSuffix.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleDrive.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

class RaceTest : public testing_support::SceneFixture {
 protected:
  // A car with a tracker, a drive and a body, as the race's cars carry them.
  InfoItem& Car(Scene& s, const char* name, bool isPlayer, vec3 at = vec3(0)) {
    SceneObject& o = s.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<RigidBody>();
    o.AddComponent<kits::VehicleDrive>();
    InfoItem& t = o.AddComponent<InfoItem>();
    t.isPlayer = isPlayer;
    return t;
  }
  // Checkpoints 1..count in a line along +z, each a path node linked to the next.
  std::vector<NodeCounter*> Checkpoints(Scene& s, int count) {
    std::vector<NodeCounter*> out;
    kits::PathNode* previous = nullptr;
    for (int i = 1; i <= count; ++i) {
      SceneObject& o = s.CreateObject("Node " + std::to_string(i));
      o.transform().SetPosition(vec3(0, 0, 10.f * float(i)));
      auto& node = o.AddComponent<kits::PathNode>();
      auto& counter = o.AddComponent<NodeCounter>();
      counter.CheckPointNum = i;
      counter.node = node;
      if (previous) kits::PathNode::Link(*previous, node);
      previous = &node;
      out.push_back(&counter);
    }
    return out;
  }
};

TEST_F(RaceTest, ThePlayersCountFollowsTheTrackAndFlagsTheWrongWay) {
  struct Case {
    int counter;
    bool wrongBefore;
    int crossed;
    int counterAfter;
    bool wrongAfter;
  };
  const Case cases[] = {
      {20, false, 30, 30, false},                           // ten ahead still counts
      {20, false, 31, 20, true},                            // eleven ahead is a short cut
      {20, false, 19, 20, true},                            // backwards
      {20, true, 20, 20, false},                            // the counter's own number again clears the flag
      {20, true, 21, 21, false},  {0, false, 1, 1, false},  // the first checkpoint from the grid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.counter << " -> " << c.crossed);
    std::vector<NodeCounter*> nodes;
    InfoItem* player = nullptr;
    LoadScene([&](Scene& s) {
      nodes = Checkpoints(s, 40);
      player = &Car(s, "Player", true);
    });
    player->crossCheckPointCounter = c.counter;
    GlobalConstant::isWorngWay = c.wrongBefore;
    NodeCounter* crossed = nodes[size_t(c.crossed - 1)];
    player->CrossCheckPoint(crossed);
    EXPECT_EQ(player->crossCheckPointCounter, c.counterAfter);
    EXPECT_EQ(GlobalConstant::isWorngWay, c.wrongAfter);
    EXPECT_EQ(player->nodeCounter(), crossed);
    // Whatever the count, the car heads on for the next checkpoint.
    EXPECT_EQ(player->target.get(), &nodes[size_t(c.crossed)]->object());
  }
}

TEST_F(RaceTest, ARivalCountsAnyCheckpointUntilItHasFinishedAndNeverTouchesTheWrongWayFlag) {
  std::vector<NodeCounter*> nodes;
  InfoItem* rival = nullptr;
  LoadScene([&](Scene& s) {
    nodes = Checkpoints(s, 40);
    rival = &Car(s, "Rival", false);
  });
  rival->crossCheckPointCounter = 20;
  rival->CrossCheckPoint(nodes[4]);
  EXPECT_EQ(rival->crossCheckPointCounter, 5);
  rival->CrossCheckPoint(nodes[35]);
  EXPECT_EQ(rival->crossCheckPointCounter, 36);
  EXPECT_FALSE(GlobalConstant::isWorngWay);
  rival->CrossFinish();
  rival->CrossCheckPoint(nodes[1]);
  EXPECT_EQ(rival->crossCheckPointCounter, 36) << "a finished rival keeps its count";
  // A checkpoint without a counter is passed over.
  rival->CrossCheckPoint(nullptr);
  EXPECT_EQ(rival->nodeCounter(), nodes[1]);
}

TEST_F(RaceTest, ThePlayerWinsOnlyAValidFinishAndCountsNothingAfterIt) {
  struct Case {
    int counter;
    bool wrongWay;
    bool wins;
  };
  const Case cases[] = {{100, false, false}, {101, false, true}, {150, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.counter << (c.wrongWay ? " wrong way" : ""));
    GlobalConstant::Reset();
    InfoItem* player = nullptr;
    std::vector<NodeCounter*> nodes;
    SceneObject* finishCamera = nullptr;
    LoadScene([&](Scene& s) {
      nodes = Checkpoints(s, 3);
      player = &Car(s, "Player", true);
      finishCamera = &s.CreateObject("Finish Camera", &player->transform());
      finishCamera->SetActive(false);
    });
    player->drive->finishCamera = *finishCamera;
    player->crossCheckPointCounter = c.counter;
    GlobalConstant::isWorngWay = c.wrongWay;
    player->CrossFinish();
    EXPECT_EQ(GlobalConstant::isGameSuccess, c.wins);
    EXPECT_EQ(player->finished(), c.wins);
    EXPECT_EQ(player->drive->enabled(), !c.wins);
    EXPECT_FLOAT_EQ(player->vehicleRigidbody->drag, c.wins ? 1.f : 0.f);
    EXPECT_EQ(finishCamera->activeSelf(), c.wins);
    if (!c.wins) continue;
    // Rolling on over the first checkpoint after the line: no wrong way
    // over the success panel, no new count.
    player->CrossCheckPoint(nodes[0]);
    EXPECT_FALSE(GlobalConstant::isWorngWay);
    EXPECT_EQ(player->crossCheckPointCounter, c.counter);
  }
}

TEST_F(RaceTest, RankingPutsFinishersFirstInFinishingOrderThenCountThenDistance) {
  InfoItem *player = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
  PositionManager* ranking = nullptr;
  LoadScene([&](Scene& s) {
    player = &Car(s, "Player", true);
    a = &Car(s, "A", false);
    b = &Car(s, "B", false);
    c = &Car(s, "C", false);
    ranking = &s.CreateObject("Ranking").AddComponent<PositionManager>();
    ranking->allBalls = {a, b, c, player};
  });
  auto places = [&] {
    ranking->Rank();
    return std::vector<int>{player->postionItem, a->postionItem, b->postionItem, c->postionItem};
  };
  // Two cars on checkpoint 57: the nearer one to its target is ahead.
  player->crossCheckPointCounter = 57, player->distance = 8;
  a->crossCheckPointCounter = 57, a->distance = 3;
  b->crossCheckPointCounter = 40, b->distance = 1;
  c->crossCheckPointCounter = 60, c->distance = 20;
  EXPECT_EQ(places(), (std::vector<int>{3, 2, 4, 1}));
  EXPECT_EQ(ranking->indexList, (std::vector<int>{1, 2, 3, 4}));
  // Equal count and distance: last frame's order stands.
  a->distance = 8;
  EXPECT_EQ(places(), (std::vector<int>{3, 2, 4, 1}));

  // B finishes first, A second; both keep their counters and roll on while
  // the player passes them on the counter: they stay ahead.
  player->crossCheckPointCounter = 119;
  b->CrossFinish();
  a->CrossFinish();
  EXPECT_EQ(places(), (std::vector<int>{3, 2, 1, 4}));
  // The player's valid finish: third, 1 + the two rivals before him, and
  // C, still racing on a higher count, behind him.
  c->crossCheckPointCounter = 119, c->distance = 0;
  player->crossCheckPointCounter = 110;
  player->CrossFinish();
  ASSERT_TRUE(player->finished());
  EXPECT_EQ(places(), (std::vector<int>{3, 2, 1, 4}));
  c->CrossFinish();
  EXPECT_EQ(places(), (std::vector<int>{3, 2, 1, 4}));

  // A car that is gone drops out.
  scene().Destroy(a->object());
  Step(2);  // gone at the end of the first frame, dropped in the second
  EXPECT_EQ(ranking->allBalls.size(), 3u);
  EXPECT_EQ(player->postionItem, 2);
}

TEST_F(RaceTest, ThePlayerAloneIsFirstAndHisRankReachesTheSharedState) {
  GlobalConstant::Mode = GameMode::Racing;
  InfoItem* player = nullptr;
  LoadScene([&](Scene& s) {
    player = &Car(s, "Player", true);
    auto& gc = s.CreateObject("Controller").AddComponent<GameController>();
    (void)gc;
    s.CreateObject("Ranking").AddComponent<PositionManager>();
  });
  GameController::Instance->racingModeHandler.infoItem = player;
  Step(2);
  EXPECT_EQ(player->postionItem, 1);
  EXPECT_EQ(GlobalConstant::playerRank, 1);
}

TEST_F(RaceTest, RivalLabelsShowThePlaceWithItsSuffix) {
  const std::pair<int, const char*> suffixes[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                  {11, "11th"}, {12, "12th"}, {21, "21th"}, {22, "22th"}};
  for (auto [rank, text] : suffixes) EXPECT_EQ(RankText(rank), text);

  GlobalConstant::Mode = GameMode::Racing;
  InfoItem* rival = nullptr;
  ui::Text* label = nullptr;
  LoadScene([&](Scene& s) {
    rival = &Car(s, "Rival", false);
    label = &s.CreateObject("Label").AddComponent<ui::Text>();
    rival->ShowInfoText = *label;
  });
  for (int rank : {2, 11}) {
    rival->postionItem = rank;
    Step();
    EXPECT_EQ(label->text, RankText(rank));
  }
  // Outside a race the tracker has no frame work: the label stays.
  GlobalConstant::Mode = GameMode::Chase;
  LoadScene([&](Scene& s) {
    rival = &Car(s, "Rival", false);
    label = &s.CreateObject("Label").AddComponent<ui::Text>();
    rival->ShowInfoText = *label;
  });
  rival->postionItem = 3;
  Step(2);
  EXPECT_EQ(label->text, "");
}

TEST_F(RaceTest, CountdownStartsTheRivalsAtGoAndFreesThePlayerHalfASecondLater) {
  GlobalConstant::Mode = GameMode::Racing;
  RaceStartCounter* starter = nullptr;
  ui::Text* label = nullptr;
  kits::VehicleDrive* rivalDrive = nullptr;
  RigidBody* playerBody = nullptr;
  AudioSource* go = nullptr;
  LoadScene([&](Scene& s) {
    auto& gc = s.CreateObject("Controller").AddComponent<GameController>();
    SceneObject& car = s.CreateObject("Player Car");
    playerBody = &car.AddComponent<RigidBody>();
    playerBody->isKinematic = true;
    gc.MainPlayer = car;
    SceneObject& rival = s.CreateObject("Rival");
    rival.AddComponent<RigidBody>();
    rivalDrive = &rival.AddComponent<kits::VehicleDrive>();
    rivalDrive->SetEnabled(false);
    SceneObject& hud = s.CreateObject("Race HUD");
    label = &s.CreateObject("Counter", &hud.transform()).AddComponent<ui::Text>();
    label->text = "3";
    starter = &hud.AddComponent<RaceStartCounter>();
    starter->CounterText = *label;
    starter->aiCars = {rivalDrive};
    go = &hud.AddComponent<AudioSource>();
    go->playOnAwake = false;
    go->clip = std::make_shared<AudioClip>("go", std::vector<float>(44100, 0.1f), 1, 44100);
    starter->goSound = *go;
  });
  struct Expect {
    float at;
    const char* text;
    bool rivalsOn;
    bool playerHeld;
  };
  const Expect timeline[] = {
      {0.5f, "3", false, true}, {1.1f, "2", false, true},  {2.1f, "1", false, true},
      {3.1f, "GO", true, true}, {3.45f, "GO", true, true}, {3.6f, "GO", true, false},
  };
  float now = 0;
  for (const Expect& e : timeline) {
    SCOPED_TRACE(e.at);
    StepSeconds(e.at - now);
    now = e.at;
    EXPECT_EQ(label->text, e.text);
    EXPECT_EQ(rivalDrive->enabled(), e.rivalsOn);
    EXPECT_EQ(playerBody->isKinematic, e.playerHeld);
  }
  EXPECT_FALSE(label->object().activeSelf());
  EXPECT_TRUE(go->isPlaying());
}

TEST_F(RaceTest, NodeHandlerHandsEachCheckpointItsPathNode) {
  std::vector<kits::PathNode*> nodes;
  std::vector<NodeCounter*> counters;
  LoadScene([&](Scene& s) {
    auto& handler = s.CreateObject("Track").AddComponent<NodeAssigneHandler>();
    for (int i = 0; i < 4; ++i) {
      nodes.push_back(&s.CreateObject("Node").AddComponent<kits::PathNode>());
      counters.push_back(&s.CreateObject("Counter").AddComponent<NodeCounter>());
      if (i < 3) handler.nodes.push_back(nodes.back());
      handler.nodeCounters.push_back(counters.back());
    }
  });
  Step();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(counters[size_t(i)]->node.get(), nodes[size_t(i)]);
  EXPECT_FALSE(counters[3]->node) << "more counters than nodes: the last keeps none";
}

}  // namespace
