// Services are found by their own type or a base of it, and a service added
// after a look that found nothing is found by the next look.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Audio : EngineService {};
struct Loud : Audio {};
struct Input : EngineService {
  int order() const override { return -1; }
};

TEST(EngineServiceTest, LooksFindTheServiceByTypeAndSeeServicesAddedLater) {
  Engine e;
  EXPECT_EQ(e.Service<Audio>(), nullptr);
  EXPECT_EQ(e.Service<Input>(), nullptr);
  Loud& loud = e.AddService(std::make_unique<Loud>());
  EXPECT_EQ(e.Service<Audio>(), &loud) << "a look that found nothing is not kept past a new service";
  EXPECT_EQ(e.Service<Loud>(), &loud);
  EXPECT_EQ(e.Service<Input>(), nullptr);
  // The services are sorted again as one joins; each look still finds its own.
  Input& input = e.AddService(std::make_unique<Input>());
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(e.Service<Input>(), &input);
    EXPECT_EQ(e.Service<Audio>(), &loud);
    EXPECT_EQ(static_cast<EngineService*>(e.Service<Loud>()), static_cast<EngineService*>(&loud));
  }
}

}  // namespace
