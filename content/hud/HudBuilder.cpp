#include "content/hud/HudBuilder.h"

#include <string>
#include <string_view>

#include "content/hud/GamePlayStoreUi.h"
#include "content/hud/GunShopUi.h"
#include "content/hud/HudIcons.h"
#include "content/hud/HudPieces.h"
#include "content/scenes/AchievementListUi.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/SceneUi.h"
#include "content/scenes/VideoStoreUi.h"
#include "content/sound/SharedClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/economy/DestroyMoneyItem.h"
#include "game/economy/MoneyCounterAdd.h"
#include "game/economy/Store.h"
#include "game/economy/WatchVideoStore.h"
#include "game/missions/GameOvertTextType.h"
#include "game/missions/TimerCountDown.h"
#include "game/ui/CoinImageFlight.h"
#include "game/ui/FocusPause.h"
#include "game/ui/GameUI.h"
#include "game/ui/GuideKeys.h"

namespace content {
namespace {

using namespace engine;
using namespace content::hud;
namespace icons = content::hud_icons;

// The map cameras fly above the tallest roof; the hero's marker floats
// between them and the city.
constexpr float kMapPlaneHeight = 90.f;
// The map cameras look through a negative orthographic size: the picture is
// turned half round, which the cameras' extra 180-degree yaw undoes.
constexpr float kMiniMapSize = -45.f;
constexpr float kBigMapSize = -420.f;
constexpr float kBigMapZoomStep = 60.f;

// What an action's keys read as on the pause panel: the keys bound now, so
// a key rebound in the settings shows here in the next level.
std::string Keys(std::string_view action, bool firstOnly = false) {
  std::string out;
  for (const std::string& key : Input::ButtonKeys(action)) {
    const std::string name = key == "Mouse 0"   ? "Left click"
                             : key == "Mouse 1" ? "Right click"
                             : key == "Mouse 2" ? "Middle click"
                                                : key;
    out += (out.empty() ? "" : " / ") + name;
    if (firstOnly) break;
  }
  return out.empty() ? "-" : out;
}

// Two actions on one line: "X / Z   punch / kick", or one key for both.
std::string Pair(std::string_view a, std::string_view b, const std::string& both, const std::string& each) {
  const std::string ka = Keys(a), kb = Keys(b);
  return ka == kb ? ka + "   " + both : ka + " / " + kb + "   " + each;
}

std::string ControlsText() {
  std::string t;
  t += Keys("MoveForward", true) + " " + Keys("MoveLeft", true) + " " + Keys("MoveBack", true) + " " +
       Keys("MoveRight", true) + "   move, drive\n";
  t += Keys("Sprint") + "   sprint (spends stamina)\n";
  t += Pair("Jump", "Handbrake", "jump, handbrake", "jump / handbrake") + "\n";
  t += "Mouse   look      " + Keys("Fire") + "   shoot\n";
  t += Pair("Guns", "Fists", "shoot or fight controls", "shoot / fight controls") + "\n";
  t += Pair("Punch", "Kick", "punch, kick", "punch / kick") + "      " +
       Pair("NextGun", "Rope", "switch gun, throw the rope", "switch gun / rope") + "\n";
  t += Keys("JumpToGround") + "   drop off a wall      " + Pair("MagicArea", "MagicThrow", "magic", "magic") +
       "\n";
  t += Keys("GetIn") + "   get in or out of a car\n";
  t += Keys("CameraView") + "   car camera      " + Keys("Reset") + "   free a stuck player\n";
  t += Keys("Pause") + "   pause / resume      Pad: Start pauses, B goes back";
  return t;
}

ui::Slider& Bar(Scene& s, const char* name, SceneObject& parent, vec2 position, ui::Color fill) {
  auto& o = Element(s, name, parent, {0, 1}, {0, 1}, position, {230, 18});
  auto& bar = o.AddComponent<ui::Slider>();
  bar.minValue = 0;
  bar.maxValue = 100;
  bar.handleSize = 0;
  bar.interactable = false;
  bar.raycastTarget = false;
  bar.fillColor = fill;
  bar.backgroundColor = {0.05f, 0.06f, 0.08f, 0.7f};
  bar.SetValueWithoutNotify(100);
  return bar;
}

// Counters down the right edge: an icon, then the number.
ui::Text& Counter(Scene& s, const char* name, SceneObject& parent, float y, icons::TexturePtr icon,
                  ui::Color iconTint = ui::Colors::White) {
  auto& row = Element(s, name, parent, {1, 1}, {1, 1}, {-20, y}, {190, 40});
  Picture(s, "Icon", row, {0, 0.5f}, {0, 0.5f}, {0, 0}, {38, 38}, std::move(icon), iconTint);
  return Text(s, "Value", row, {1, 0.5f}, {1, 0.5f}, {0, 0}, {140, 40}, "0", 30, ui::TextAnchor::MiddleRight);
}

void BuildPlayPanel(Scene& s, SceneObject& canvas, GameUI& hud) {
  auto& main = s.CreateObject("mainPannel", &canvas.transform());
  main.AddComponent<ui::RectTransform>().Stretch();
  hud.panels.mainPannel = main;

  // Health and stamina, top left.
  Picture(s, "Health Icon", main, {0, 1}, {0, 1}, {18, -16}, {28, 28}, icons::Heart(), {1, 0.3f, 0.3f, 1});
  hud.healthBar = Bar(s, "healthBar", main, {54, -21}, {0.9f, 0.22f, 0.2f, 1});
  auto& staminaPanel = Element(s, "Staminapannel", main, {0, 1}, {0, 1}, {0, -50}, {300, 34});
  Picture(s, "Stamina Icon", staminaPanel, {0, 1}, {0, 1}, {18, -2}, {28, 28}, icons::Runner(),
          {0.4f, 0.85f, 1, 1});
  hud.staminaBar = Bar(s, "staminaBar", staminaPanel, {54, -7}, {0.3f, 0.75f, 1, 1});
  hud.panels.Staminapannel = staminaPanel;

  // The race rank under the bars, the wrong-way banner across the top.
  auto& rank =
      Text(s, "RankText", main, {0, 1}, {0, 1}, {20, -96}, {200, 70}, "", 56, ui::TextAnchor::MiddleLeft);
  rank.color = kAccent;
  hud.RankText = rank;
  auto& wrong = Element(s, "wrongWayPannel", main, {0.5f, 1}, {0.5f, 1}, {0, -120}, {420, 70});
  auto& wrongBack = wrong.AddComponent<ui::Image>();
  wrongBack.sprite = icons::Card();
  wrongBack.color = {0.85f, 0.1f, 0.1f, 0.85f};
  wrongBack.raycastTarget = false;
  Text(s, "Label", wrong, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 70}, "WRONG WAY", 44);
  wrong.SetActive(false);
  hud.panels.wrongWayPannel = wrong;

  // Coins and ammunition, top right.
  hud.panels.money = Counter(s, "Coins", main, -14, icons::Coin());
  hud.panels.AmmoText = Counter(s, "Ammo", main, -58, icons::Bullet());

  // The button column on the right.
  const char* names[] = {"btnPause", "btnHelp", "btnInGamePannel", "btnAchivementBtn"};
  icons::TexturePtr pictures[] = {icons::Pause(), icons::Help(), icons::Cart(), icons::Trophy()};
  for (int i = 0; i < 4; ++i)
    IconButton(s, hud, names[i], main, {1, 1}, {1, 1}, {-20, -110.f - 70.f * i}, 60, pictures[i]);
  // The big map's button opens it (GameUI::ShowBigMap), under the column.
  auto& mapButton = IconButton(s, hud, "btnBigMap", main, {1, 1}, {1, 1}, {-20, -390}, 60, icons::Map());
  Ref<GameUI> ref(hud);
  mapButton.onClickName = nullptr;
  mapButton.onClick = [ref] {
    if (ref) ref->ShowBigMap(true);
  };
  // The gun shop's button, shown while the hero stands at a shop.
  auto& shop =
      IconButton(s, hud, "btnGunShop", main, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -150}, 90, icons::Gun());
  Text(s, "Caption", shop.object(), {0.5f, 0}, {0.5f, 1}, {0, -4}, {200, 30}, "GUN SHOP", 22);
  shop.object().SetActive(false);
  hud.panels.ShopButton = shop.object();

  // The minimap, bottom left: a frame over the map camera's viewport.
  auto& mini = Picture(s, "miniMap", main, {0, 0}, {0, 0}, {20, 20}, {210, 210}, icons::Frame());
  hud.panels.miniMap = mini.object();

  // The vehicle dial, bottom right, with the car radio beside it.
  auto& dial = Picture(s, "tachometer", main, {1, 0}, {1, 0}, {-20, 20}, {220, 220}, icons::DialFace());
  auto& needle = Picture(s, "tachometerNeedle", dial.object(), {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {16, 92},
                         icons::Needle());
  needle.rectTransform().rotation = 175;
  hud.vehicleUI.tachometerNeedle = needle;
  hud.vehicleUI.speedText =
      Text(s, "speedText", dial.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {120, 44}, "0", 38);
  Text(s, "Unit", dial.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -64}, {120, 22}, "km/h", 17);
  hud.vehicleUI.gearText =
      Text(s, "gearText", dial.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {62, 30}, {50, 44}, "N", 36);
  auto& shiftTrack = Element(s, "Power Shift", dial.object(), {0.5f, 0}, {0.5f, 0}, {0, 16}, {110, 10});
  auto& track = shiftTrack.AddComponent<ui::Image>();
  track.color = {0.05f, 0.06f, 0.08f, 0.7f};
  track.raycastTarget = false;
  auto& shift = Picture(s, "barShiftGUI", shiftTrack, {0, 0.5f}, {0, 0.5f}, {0, 0}, {110, 10}, nullptr,
                        {0.3f, 0.85f, 1, 1});
  hud.vehicleUI.barShiftGUI = shift;
  dial.object().SetActive(false);
  hud.panels.tachometer = dial.object();

  auto& radio = Element(s, "musicPannel", main, {1, 0}, {1, 0}, {-250, 20}, {70, 70});
  auto& on =
      IconButton(s, hud, "btnChangeMusic", radio, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, 64, icons::Note());
  auto& off = IconButton(s, hud, "btnChangeMusicOff", radio, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, 64,
                         icons::NoteOff());
  on.object().SetActive(false);
  hud.vehicleUI.musicOnbtn = on.object();
  hud.vehicleUI.musicOffbtn = off.object();
  radio.SetActive(false);
  hud.vehicleUI.musicPannel = radio;

  // The tutorial picture, until the player has dismissed it once.
  auto& tutorial = Element(s, "toturailImg", main, {0, 0.5f}, {0, 0.5f}, {20, 70}, {520, 150});
  auto& tBack = tutorial.AddComponent<ui::Image>();
  tBack.sprite = icons::Card();
  tBack.color = kCardColour;
  Picture(s, "Keys", tutorial, {0, 0.5f}, {0, 0.5f}, {14, 0}, {130, 130}, icons::KeysPicture());
  Text(s, "Hint", tutorial, {0, 1}, {0, 1}, {156, -12}, {350, 80},
       GuideKeys::Fill("Move with {Move}, sprint with {Run},\nlook with {Look}. {Pause} pauses."), 19,
       ui::TextAnchor::UpperLeft);
  TextButton(s, hud, "btnToturail", tutorial, {1, 0}, {-80, 32}, {130, 44}, "GOT IT");
  hud.toturailImg = tutorial;
}

// The rope's buttons, a column left of the right thumb's controls (where
// the touch scheme's own rope zones would be, which stay off): the rope,
// the hop up the wall, the drop to the ground. Built hidden and named into
// GameUI's table like every HUD button (which has no entry for them); the
// hero's rope controller adds its own handler when he is placed and shows
// each one when it applies. The key that does the same sits in the corner.
void BuildRopeButtons(Scene& s, SceneObject& main, GameUI& hud) {
  struct RopeButton {
    const char* name;
    icons::TexturePtr icon;
    const char* key;
    Ref<ui::Button>* field;
  };
  const RopeButton buttons[] = {{"RayCasterBtn", icons::RopeHook(), "Q", &hud.ropeUI.RayCasterBtn},
                        {"moveUpBtn", icons::ClimbUp(), "Space", &hud.ropeUI.moveUpBtn},
                        {"jumpToGroundBtn", icons::DropDown(), "J", &hud.ropeUI.jumpToGroundBtn}};
  float y = -105;
  for (const RopeButton& button : buttons) {
    auto& b = IconButton(s, hud, button.name, main, {1, 1}, {1, 1}, {-250, y}, 90, button.icon);
    Text(s, "Key", b.object(), {1, 0}, {1, 0}, {-6, 2}, {80, 22}, button.key, 16, ui::TextAnchor::LowerRight);
    b.object().SetActive(false);
    *button.field = b;
    y -= 105;
  }
}

void BuildOverlays(Scene& s, SceneObject& canvas, GameUI& hud) {
  Ref<GameUI> ref(hud);

  auto& pause = Overlay(s, "pausePannel", canvas, {640, 560}, "PAUSED");
  auto& pauseCard = CardOf(pause);
  Text(s, "Controls", pauseCard, {0.5f, 1}, {0.5f, 1}, {0, -86}, {580, 300}, ControlsText(), 21,
       ui::TextAnchor::UpperLeft);
  TextButton(s, hud, "btnResume", pauseCard, {0.5f, 0}, {-200, 60}, {180, 60}, "RESUME");
  TextButton(s, hud, "btnRestart", pauseCard, {0.5f, 0}, {0, 60}, {180, 60}, "RESTART");
  TextButton(s, hud, "btnMainMenu", pauseCard, {0.5f, 0}, {200, 60}, {180, 60}, "MENU");
  // The in-game store from the pause panel: the pause gives way to the
  // store's own (which keeps the game stopped), so closing the store
  // leaves nothing of the pause behind, the silenced sound included.
  auto& shop = TextButton(s, hud, "btnPauseStore", pauseCard, {0.5f, 0}, {0, 140}, {260, 60}, "STORE",
                          {0.2f, 0.62f, 0.3f, 1});
  shop.onClickName = nullptr;
  shop.onClick = [ref] {
    if (!ref) return;
    ref->btnClick("btnResume");
    ref->btnClick("btnInGamePannel");
  };
  hud.panels.pausePannel = pause;

  auto& help = Overlay(s, "helpPannel", canvas, {640, 460}, "HOW TO PLAY");
  auto& helpCard = CardOf(help);
  Text(s, "Text", helpCard, {0.5f, 1}, {0.5f, 1}, {0, -86}, {580, 260},
       "Reach the goal of the level: the green finish,\nthe last bottle, the race line.\n"
       "Drive through the coins on the roads with a\ncity car to earn 10 each.\n"
       "A won level pays 500 coins and opens the next.\nSprinting spends stamina; rest to refill it.",
       22, ui::TextAnchor::UpperLeft);
  TextButton(s, hud, "btnGotIt", helpCard, {0.5f, 0}, {0, 56}, {200, 60}, "GOT IT");
  hud.panels.helpPannel = help;

  auto& ammo = Overlay(s, "AmmoOutPannel", canvas, {560, 330}, "OUT OF AMMO", {1, 0.45f, 0.35f, 1});
  auto& ammoCard = CardOf(ammo);
  Picture(s, "Icon", ammoCard, {0.5f, 1}, {0.5f, 1}, {0, -84}, {70, 70}, icons::Bullet());
  Text(s, "Text", ammoCard, {0.5f, 1}, {0.5f, 1}, {0, -160}, {520, 40},
       "Watch a short video for more ammunition?", 22);
  TextButton(s, hud, "btnWatchVideo", ammoCard, {0.5f, 0}, {-120, 56}, {210, 60}, "WATCH VIDEO",
             {0.2f, 0.62f, 0.3f, 1});
  TextButton(s, hud, "btnCancel", ammoCard, {0.5f, 0}, {120, 56}, {210, 60}, "NO THANKS",
             {0.35f, 0.37f, 0.42f, 1});
  hud.panels.AmmoOutPannel = ammo;

  BuildGamePlayStore(s, canvas, hud);

  // The same achievement list as the menu's, its badge on the HUD's trophy
  // button; the HUD opens and closes it (pausing the game).
  SceneObject* trophy = nullptr;
  if (hud.panels.mainPannel)
    if (Transform* t = hud.panels.mainPannel->transform().Find("btnAchivementBtn")) trophy = &t->object();
  AchievementListParts achievements = BuildAchievementList(s, canvas, trophy, "btnAchivementClose");
  achievements.backButton->GetComponent<ui::Button>()->onClickName =
      [h = Ref<GameUI>(hud)](const std::string& n) {
        if (h) h->btnClick(n);
      };
  hud.panels.AchivementPannel = *achievements.panel;

  Store& gunShop = BuildGunShopPanel(s, canvas, hud);

  // Coins for reward videos: the video store, opened from its coin button
  // beside the balance (the column below reaches the dial's top on a wide
  // window); it pauses the game while it shows.
  WatchVideoStore& videos = BuildVideoStorePanel(s, canvas, hud.panels.mainPannel.get(), &gunShop.object());
  gunShop.WatchVideoPannel = videos.videoStore;
  if (hud.panels.mainPannel) {
    auto& open = IconButton(s, hud, "BtnWatchVideoPannel", *hud.panels.mainPannel, {1, 1}, {1, 1},
                            {-215, -14}, 60, icons::Coin());
    Text(s, "Plus", open.object(), {1, 0}, {1, 0}, {-3, 1}, {24, 26}, "+", 26, ui::TextAnchor::LowerRight)
        .color = kAccent;
    open.onClickName = [v = Ref<WatchVideoStore>(videos)](const std::string& n) {
      if (v) v->BtnClick(n);
    };
  }

  // The big map: the map camera's picture inside a frame, zoom and close.
  auto& big = s.CreateObject("bigMap", &canvas.transform());
  big.AddComponent<ui::RectTransform>().Stretch();
  Picture(s, "Frame", big, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 660}, icons::Frame());
  Text(s, "Title", big, {0.5f, 1}, {0.5f, 1}, {0, -40}, {400, 50}, "CITY MAP", 36);
  auto bind = [&](const char* name, float y, const std::string& caption, std::function<void(GameUI&)> act) {
    // Inside the frame's border, over the map's right-hand margin.
    auto& b = TextButton(s, hud, name, big, {1, 1}, {-205, y}, {120, 60}, caption);
    b.onClickName = nullptr;
    b.onClick = [ref, act] {
      if (ref) act(*ref);
    };
  };
  bind("btnZoomIn", -120, "+", [](GameUI& ui) { ui.MapSize(kBigMapZoomStep); });
  bind("btnZoomOut", -190, "-", [](GameUI& ui) { ui.MapSize(-kBigMapZoomStep); });
  bind("btnCloseMap", -260, "CLOSE", [](GameUI& ui) { ui.ShowBigMap(false); });
  big.SetActive(false);
  hud.panels.bigMap = big;
}

void BuildEndPanels(Scene& s, SceneObject& canvas, GameUI& hud) {
  auto& over = Overlay(s, "gameOver", canvas, {620, 340}, "");
  auto& overCard = CardOf(over);
  auto& typed = Text(s, "Typed", overCard, {0.5f, 1}, {0.5f, 1}, {0, -40}, {580, 80}, "MISSION FAILED", 52);
  typed.color = {1, 0.4f, 0.3f, 1};
  // Types itself when the panel opens, then restarts the level unless the
  // player has chosen first.
  typed.object().AddComponent<GameOvertTextType>().txt = typed;
  Text(s, "Hint", overCard, {0.5f, 1}, {0.5f, 1}, {0, -130}, {580, 40}, "The level restarts in a moment.",
       22);
  TextButton(s, hud, "btnRestart", overCard, {0.5f, 0}, {-120, 60}, {200, 64}, "RESTART");
  TextButton(s, hud, "btnMainMenu", overCard, {0.5f, 0}, {120, 60}, {200, 64}, "MENU",
             {0.35f, 0.37f, 0.42f, 1});
  hud.panels.gameOver = over;

  auto& success = Overlay(s, "gameSuccess", canvas, {640, 420}, "MISSION COMPLETE", kAccent);
  auto& card = CardOf(success);
  hud.panels.playerPosition =
      Text(s, "playerPosition", card, {0.5f, 1}, {0.5f, 1}, {0, -90}, {300, 50}, "", 40);
  auto& reward = Element(s, "Reward", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {260, 70});
  Picture(s, "Coin", reward, {0, 0.5f}, {0, 0.5f}, {0, 0}, {60, 60}, icons::Coin());
  auto& rewardText = Text(s, "rewradMoneyText", reward, {1, 0.5f}, {1, 0.5f}, {0, 0}, {190, 70}, "0", 54,
                          ui::TextAnchor::MiddleLeft);
  rewardText.color = kAccent;
  auto& counter = success.AddComponent<MoneyCounterAdd>();
  counter.numOfiteration = 10;
  counter.rate = 0.12f;
  counter.rewradMoneyText = rewardText;
  auto& sound = success.AddComponent<engine::AudioSource>();
  sound.clip = SharedClip("Coin");
  sound.loop = true;
  sound.playOnAwake = false;
  counter.coinsSource = sound;
  counter.moneyItemPos = reward;
  counter.moneyItemParent = card;
  counter.moneyitem = Prefab("Reward Coin", [](Scene& scene) -> SceneObject& {
    auto& coin = scene.CreateObject("Reward Coin");
    auto& rt = coin.AddComponent<ui::RectTransform>();
    rt.SetAnchor({0.5f, 0.5f});
    rt.anchoredPosition = {-100, 10};
    rt.sizeDelta = {36, 36};
    auto& img = coin.AddComponent<ui::Image>();
    img.sprite = icons::Coin();
    img.raycastTarget = false;
    coin.AddComponent<DestroyMoneyItem>();
    coin.AddComponent<CoinImageFlight>();
    return coin;
  });
  // Restart and menu side by side at the foot of the card, the next level
  // wide above them: where a mode has no next level the panel drops it and
  // the pair below stays centred.
  struct EndButton {
    const char* name;
    vec2 position;
    vec2 size;
    const char* caption;
    ui::Color colour;
  };
  const EndButton buttons[] = {
      {"btnRestart", {-110, 56}, {190, 64}, "RESTART", kButtonColour},
      {"btnMainMenu", {110, 56}, {190, 64}, "MENU", kButtonColour},
      {"btnNext", {0, 136}, {410, 64}, "NEXT LEVEL", {0.2f, 0.62f, 0.3f, 1}},
  };
  for (const EndButton& e : buttons) {
    auto& b = TextButton(s, hud, e.name, card, {0.5f, 0}, e.position, e.size, e.caption, e.colour);
    // Shown once the count-up has paid.
    b.object().SetActive(false);
    counter.button.push_back(b.object());
    if (std::string(e.name) == "btnNext") hud.nextLevelButton = b.object();
  }
  hud.moneyCounter = counter;
  hud.panels.gameSuccess = success;

  // The shooting man's failure popup: types its line, then restarts.
  auto& fail = Overlay(s, "Missionfail", canvas, {620, 220}, "");
  auto& failText = Text(s, "Typed", CardOf(fail), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {580, 120},
                        "MISSION FAILED\nNever shoot the man", 44);
  failText.color = {1, 0.4f, 0.3f, 1};
  failText.object().AddComponent<GameOvertTextType>().txt = failText;
  hud.missionFailPopup = fail;

  auto& loading = Overlay(s, "LoadingBar", canvas, {420, 140}, "LOADING...");
  hud.panels.LoadingBar = loading;
}

// A map's camera: straight down onto the map plane, orthographic, over its
// own background colour.
render::Camera& MapCamera(Scene& s, const char* name, float size, float depth, float farClip, vec4 background) {
  auto& o = s.CreateObject(name);
  auto& cam = o.AddComponent<render::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = size;
  cam.depth = depth;
  cam.nearClip = 1;
  cam.farClip = farClip;
  cam.clear = render::ClearMode::SolidColor;
  cam.backgroundColor = background;
  cam.fog = false;
  o.transform().SetPosition({0, kMapPlaneHeight + 10, 0});
  o.transform().SetEulerAngles({90, 180, 0});
  return cam;
}

void BuildMapViews(Scene& s, GameUI& hud) {
  auto& plane = s.CreateObject("Map Plane");
  plane.transform().SetPosition({0, kMapPlaneHeight, 0});
  hud.mapUI.mapPlane = plane;

  auto& miniCam = MapCamera(s, "MiniMap Camera", kMiniMapSize, 5, 400, {0.16f, 0.2f, 0.16f, 1});
  // Where the minimap frame sits at the reference size; the HUD fits it to
  // the frame on screen each frame.
  miniCam.viewport = {0.02f, 0.04f, 0.16f, 0.28f};
  hud.mapUI.miniMapView = miniCam;

  // As low as the minimap's: from higher up the city would sink in fog.
  auto& bigCam = MapCamera(s, "bigMapViewCamera", kBigMapSize, 6, 800, {0.12f, 0.15f, 0.2f, 1});
  SceneObject& big = bigCam.object();
  big.SetActive(false);
  hud.mapUI.bigMapView = bigCam;
  hud.mapUI.bigMapViewCamera = big;

  // The hero's marker: a flat arrow drawn upright (tip up +y), which the
  // HUD's pitch of 90 lays face up and pointing where the hero faces.
  auto& marker = s.CreateObject("Player Map Icon");
  const vec4 yellow{1, 0.85f, 0.1f, 1};
  for (auto* part : {&Prop(s, "Shaft", render::Mesh::Box(vec3(2.6f, 6, 0.4f)), yellow, vec3(0, -1, 0), 0,
                           &marker.transform()),
                     &Prop(s, "Head", render::Mesh::Box(vec3(4.6f, 4.6f, 0.4f)), yellow, vec3(0, 2.2f, 0), 0,
                           &marker.transform())}) {
    if (auto* mr = part->GetComponent<render::MeshRenderer>()) mr->material.unlit = true;
    if (part->name() == "Head") part->transform().SetLocalRotation(Mathf::Euler(vec3(0, 0, 45)));
  }
  GameUI::instPlayerIcon = marker;
}

}  // namespace

GameUI& BuildHud(Scene& s, SceneObject& canvas) {
  auto& hud = canvas.AddComponent<GameUI>();
  canvas.AddComponent<FocusPause>();
  BuildPlayPanel(s, canvas, hud);
  BuildRopeButtons(s, *hud.panels.mainPannel, hud);
  BuildOverlays(s, canvas, hud);
  BuildEndPanels(s, canvas, hud);
  BuildMapViews(s, hud);
  // What the player clicks on: while one shows, the mouse leaves the camera
  // and the highlight of the arrow keys and the pad walks its buttons.
  const GameUI::ObjectRef* needPointer[] = {
      &hud.panels.pausePannel,   &hud.panels.helpPannel,       &hud.panels.AmmoOutPannel,
      &hud.panels.gameplayStore, &hud.panels.AchivementPannel, &hud.panels.GunShopPannel,
      &hud.panels.bigMap,        &hud.panels.gameOver,         &hud.panels.gameSuccess,
      &hud.panels.ShopButton,
  };
  for (const GameUI::ObjectRef* ref : needPointer)
    if (*ref && !(*ref)->GetComponent<ui::PointerPanel>()) (*ref)->AddComponent<ui::PointerPanel>();
  // Escape and the pad's B close what is open, as its own close button does.
  // The end panels have no way back: the level is over, and a stray press
  // must not throw the player out of its result.
  const std::pair<const GameUI::ObjectRef*, const char*> wayBack[] = {
      {&hud.panels.pausePannel, "btnResume"},   {&hud.panels.helpPannel, "btnGotIt"},
      {&hud.panels.AmmoOutPannel, "btnCancel"}, {&hud.panels.gameplayStore, "btnCloseStore"},
      {&hud.panels.bigMap, "btnCloseMap"},
  };
  for (const auto& [ref, button] : wayBack)
    if (*ref) ui_build::WayBack(**ref, button);
  return hud;
}

void AddShootingHud(Scene& s, GameController& gc) {
  if (!gc.Canvas) return;
  auto* hud = gc.Canvas->GetComponent<GameUI>();
  if (!hud || !hud->panels.mainPannel) return;
  SceneObject& main = *hud->panels.mainPannel;
  // Kills against the level's target, top centre.
  auto& kills = Element(s, "Kills", main, {0.5f, 1}, {0.5f, 1}, {0, -14}, {260, 44});
  Picture(s, "Icon", kills, {0, 0.5f}, {0, 0.5f}, {0, 0}, {38, 38}, icons::Skull());
  hud->totalKill = Text(s, "totalKill", kills, {0, 0.5f}, {0, 0.5f}, {46, 0}, {90, 44}, "0", 32,
                        ui::TextAnchor::MiddleRight);
  Text(s, "Of", kills, {0, 0.5f}, {0, 0.5f}, {140, 0}, {20, 44}, "/", 32);
  hud->targetKill = Text(s, "Target Count", kills, {0, 0.5f}, {0, 0.5f}, {162, 0}, {90, 44}, "0", 32,
                         ui::TextAnchor::MiddleLeft);
  auto& clock = Element(s, "Level Timer", *hud->panels.mainPannel, {0.5f, 1}, {0.5f, 1}, {0, -62}, {200, 50});
  Picture(s, "Icon", clock, {0, 0.5f}, {0, 0.5f}, {10, 0}, {40, 40}, icons::Clock());
  auto& label = Text(s, "timerText", clock, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {130, 50}, "00:00", 38,
                     ui::TextAnchor::MiddleRight);
  clock.AddComponent<TimerCountDown>().timerText = label;
}

}  // namespace content
