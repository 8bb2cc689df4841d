#include "content/scenes/GameplayRig.h"

#include "engine/ui/Button.h"

#include <map>
#include <string>
#include <vector>

#include "content/hud/HudBuilder.h"
#include "content/hud/HudPieces.h"
#include "content/prefabs/TouchLayout.h"
#include "content/scenes/Cars.h"
#include "content/scenes/Characters.h"
#include "content/scenes/SoundRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManger.h"
#include "game/core/GameController.h"
#include "game/player/ControlScheme.h"
#include "game/ui/GameUI.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/weapons/BulletDamage.h"
#include "kits/vehicles/VehicleCamera.h"

namespace content {
namespace {

using namespace engine;

}  // namespace

GameController& BuildGameplayRig(Scene& s) {
  auto& sun = s.CreateObject("Sun");
  sun.transform().SetEulerAngles(vec3(45, 35, 0));
  sun.AddComponent<render::Light>().shadowDistance = 60;

  auto& cam = s.CreateObject("Gameplay Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(vec3(0, 6, -12));
  cam.AddComponent<render::Camera>().fieldOfView = 60;
  auto& rig = cam.AddComponent<kits::VehicleCamera>();
  cam.SetActive(false);

  auto& canvas = s.CreateObject("Canvas");
  // The HUD keeps the reference width at every window shape: its corners
  // and bottom strip are laid out side by side across 1280 units, and a
  // squarer window only adds height between the top and the bottom rows.
  canvas.AddComponent<ui::Canvas>().matchWidthOrHeight = 0;
  GameUI& hud = BuildHud(s, canvas);
  canvas.SetActive(false);

  BuildSoundManager(s);

  // The driving controls the player's vehicle follows (keyboard, or touch
  // with --touch).
  auto& controls = s.CreateObject("Control Manager").AddComponent<kits::ControlManager>();
  // A bullet at a bike costs the hero only when it is the bike he rides;
  // any other bike takes it in its own hit points (its rider's life).
  kits::BulletDamage::isBike = [](const SceneObject& o) {
    const auto* ai = o.GetComponent<kits::VehicleAI>();
    return ai && ai->isBike && ai->vehicleStatus == kits::VehicleStatus::Player;
  };
  // Beside a car's handle the get-in button shows; seated, the get-out one.
  // On the desktop they are clicked with the mouse, or F is pressed. Both
  // sit on the play panel, so whatever opens in place of play hides them,
  // low on the right, clear of the button column, the rope's buttons, the
  // dial and the dialogue box.
  SceneObject& play = hud.panels.mainPannel ? *hud.panels.mainPannel : canvas;
  // Drawn like the HUD's other buttons; the control manager gives them
  // their handlers (the HUD's table has no entry for either name).
  auto& getIn = hud::TextButton(s, hud, "GetIn", play, vec2(1, 0), vec2(-435, 275), vec2(170, 64), "GET IN",
                                {0.2f, 0.62f, 0.3f, 1});
  auto& getOut = hud::TextButton(s, hud, "GetOut", play, vec2(1, 0), vec2(-435, 275), vec2(170, 64),
                                 "GET OUT", {0.2f, 0.62f, 0.3f, 1});
  getIn.onClickName = getOut.onClickName = nullptr;
  // The key that does the same, in the corner, as on the rope's buttons.
  const std::vector<std::string> keys = Input::ButtonKeys("GetIn");
  if (ControlScheme::IsSimple() && !keys.empty())
    for (ui::Button* b : {&getIn, &getOut})
      hud::Text(s, "Key", b->object(), {1, 0}, {1, 0}, {-6, 2}, {80, 22}, keys.front(), 16,
                ui::TextAnchor::LowerRight);
  getIn.object().SetActive(false);
  getOut.object().SetActive(false);
  controls.getInButton = getIn.object();
  controls.getOutButton = getOut.object();
  // The on-screen controls: shown and reporting only in the touch scheme.
  BuildTouchLayout(s);

  auto& o = s.CreateObject("GameController");
  auto& gc = o.AddComponent<GameController>();
  gc.Canvas = canvas;
  gc.camera = cam;
  gc.vehicleCamera = rig;
  gc.playerCar = PlayerCars();
  gc.heroTemplate = CharacterPrefab(0);
  return gc;
}

}  // namespace content
