#pragma once
// Builds a scene in a few lines and steps exact frames. Every test starts
// from the application's start state: shared game state reset, an empty
// in-memory profile, a quiet log it can read.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"

namespace testing_support {

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers a scene under a fresh name and makes it the active one now.
  engine::Scene& LoadScene(const std::function<void(engine::Scene&)>& build);
  void Step(int frames = 1, float dt = 1.0f / 60.0f);
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
  // Plays an input script (the --input-script format, docs/input.md) from
  // the next frame on, exactly as a player's presses; a bad script fails
  // the test.
  void PlayInput(std::string_view script);

  // A static box collider centred at pos.
  static engine::BoxCollider& Box(engine::Scene& s, const char* name, engine::vec3 pos, engine::vec3 size);

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return engine_->scene(); }

 private:
  std::unique_ptr<engine::Engine> engine_;
  int sceneCounter_ = 0;
};

}  // namespace testing_support
