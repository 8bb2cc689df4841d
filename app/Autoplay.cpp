#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/GameSuccessPoint.h"
#include "game/missions/InfoItem.h"
#include "game/missions/MegaRampFinishedPoint.h"
#include "game/ui/GameUI.h"
#include "game/ui/MainMenu.h"
#include "kits/ads/AdsService.h"
#include "kits/ads/SponsoredBreakPanel.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleAI.h"

namespace app {
namespace {

using engine::vec3;

Autoplay* g_current = nullptr;

float Flat(vec3 a, vec3 b) { return glm::length(vec3(a.x - b.x, 0, a.z - b.z)); }

// The mode choice's button for each mode the menu offers.
const char* ModeButton(int mode) {
  switch (mode) {
    case GameMode::Chase:
      return "BtnChaseMode";
    case GameMode::MegaRamp:
      return "BtnDriveMode";
    case GameMode::Shooting:
      return "BtnShootMode";
    case GameMode::Racing:
      return "BtnRaceMode";
    case GameMode::OpenWorld:
      return "BtOpenWorldMode";
    case GameMode::Stunt:
      return "BtnStuntMode";
  }
  return nullptr;
}

// The nearest active object with a component of type T, or null.
template <typename T>
engine::SceneObject* NearestActive(engine::Scene& scene, vec3 from) {
  engine::SceneObject* best = nullptr;
  float bestD = std::numeric_limits<float>::infinity();
  for (T* t : scene.FindObjectsOfType<T>()) {
    const float d = Flat(t->transform().position(), from);
    if (d < bestD) bestD = d, best = &t->object();
  }
  return best;
}

}  // namespace

Autoplay::Autoplay(uint64_t seed) : rng_(std::mt19937::result_type(seed ^ (seed >> 32))) { g_current = this; }

Autoplay::~Autoplay() {
  if (g_current == this) g_current = nullptr;
}

Autoplay* Autoplay::Current() { return g_current; }

bool Autoplay::ClickSoon(const std::string& name, float pause) {
  if (sinceClick_ < pause) return false;
  if (!hands_.Click(name)) return false;
  engine::Log::Info("bot: clicks ", name);
  sinceClick_ = 0;
  return true;
}

void Autoplay::NewScene(engine::Scene& scene) {
  scene_ = &scene;
  sceneName_ = scene.name();
  hands_.ReleaseEverything();
  driver_.Reset();
  walker_.Reset();
  lanes_ = LaneRoutes();
  sceneClock_ = 0;
  panelFor_ = 0;
  lastPanel_.clear();
  nextTried_ = false;
  headingSet_ = false;
}

void Autoplay::Poll(float) {
  hands_.BeginPoll();
  engine::Engine* engine = engine::Engine::Current();
  if (!engine || !engine->scenes().hasActive()) return;
  engine::Scene& scene = engine->scene();
  if (&scene != scene_ || scene.name() != sceneName_) NewScene(scene);
  // The bot's own clock runs on real frame time: menus and pauses stop
  // the game's.
  dt_ = engine::Time::unscaledDeltaTime();
  sceneClock_ += dt_;
  sinceClick_ += dt_;
  if (Overlays()) return;
  if (MainMenu::Instance) return Menu();
  GameUI* ui = GameUI::Instance.get();
  const std::string panel = ui ? ui->openPanelName() : "-";
  if (panel != lastPanel_) lastPanel_ = panel, panelFor_ = 0, nextTried_ = false;
  panelFor_ += dt_;
  if (panel != "-") return Panel(panel);
  if (GlobalConstant::isGameOver || GlobalConstant::isGameSuccess) {
    // The end panel opens after a delay; nothing to press until then.
    hands_.ReleaseEverything();
    doing_ = GlobalConstant::isGameOver ? "lost" : "won";
    return;
  }
  if (!GameController::Instance) {
    // A splash, an intro, a loading screen: they go on by themselves.
    doing_ = "watch";
    return;
  }
  if (homeMode_ == 0 && !menuChooses_) homeMode_ = GlobalConstant::Mode;
  PlayMode(scene, GlobalConstant::Mode);
}

bool Autoplay::Overlays() {
  // A sponsored break: skip it as soon as it lets the player.
  if (kits::AdsService* ads = kits::AdsService::Current(); ads && ads->showing()) {
    hands_.ReleaseEverything();
    doing_ = watchingReward_ ? "ad-reward" : "ad";
    // A break the bot asked for pays at its end: watched through. Any
    // other is skipped as soon as it lets the player.
    if (!watchingReward_ && ads->sponsoredBreak().canSkip() && sinceClick_ > 0.5f) {
      const engine::ui::Rect r = kits::SponsoredBreakPanel::SkipRect();
      hands_.ClickAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
      sinceClick_ = 0;
    }
    return true;
  }
  watchingReward_ = false;
  // The tutorial's dialogue: read it, then go on.
  if (BotHands::Visible("btnContinue") || BotHands::Visible("btnSkip")) {
    hands_.ReleaseEverything();
    doing_ = "dialogue";
    if (!ClickSoon("btnContinue", 1.5f)) ClickSoon("btnSkip", 1.5f);
    return true;
  }
  if (BotHands::Visible("btnToturail")) {
    doing_ = "tutorial-tip";
    ClickSoon("btnToturail", 1.5f);
  }
  return false;
}

void Autoplay::Menu() {
  hands_.ReleaseEverything();
  // A run that starts in the menu tries a mode drawn afresh each time.
  if (homeMode_ == 0) menuChooses_ = true;
  const std::string panel = MainMenu::Instance->OpenPanelName();
  doing_ = "menu-" + panel;
  if (sinceClick_ < 0.8f) return;
  // Questions and side panels: back to the way in.
  static const std::pair<const char*, const char*> away[] = {
      {"lostDataPannel", "btnNo"},      {"selectionPannel", "btnSelectionOk"},
      {"storePannel", "BtnStoreback"},  {"settingPannel", "btnBackSetting"},
      {"DailyReward", "btnCloseDaily"}, {"FightMode", "BtnHome"},
      {"mainMenu", "btnPlay"},
  };
  for (const auto& [name, button] : away)
    if (panel == name) {
      if (!ClickSoon(button)) ClickSoon("btnBackSetting");
      return;
    }
  if (panel == "ModeSelection") {
    int mode = homeMode_;
    if (!ModeButton(mode)) {
      static const int offered[] = {GameMode::Chase,  GameMode::MegaRamp,  GameMode::Shooting,
                                    GameMode::Racing, GameMode::OpenWorld, GameMode::Stunt};
      mode = offered[std::uniform_int_distribution<int>(0, 5)(rng_)];
    }
    ClickSoon(ModeButton(mode));
    return;
  }
  // A level list or the ramp's rides: one of those it may play, the newest
  // unlocked one more often than not.
  const bool rides = panel == "MegaRampVehicles";
  std::vector<std::string> open;
  for (int i = rides ? 1 : 0; i <= (rides ? 3 : 7); ++i) {
    const std::string name = (rides ? "Vehicle" : "Level") + std::to_string(i);
    if (BotHands::Visible(name)) open.push_back(name);
  }
  if (open.empty()) {
    // A screen the bot has no plan for: whichever way back it shows.
    for (const char* back : {"BtnHome", "BtnbackMode", "btnBackSetting", "BtnStoreback"})
      if (ClickSoon(back)) return;
    return;
  }
  const bool newest = std::uniform_int_distribution<int>(0, 1)(rng_) == 0;
  ClickSoon(newest ? open.back() : open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng_)]);
}

void Autoplay::Panel(const std::string& panel) {
  hands_.ReleaseEverything();
  doing_ = "panel-" + panel;
  if (panel == "gameOver" || panel == "gameSuccess") {
    // Long enough to see the coins counted up.
    if (panelFor_ < 3.f) return;
    doing_ = panel == "gameOver" ? "end-lost" : "end-won";
    const bool toMenu = std::uniform_int_distribution<int>(0, 4)(rng_) == 0;
    if (panel == "gameSuccess" && !nextTried_ && ClickSoon("btnNext")) {
      nextTried_ = true;  // a mode with no next level stays on the panel
      return;
    }
    if (sinceClick_ < 2.5f) return;
    if (!toMenu && ClickSoon("btnRestart")) return;
    if (!ClickSoon("btnMainMenu")) ClickSoon("btnRestart");
    return;
  }
  // The tutorial's dialogue box between its buttons (they are pressed
  // above as they show): wait, and close it only if it stays stuck.
  if (panel == "guidPannel") {
    doing_ = "dialogue";
    if (panelFor_ > 20.f) ClickSoon("btnExit", 3.f);
    return;
  }
  // Out of ammunition: half the time a reward video for more, as a player
  // who wants to go on shooting would.
  if (panel == "AmmoOutPannel" && panelFor_ > 1.f && std::uniform_int_distribution<int>(0, 1)(rng_) == 0 &&
      ClickSoon("btnWatchVideo")) {
    watchingReward_ = true;
    return;
  }
  static const std::pair<const char*, const char*> close[] = {
      {"pausePannel", "btnResume"},
      {"AmmoOutPannel", "btnCancel"},
      {"helpPannel", "btnGotIt"},
      {"gameplayStore", "btnCloseStore"},
      {"AchivementPannel", "btnAchivementClose"},
      {"GunShopPannel", "btnCloseGunShop"},
  };
  for (const auto& [name, button] : close)
    if (panel == name) {
      ClickSoon(button);
      return;
    }
  // The big map or anything else with no close button: Escape.
  if (panelFor_ > 2.f && sinceClick_ > 2.f) hands_.Tap("Escape"), sinceClick_ = 0;
}

void Autoplay::PlayMode(engine::Scene& scene, int mode) {
  GameController& gc = *GameController::Instance;
  engine::SceneObject* player = gc.MainPlayer.get();
  kits::VehicleAI* car = player ? player->GetComponent<kits::VehicleAI>() : nullptr;
  if (mode == GameMode::Shooting) {
    walker_.ShootBottles(hands_, scene, dt_);
    doing_ = "range-" + walker_.doing();
    return;
  }
  if (!car) {
    walker_.Play(hands_, scene, rng_, dt_);
    doing_ = "foot-" + walker_.doing();
    return;
  }
  const vec3 at = car->transform().position();
  if (!headingSet_) heading_ = car->transform().forward(), headingSet_ = true;
  if (mode == GameMode::Racing) {
    auto* tracker = car->GetComponent<InfoItem>();
    engine::SceneObject* point = tracker ? tracker->target.get() : nullptr;
    if (!point) {
      doing_ = "race-wait";
      return;
    }
    vec3 aim = point->transform().position();
    // Past a checkpoint's middle already: aim at the one after.
    if (auto* node = point->GetComponent<kits::PathNode>(); node && node->next && Flat(at, aim) < 12.f)
      aim = node->next->transform().position();
    driver_.Steer(hands_, *car, aim, 95.f, dt_);
    doing_ = "race-" + driver_.doing();
    return;
  }
  if (mode == GameMode::MegaRamp) {
    engine::SceneObject* deck = NearestActive<MegaRampFinishedPoint>(scene, at);
    vec3 lo(1e9f), hi(-1e9f);
    if (auto* box = deck ? deck->GetComponent<engine::BoxCollider>() : nullptr) box->GetBounds(lo, hi);
    if (at.x > lo.x && at.x < hi.x && at.z > lo.z && at.z < hi.z) {
      // On the deck: off the throttle, handbrake on, and wait out the win.
      hands_.Axis("Vertical", 0), hands_.Axis("Horizontal", 0), hands_.Hold("Space", true);
      doing_ = "ramp-landed";
      return;
    }
    hands_.Hold("Space", false);
    driver_.Straight(hands_, *car, heading_, dt_);
    doing_ = "ramp-" + driver_.doing();
    return;
  }
  if (mode == GameMode::Stunt) {
    // Flat out at the course's end line.
    engine::SceneObject* line = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (engine::SceneObject* o : scene.FindGameObjectsWithTag("win"))
      if (Flat(o->transform().position(), at) < best) best = Flat(o->transform().position(), at), line = o;
    const vec3 toward = line ? line->transform().position() - at : heading_;
    // The jumps over water want every bit of speed: the power shift too.
    driver_.Straight(hands_, *car, glm::length(vec3(toward.x, 0, toward.z)) > 1.f ? toward : heading_, dt_,
                     true);
    doing_ = "stunt-" + driver_.doing();
    return;
  }
  // The chase and any other car level: along the lanes to the finish.
  lanes_.Build(scene);
  engine::SceneObject* finish = NearestActive<GameSuccessPoint>(scene, at);
  if (!finish) {
    driver_.Straight(hands_, *car, heading_, dt_);
    doing_ = "drive-" + driver_.doing();
    return;
  }
  const vec3 goal = finish->transform().position();
  if (Flat(at, goal) < 25.f)
    driver_.Steer(hands_, *car, goal, 35.f, dt_);  // through the gate, not to a stop short of it
  else
    driver_.DriveTo(hands_, *car, lanes_, goal, dt_);
  doing_ = "chase-" + driver_.doing();
}

}  // namespace app
