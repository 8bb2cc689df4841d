#include "app/GameStatusFields.h"

#include <cstdio>
#include <string>

#include "app/StatusLine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "game/core/Data.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/TimerCountDown.h"
#include "game/economy/Store.h"
#include "game/ui/GameUI.h"
#include "game/ui/HelpText.h"
#include "game/ui/MainMenu.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderWorld.h"
#include "kits/traffic/SimulationDetail.h"
#include "kits/traffic/TrafficManager.h"
#include "game/core/StatusInGame.h"
#include "game/vehicles/DriveVehicle.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleDrive.h"
#include "game/npc/AICharacterControl.h"
#include "game/npc/AIPassenger.h"
#include "game/ui/GuideText.h"
#include "game/npc/PoliceDispatch.h"
#include "game/rope/QM_CharController.h"
#include "game/rope/RopeThrowController.h"

namespace app {
namespace {

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", double(v));
  return text;
}

// The vehicle the player controls: the mode's car, or the one the hero is in.
kits::VehicleAI* PlayersVehicle() {
  GameController* gc = GameController::Instance.get();
  if (!gc || !gc->MainPlayer) return nullptr;
  if (auto* ai = gc->MainPlayer->GetComponent<kits::VehicleAI>()) return ai;
  if (auto* drive = gc->MainPlayer->GetComponent<DriveVehicle>()) return drive->currentVehicle();
  return nullptr;
}

const char* StatusName(kits::VehicleStatus s) {
  switch (s) {
    case kits::VehicleStatus::EmptyOff: return "EmptyOff";
    case kits::VehicleStatus::EmptyOn: return "EmptyOn";
    case kits::VehicleStatus::AI: return "AI";
    case kits::VehicleStatus::Player: return "Player";
    case kits::VehicleStatus::ChasePlayer: return "ChasePlayer";
  }
  return "?";
}

}  // namespace

void AddGameStatusFields() {
  StatusLine::AddField("mode", [] { return std::to_string(GlobalConstant::Mode); });
  StatusLine::AddField("level", [] { return std::to_string(GlobalConstant::currentLevel); });
  StatusLine::AddField("coins", [] { return std::to_string(Data::Instance.GetCoins()); });
  StatusLine::AddField("pos", []() -> std::string {
    GameController* gc = GameController::Instance.get();
    if (!gc || !gc->MainPlayer) return "-";
    engine::vec3 p = gc->MainPlayer->transform().position();
    char text[96];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", double(p.x), double(p.y), double(p.z));
    return text;
  });
  StatusLine::AddField("hp", [] { return Number(GlobalConstant::playerHealth); });
  StatusLine::AddField("stamina", [] { return Number(GlobalConstant::playerStamina); });
  StatusLine::AddField("ammo", [] { return std::to_string(GlobalConstant::ammoCount); });
  StatusLine::AddField("shoot", [] { return std::string(GlobalConstant::isShootControlOn ? "1" : "0"); });
  StatusLine::AddField("anim", []() -> std::string {
    GameController* gc = GameController::Instance.get();
    if (!gc || !gc->MainPlayer) return "-";
    auto* animator = gc->MainPlayer->GetComponent<engine::Animator>();
    if (!animator) return "-";
    // Status fields are space-separated: "Aim Rifle" reads as Aim_Rifle.
    std::string state = animator->currentStateName();
    for (char& c : state)
      if (c == ' ') c = '_';
    return state.empty() ? "-" : state;
  });
  // How the level stands: game over is checked first, as the HUD checks it.
  StatusLine::AddField("end", []() -> std::string {
    if (GlobalConstant::isGameOver) return "over";
    if (GlobalConstant::isGameSuccess) return "success";
    return "-";
  });
  StatusLine::AddField("kills", [] { return std::to_string(GlobalConstant::totalKill); });
  StatusLine::AddField("rank", [] { return std::to_string(GlobalConstant::playerRank); });
  // The screen showing: in the menu its top-most panel, in a gameplay
  // scene the HUD's open overlay or end panel by its field name; "-" if none.
  StatusLine::AddField("panel", []() -> std::string {
    if (MainMenu* menu = MainMenu::Instance.get()) return menu->OpenPanelName();
    if (GameUI* ui = GameUI::Instance.get()) return ui->openPanelName();
    return "-";
  });
  // The shooting level's clock as it reads, "-" without one.
  StatusLine::AddField("timer", []() -> std::string {
    TimerCountDown* t = TimerCountDown::Current();
    return t ? TimerCountDown::Format(t->totalTime) : "-";
  });
  // The player's vehicle: name:status, its speed in km/h and hit points.
  StatusLine::AddField("car", []() -> std::string {
    kits::VehicleAI* ai = PlayersVehicle();
    if (!ai) return "-";
    std::string name = ai->object().name();
    for (char& c : name)
      if (c == ' ') c = '_';
    return name + ":" + StatusName(ai->vehicleStatus);
  });
  StatusLine::AddField("speed", []() -> std::string {
    kits::VehicleAI* ai = PlayersVehicle();
    if (!ai || !ai->drive()) return "-";
    return Number(ai->drive()->speed());
  });
  StatusLine::AddField("carhp", []() -> std::string {
    kits::VehicleAI* ai = PlayersVehicle();
    const StatusInGame* hp = ai ? ai->GetComponent<StatusInGame>() : nullptr;
    return hp ? Number(hp->hp) : "-";
  });
  // The city's live traffic, cars/people, as the manager counts them.
  StatusLine::AddField("traffic", []() -> std::string {
    const kits::TrafficManager* t = kits::TrafficManager::Instance();
    if (!t) return "-";
    return std::to_string(t->currentVehicles) + "/" + std::to_string(t->currentPersons);
  });
  // The city's people, alive and died so far, and the officers after the hero.
  StatusLine::AddField("people", []() -> std::string {
    GameController* gc = GameController::Instance.get();
    if (!gc) return "-";
    return std::to_string(AICharacterControl::Alive(gc->scene())) + "/" +
           std::to_string(AICharacterControl::Deaths(gc->scene()));
  });
  // The hero's rope: free, launch, flight, wall or pull.
  StatusLine::AddField("rope", []() -> std::string {
    GameController* gc = GameController::Instance.get();
    if (!gc || !gc->MainPlayer) return "-";
    auto* rope = gc->MainPlayer->GetComponent<RopeThrowController>();
    return rope ? RopeStateName(rope->state()) : "-";
  });
  // The wall walker, where one walks (its own courtyard): where it stands
  // and which way its up points.
  StatusLine::AddField("walker", []() -> std::string {
    QM_CharController* w = QM_CharController::Walking().get();
    if (!w) return "-";
    const engine::vec3 p = w->transform().position();
    char text[128];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f/%.1f,%.1f,%.1f", double(p.x), double(p.y), double(p.z),
                  double(w->myNormal.x), double(w->myNormal.y), double(w->myNormal.z));
    return text;
  });
  StatusLine::AddField("police", []() -> std::string {
    GameController* gc = GameController::Instance.get();
    return gc ? std::to_string(PoliceHunting(gc->scene())) : "-";
  });
  // The tutorial fare: waiting, boarding, riding, leaving, gone; "-" if none.
  StatusLine::AddField("passenger", [] { return std::string(AIPassenger::FareState()); });
  // The tutorial's guide point the arrow leads to, "-" when none.
  StatusLine::AddField("guide", []() -> std::string {
    GuideText* point = GuideText::Current();
    if (!point) return "-";
    std::string name = point->object().name();
    for (char& c : name)
      if (c == ' ') c = '_';
    return name;
  });
  // Where the rope's pull target is, from the throw until its time line
  // lets it go (for a car, when its wheels come back); "-" if none.
  StatusLine::AddField("pulled", []() -> std::string {
    GameController* gc = GameController::Instance.get();
    if (!gc || !gc->MainPlayer) return "-";
    auto* rope = gc->MainPlayer->GetComponent<RopeThrowController>();
    engine::SceneObject* target = rope ? rope->pullTarget() : nullptr;
    if (!target) return "-";
    engine::vec3 p = target->transform().position();
    // A person yanked off his feet is his rag doll: his own body has left
    // the world and his limbs are where he is.
    const auto* own = target->GetComponent<engine::RigidBody>();
    if (!own || !own->enabled()) {
      engine::vec3 sum(0.f);
      int n = 0;
      for (engine::RigidBody* limb : target->GetComponentsInChildren<engine::RigidBody>())
        if (limb->enabled() && &limb->object() != target) sum += limb->transform().position(), ++n;
      if (n > 0) p = sum / float(n);
    }
    char text[96];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", double(p.x), double(p.y), double(p.z));
    return text;
  });
  // Mesh renderers the frame draws from (enabled, on active objects): the
  // proximity culling lowers it once and it grows as the player goes.
  StatusLine::AddField("drawn", []() -> std::string {
    GameController* gc = GameController::Instance.get();
    if (!gc) return "-";
    return std::to_string(gc->scene().System<engine::render::RenderWorld>().meshes.size());
  });
  // The shop in front of the player: "gun:N" while the gun shop shows item
  // N, "store" while the in-game store is open, "-" otherwise.
  StatusLine::AddField("shop", []() -> std::string {
    GameUI* ui = GameUI::Instance.get();
    if (!ui) return "-";
    if (const auto& gun = ui->panels.GunShopPannel; gun && gun->activeInHierarchy())
      if (auto* store = gun->GetComponent<Store>()) return "gun:" + std::to_string(store->shownItem());
    if (ui->panels.gameplayStore && ui->panels.gameplayStore->activeInHierarchy()) return "store";
    return "-";
  });
  // Who has the mouse: "look" while it turns the camera, "free" while the
  // interface (or Left Alt, or another window) has it.
  StatusLine::AddField("pointer", []() -> std::string {
    return engine::Input::pointerMode() == engine::PointerMode::Captured ? "look" : "free";
  });
  // What the pad's buttons mean now: OnFoot, Shooting, Driving, OnWall, Menu.
  StatusLine::AddField("situation", []() -> std::string {
    const std::string& s = engine::Input::situation();
    return s.empty() ? "-" : s;
  });
  // The world's sounds, placed where they happen: how many play, and how
  // many of them the camera hears above a whisper (a tenth of full volume).
  StatusLine::AddField("sounds", []() -> std::string {
    engine::Engine* e = engine::Engine::Current();
    const auto* audio = e && e->scenes().hasActive() ? e->scene().FindSystem<engine::AudioSystem>() : nullptr;
    if (!audio) return "-";
    int playing = 0, heard = 0;
    for (const engine::AudioSource* s : audio->sources()) {
      if (!s->spatial || !s->isPlaying()) continue;
      ++playing;
      if (s->volume * s->distanceGain() > 0.1f) ++heard;
    }
    return std::to_string(playing) + "/" + std::to_string(heard);
  });
  // A help overlay on screen (the city view's orbit controls): "on" while
  // one draws, "-" otherwise.
  StatusLine::AddField("help", []() -> std::string {
    engine::Engine* e = engine::Engine::Current();
    const HelpText* help = e && e->scenes().hasActive() ? e->scene().FindObjectOfType<HelpText>() : nullptr;
    return help && help->isActiveAndEnabled() ? "on" : "-";
  });
  // Cars and people the far planner moves now (out of the hero's reach,
  // out of the physics world); "-" where the scene simulates all in full.
  StatusLine::AddField("far", []() -> std::string {
    GameController* gc = GameController::Instance.get();
    if (!gc || !kits::SimulationDetail::Instance()) return "-";
    int cars = 0, people = 0;
    for (const kits::VehicleAI* ai : gc->scene().FindObjectsOfType<kits::VehicleAI>()) cars += ai->isFar();
    for (const AICharacterControl* p : gc->scene().FindObjectsOfType<AICharacterControl>())
      people += p->isFar();
    return std::to_string(cars) + "/" + std::to_string(people);
  });
}

}  // namespace app
