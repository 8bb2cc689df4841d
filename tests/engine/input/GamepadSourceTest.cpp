#include <gtest/gtest.h>

#include "engine/input/GamepadSource.h"
#include "engine/input/Input.h"

namespace {

// The test machines have no controller: the source must come up (or fail
// softly), poll, and press nothing.
TEST(GamepadSourceTest, WithoutAControllerItPressesNothing) {
  engine::Input::Reset();
  {
    engine::GamepadSource pad;
    for (int i = 0; i < 3; ++i) {
      pad.Poll(0.f);
      engine::Input::BeginFrame(0.1f);
    }
    EXPECT_EQ(pad.connected(), 0);
    EXPECT_FALSE(engine::Input::GetButton("Jump"));
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 0.f);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Mouse X"), 0.f);
  }
  engine::Input::Reset();
}

}  // namespace
