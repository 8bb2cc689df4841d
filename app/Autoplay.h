#pragma once
// --autoplay: a bot that plays whatever scene is loaded the way a player
// would, through the same input layer (keys, sticks, mouse, clicks on the
// buttons it sees). It reads the game to decide - where the hero and the
// targets are, which panel shows - and never writes game state. In the menu
// it picks a mode and a level; in a level it plays toward the objective;
// at a level's end it goes on to the next level, or restarts, or goes back
// to the menu; it continues the tutorial's dialogues and skips sponsored
// breaks. Seeded, so a run repeats.
#include <cstdint>
#include <random>
#include <string>

#include "app/BotDriver.h"
#include "app/BotHands.h"
#include "app/BotWalker.h"
#include "engine/core/Mathf.h"
#include "engine/input/InputSource.h"

namespace engine {
class Scene;
}

namespace app {

class Autoplay : public engine::InputSource {
 public:
  explicit Autoplay(uint64_t seed);
  ~Autoplay() override;
  void Poll(float frameTime) override;
  // What the bot is doing, for the status line's bot= field.
  const std::string& doing() const { return doing_; }
  // The running bot, or null.
  static Autoplay* Current();

 private:
  void NewScene(engine::Scene& scene);
  bool Overlays();
  void Menu();
  void Panel(const std::string& panel);
  void PlayMode(engine::Scene& scene, int mode);
  // One click every so often, as a person reads before clicking.
  bool ClickSoon(const std::string& name, float pause = 0.8f);

  std::mt19937 rng_;
  BotHands hands_;
  BotDriver driver_;
  BotWalker walker_;
  LaneRoutes lanes_;
  engine::Scene* scene_ = nullptr;
  std::string sceneName_;
  float dt_ = 0, sceneClock_ = 0, sinceClick_ = 0, panelFor_ = 0;
  std::string lastPanel_;
  bool nextTried_ = false;
  bool watchingReward_ = false;  // a reward video the bot asked for shows
  int homeMode_ = 0;          // the mode the run started in: the menu picks it again
  bool menuChooses_ = false;  // started in the menu: it draws a mode each time
  bool headingSet_ = false;
  engine::vec3 heading_{0, 0, 1};
  std::string doing_ = "start";
};

}  // namespace app
