// A gamepad alone plays the game: SDL's virtual joystick stands in for a
// controller (no machine here has one) and presses through the gamepad
// source exactly as a real pad would.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/GamepadSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerPanel.h"
#include "engine/ui/UiService.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Input;
namespace sit = engine::situation;

// A virtual trigger spans the joystick axis' whole range: its rest is the
// bottom of it, which SDL hands on as a released trigger.
constexpr Sint16 kTriggerRest = -32768;

// Button and Axis write raw state to the virtual device and then run a frame, so the gamepad
// source has picked the change up by the time a test reads Input by action name or looks at the
// scene. SetUp must have attached and opened the device first. pad_ is only a view: the input
// service takes the source over.
class VirtualPadTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Input::Reset();
    pad_ = &engine().Service<engine::InputService>()->AddSource(std::make_unique<engine::GamepadSource>());
    // The skip leaves SetUp here with device_ at -1 and joystick_ null, the two values TearDown
    // tests before it closes or detaches anything.
    if (!pad_->available()) GTEST_SKIP() << "no SDL controller support: " << SDL_GetError();
    SDL_VirtualJoystickDesc desc;
    // The descriptor also holds optional callbacks and masks; zeroing it keeps SDL from reading
    // stack garbage in them.
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Declaring the full set of controller axes and buttons lets Button and Axis pass SDL's
    // controller enumerators straight on as joystick indices.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual Pad";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    // An axis at 0 is in the middle of its range, which for a trigger means half pulled, so both
    // are put at rest before the first frame reads them.
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kTriggerRest);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerRest);
    Step();
    ASSERT_EQ(pad_->connected(), 1) << "the source opens the pad as a game controller";
  }
  void TearDown() override {
    // The handle is closed before its device is detached. Input is static state, so it is reset
    // here as well as in SetUp to keep held buttons out of the next test.
    if (joystick_) SDL_JoystickClose(joystick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    Input::Reset();
    UiFixture::TearDown();
  }
  // One call is one frame, so a press and its release land on different frames, and a
  // GetButtonDown check has to follow the pressing call directly.
  void Button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    Step();
  }
  // The value is SDL's raw one and stays in force until the next call for the same axis.
  void Axis(SDL_GameControllerAxis a, Sint16 v) {
    SDL_JoystickSetVirtualAxis(joystick_, a, v);
    Step();
  }
  engine::GamepadSource* pad_ = nullptr;
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualPadTest, ThePadPunchesFiresAndPauses) {
  LoadScene([](engine::Scene&) {});
  Input::SetSituation(sit::kOnFoot);
  Button(SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_TRUE(Input::GetButtonDown("Punch"));
  Button(SDL_CONTROLLER_BUTTON_X, false);

  // The situation picks which action a control feeds: the right trigger is Fire here and Throttle
  // further down.
  Input::SetSituation(sit::kShooting);
  Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  EXPECT_TRUE(Input::GetButton("Fire"));
  Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerRest);
  EXPECT_FALSE(Input::GetButton("Fire"));

  // In a car the same trigger is the throttle, analog.
  Input::SetSituation(sit::kDriving);
  // The whole axis span maps to 0..1: 32767 reads as 1 and kTriggerRest as 0.
  Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  EXPECT_NEAR(Input::GetAxis("Throttle"), 1.f, 0.01f);
  EXPECT_FALSE(Input::GetButton("Fire"));
  Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerRest);
  EXPECT_NEAR(Input::GetAxis("Throttle"), 0.f, 0.01f);

  Button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_TRUE(Input::GetButtonDown("Pause"));
  Button(SDL_CONTROLLER_BUTTON_START, false);

  // The left stick walks, past its dead zone.
  Input::SetSituation(sit::kOnFoot);
  // SDL's stick Y grows downward, so pushing forward is negative and has to come out as +1 on
  // Vertical.
  Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.f, 1e-3f);
  Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);
}

TEST_F(VirtualPadTest, ThePadPressesAMenuButtonByFocusNavigation) {
  std::vector<std::string> clicks;
  LoadScene([&](engine::Scene& s) {
    auto& panel = MakeElement(s, "pausePannel", MakeCanvas(s), {0.5f, 0.5f}, {0, 0}, {600, 400});
    panel.AddComponent<engine::ui::PointerPanel>();
    // y points up, so btnResume at 80 lies above btnHome at -80, and moving down reaches them in
    // that order.
    for (auto [name, y] : {std::pair{"btnResume", 80.f}, std::pair{"btnHome", -80.f}}) {
      auto& o = MakeElement(s, name, panel, {0.5f, 0.5f}, {0, y}, {240, 70});
      o.AddComponent<engine::ui::Image>();
      o.AddComponent<engine::ui::Button>().onClickName = [&clicks](const std::string& n) {
        clicks.push_back(n);
      };
    }
  });
  Input::SetSituation(sit::kMenu);
  Step();
  Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);  // lights the first button
  Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);  // and moves on to the next
  Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  Button(SDL_CONTROLLER_BUTTON_A, true);
  Button(SDL_CONTROLLER_BUTTON_A, false);
  // Comparing the whole list also fails on a click on btnResume or a second click from the
  // release.
  EXPECT_EQ(clicks, std::vector<std::string>{"btnHome"});
}

TEST_F(VirtualPadTest, BBacksOutOfTheOpenPanel) {
  engine::SceneObject* panel = nullptr;
  LoadScene([&](engine::Scene& s) {
    auto& p = MakeElement(s, "pausePannel", MakeCanvas(s), {0.5f, 0.5f}, {0, 0}, {600, 400});
    p.AddComponent<engine::ui::PointerPanel>();
    auto& resume = MakeElement(s, "btnResume", p, {0.5f, 0.5f}, {0, 80}, {240, 70});
    resume.AddComponent<engine::ui::Image>();
    auto& button = resume.AddComponent<engine::ui::Button>();
    // Capturing p by reference outlasts the loader because the object belongs to the scene.
    button.onClick = [&p] { p.SetActive(false); };
    // Nothing else here hides the panel, so finding it inactive at the end shows that B went
    // through this button's onClick.
    p.AddComponent<engine::ui::BackAction>().button = button;
    panel = &p;
  });
  Input::SetSituation(sit::kMenu);  // what the game plays while a panel shows
  Step();
  Button(SDL_CONTROLLER_BUTTON_B, true);
  Button(SDL_CONTROLLER_BUTTON_B, false);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
