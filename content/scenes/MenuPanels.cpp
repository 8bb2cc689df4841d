// The main menu's panels: the main panel, the mode choice and each mode's
// level panel, settings, the daily reward, the achievement list, the store,
// and the questions on top. Draw order is build order: later is on top.
#include <string>

#include "content/scenes/AchievementListUi.h"
#include "content/scenes/DesktopToggles.h"
#include "content/scenes/MenuBuild.h"
#include "content/scenes/MenuData.h"
#include "content/scenes/MenuIcons.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/DefaultActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/ObjectSelection.h"
#include "game/missions/LevelSelection.h"
#include "game/ui/ControlsPanel.h"
#include "game/ui/DailyRewardPanel.h"
#include "game/ui/MainMenu.h"

namespace content::menu_build {
namespace {

using namespace engine;
namespace ub = ui_build;

// The colours the panels of this menu share, as red, green, blue and alpha from 0 to 1. The dim
// layer's alpha of 0.6 lets the picture behind a panel show through darkened, while the boxes at
// 0.92 and above are nearly solid so that their text stays readable.
struct PanelLook {
  ui::Color box{0.05f, 0.06f, 0.09f, 0.92f};
  ui::Color dim{0, 0, 0, 0.6f};
  ui::Color title{1, 0.85f, 0.3f, 1};
  ui::Color play{0.15f, 0.6f, 0.25f, 1};
  ui::Color lockedBox{0.12f, 0.12f, 0.15f, 0.95f};
  ui::Color tick{0.3f, 0.9f, 0.35f, 1};
};
constexpr PanelLook kLook{};

// Makes the shapes that the panels have in common. It holds plain references to the scene and the
// menu, so it is meant for the time of building; the click handler it installs captures a Ref to
// the menu instead of the builder, and can therefore outlive it.
class Builder {
 public:
  Builder(Scene& s, MainMenu& menu) : s_(s), menu_(menu) {}

  // A button that hands its own name to the menu controller.
  ui::Button& MenuButton(SceneObject& parent, const char* name, vec2 anchor, vec2 pos, vec2 size,
                         const std::string& caption) {
    // The object's name is also the message: the handler passes it to BtnClick, so renaming a
    // button changes what the controller is told. Callers that set onClick on the returned button
    // add to this handler and do not remove it.
    auto& b = ub::Button(s_, name, parent, anchor, pos, size, caption);
    b.onClickName = [menu = Ref<MainMenu>(menu_)](const std::string& n) {
      if (menu) menu->BtnClick(n);
    };
    return b;
  }

  // A titled box in the middle of its parent. The title is 300 narrower than the box, which leaves
  // 150 free on either side for the corner buttons: a BACK button 130 wide, centred 80 from the
  // edge, covers 15 to 145.
  SceneObject& Box(SceneObject& parent, const char* name, vec2 size, const char* title) {
    auto& box = ub::Element(s_, name, parent, {0.5f, 0.5f}, {0, 0}, size);
    box.AddComponent<ui::Image>().color = kLook.box;
    ub::Label(s_, "Title", box, {0.5f, 1}, {0, -40}, {size.x - 300, 50}, title, 38, kLook.title);
    return box;
  }

  // A clear, full-screen screen object (clicks pass through to nothing).
  SceneObject& Screen(SceneObject& parent, const char* name) {
    auto& p = ub::Panel(s_, name, parent, ui::Colors::Clear);
    p.raycastTarget = false;
    return p.object();
  }

  // A dimmed, full-screen screen that blocks what lies under it.
  SceneObject& Modal(SceneObject& parent, const char* name) {
    return ub::Panel(s_, name, parent, kLook.dim).object();
  }

  Scene& s_;
  MainMenu& menu_;
};

using ObjectRef = Ref<SceneObject>;
// Switches an object on or off for the click handlers. They keep a Ref and may run long after
// building, so an empty one is passed over.
void Show(const ObjectRef& o, bool on) {
  if (o) o->SetActive(on);
}

// The controls page, over the settings: every listed action in two
// columns, each a button that waits for its new key; the look settings and
// a reset below. "btnControls" on the settings box opens it.
void BuildControlsPage(Scene& s, Builder& b, SceneObject& canvas, SceneObject& setBox) {
  // The page is a child of the canvas and not of the settings box, so it covers the whole screen
  // and is shown and hidden on its own, with the settings still open beneath it.
  auto& page = b.Modal(canvas, "controlsPannel");
  auto& box = b.Box(page, "Box", {1240, 690}, "CONTROLS");
  auto& panel = page.AddComponent<ControlsPanel>();
  auto& back = ub::Button(s, "btnBackControls", box, {0, 1}, {80, -40}, {130, 48}, "BACK");
  back.onClick = [p = ObjectRef(page)] { Show(p, false); };
  // A rebinding takes Escape and B as the keys it waits for.
  ub::WayBack(page, "btnBackControls",
              [p = Ref<ControlsPanel>(panel)] { return p && !p->waitingFor().empty(); });
  auto& prompt = ub::Label(s, "Prompt", box, {0.5f, 1}, {0, -88}, {1100, 30}, "", 20, kLook.title);
  panel.prompt = prompt;
  std::vector<const engine::ActionDefault*> listed;
  for (const auto& a : engine::DefaultActions())
    if (a.listed) listed.push_back(&a);
  // Rounded up, so an odd count puts the extra action on the left: 15 actions give 8 and 7. With
  // no listed action this is 0, but then the loop that takes the remainder by it does not run.
  const size_t perColumn = (listed.size() + 1) / 2;
  for (size_t i = 0; i < listed.size(); ++i) {
    // A copy of the name, because the click handler keeps it after this loop and the list have
    // gone.
    const std::string action = listed[i]->name;
    const float x = i < perColumn ? -305.f : 305.f;
    // Rows are 22 high and 24 apart. A column has room for 19: the last is centred 122 + 18 * 24 =
    // 554 below the top and ends at 565, while the buttons at the foot begin at 690 - 90 - 24 =
    // 576. A twentieth row would run into them.
    const float y = -122.f - 24.f * float(i % perColumn);
    auto& row = ub::Button(s, ("bind" + action).c_str(), box, {0.5f, 1}, {x, y}, {600, 22}, action);
    row.onClick = [p = engine::Ref<ControlsPanel>(panel), action] {
      if (p) p->BeginRebind(action);
    };
    // The caption is handed to the panel together with its action name, so the panel can reach the
    // text of each row. The smaller font is needed to fit a row 22 high.
    if (auto* caption = row.object().transform().Find("Caption")) {
      auto* text = caption->object().GetComponent<ui::Text>();
      text->fontSize = 16;
      panel.rows.push_back({action, *text});
    }
  }
  ub::Label(s, "Look", box, {0.5f, 0}, {-470, 90}, {200, 36}, "LOOK SPEED", 22, ui::Colors::White);
  auto& sliderObj = ub::Element(s, "lookSpeed", box, {0.5f, 0}, {-190, 90}, {320, 22});
  auto& slider = sliderObj.AddComponent<ui::Slider>();
  // The lower end is 0.1 and not 0, so the slider itself cannot ask for a look speed of nothing.
  slider.minValue = 0.1f;
  slider.maxValue = 3.f;
  slider.fillColor = kLook.title;
  slider.onValueChanged = [p = engine::Ref<ControlsPanel>(panel)](float v) {
    if (p) p->SensitivityChanged(v);
  };
  panel.sensitivity = slider;
  auto& invert = ub::Button(s, "btnInvertY", box, {0.5f, 0}, {160, 90}, {260, 48}, "INVERT Y: OFF");
  invert.onClick = [p = engine::Ref<ControlsPanel>(panel)] {
    if (p) p->ToggleInvertY();
  };
  if (auto* caption = invert.object().transform().Find("Caption"))
    panel.invertCaption = *caption->object().GetComponent<ui::Text>();
  auto& reset = ub::Button(s, "btnResetControls", box, {0.5f, 0}, {440, 90}, {260, 48}, "RESET CONTROLS");
  reset.onClick = [p = engine::Ref<ControlsPanel>(panel)] {
    if (p) p->ResetToDefaults();
  };
  // The page starts hidden, and the button that opens it goes on the settings box, which is why
  // that box has to be built before this function is called.
  page.SetActive(false);
  auto& open = ub::Button(s, "btnControls", setBox, {0.5f, 1}, {0, -330}, {240, 56}, "CONTROLS");
  open.onClick = [p = ObjectRef(page)] { Show(p, true); };
}

// A level panel: the levels in two rows of four, each a button under a
// lock picture until the profile opens it.
LevelSelection& LevelPanel(Builder& b, SceneObject& canvas, const char* name, const char* title,
                           LevelSelection::Mode mode, SceneObject& modeSelection,
                           std::function<void(int)> start) {
  // Each level panel is a dimmed screen with a LevelSelection on it. The panel component gets the
  // mode, the screen to return to and two parallel lists, buttons and locks; the caller supplies
  // what happens when a level is chosen.
  auto& screen = b.Modal(canvas, name);
  auto& box = b.Box(screen, "Box", {1000, 560}, title);
  auto& levels = screen.AddComponent<LevelSelection>();
  levels.mode = mode;
  levels.modeSelection = modeSelection;
  Ref<LevelSelection> ref(levels);
  for (int i = 0; i < menu_data::kLevelsPerMode; ++i) {
    // Fills the grid row by row from the upper left: level index 5 is column 1, row 1, which puts
    // it at (-115, -110). Cells of 200 by 140 at steps of 230 and 170 leave gaps of 30 both ways.
    const vec2 pos{-345.f + 230.f * float(i % 4), 60.f - 170.f * float(i / 4)};
    // Players count from 1 and the code from 0: the object named Level0 reads "LEVEL 1".
    const std::string number = std::to_string(i + 1);
    auto& button = ub::Button(b.s_, ("Level" + std::to_string(i)).c_str(), box, {0.5f, 0.5f}, pos, {200, 140},
                              "LEVEL " + number);
    button.object().GetComponent<ui::Image>()->color = kLook.play;
    if (auto* caption = button.object().transform().Find("Caption"))
      caption->object().GetComponent<ui::Text>()->fontSize = 32;
    // The argument is the index from 0, so the button that reads "LEVEL 3" carries 2. Both the
    // panel and the start function receive it in that form.
    button.clickArgument = i;
    // The panel hears of the click first, so whatever it does with the choice is done before start
    // runs. The start functions given below check their own reference to the menu.
    button.onClickInt = [ref, start](int level) {
      if (ref) ref->levelBtnClick(level);
      start(level);
    };
    // The lock has the same place and size as the button and is built after it, so it covers the
    // button completely whenever both are active.
    auto& lock = ub::Element(b.s_, ("Lock" + std::to_string(i)).c_str(), box, {0.5f, 0.5f}, pos, {200, 140});
    lock.AddComponent<ui::Image>().color = kLook.lockedBox;
    auto& padlock =
        ub::Element(b.s_, "Padlock", lock, {0.5f, 0.5f}, {0, 12}, {72, 72}).AddComponent<ui::Image>();
    padlock.sprite = menu_icons::Padlock();
    padlock.raycastTarget = false;
    ub::Label(b.s_, "Number", lock, {0.5f, 0}, {0, 22}, {180, 30}, "LEVEL " + number, 22,
              {0.6f, 0.6f, 0.65f, 1});
    // Locked until the panel opens it: the scene shows the lock, not the button.
    button.object().SetActive(false);
    // Entry i of both lists stands for the same level. Add to them in the same pass, or a lock
    // would be paired with another level's button.
    levels.levelButtons.emplace_back(button.object());
    levels.locksImg.emplace_back(lock);
  }
  // The name BtnHome is also how the Escape and pad handling at the end of BuildMenuPanels finds
  // this button, so the two have to change together.
  auto& back = b.MenuButton(box, "BtnHome", {0, 1}, {80, -40}, {130, 48}, "BACK");
  back.onClick = [ref] {
    if (ref) ref->BtnBack();
  };
  b.MenuButton(box, "BtnStore", {1, 1}, {-80, -40}, {130, 48}, "STORE");
  screen.SetActive(false);
  return levels;
}

}  // namespace

// The order of building carries meaning beyond what is drawn on top. The mode choice comes before
// the level panels, which return to it; those come before the mode buttons, which open them; and
// the way back is set up last, when the screens and their buttons exist.
void BuildMenuPanels(Scene& s, SceneObject& canvas, MainMenu& menu, SceneObject& stage) {
  Builder b(s, menu);
  Ref<MainMenu> menuRef(menu);

  // --- the balance, on every screen but the store's -----------------------
  auto& purse = ub::Element(s, "Purse", canvas, {1, 1}, {-170, -45}, {300, 60});
  // Built ahead of the panels, the purse lies under their dim layers instead of on top of them.
  purse.AddComponent<ui::Image>().color = kLook.box;
  auto& coin = ub::Element(s, "Coin", purse, {0, 0.5f}, {32, 0}, {40, 40}).AddComponent<ui::Image>();
  coin.sprite = menu_icons::Coin();
  coin.raycastTarget = false;
  // Aligned left so that a growing balance extends to the right, away from the coin. The coin ends
  // 52 from the purse's left edge and the text begins at 60.
  auto& money = ub::Label(s, "moneyText", purse, {0, 0.5f}, {120, 0}, {120, 44}, "0", 32, ui::Colors::White);
  money.alignment = ui::TextAnchor::MiddleLeft;
  menu.moneyText = money;
  auto& getCoins = ub::Button(s, "btnGetCoins", canvas, {1, 1}, {-170, -112}, {300, 54}, "");
  getCoins.object().GetComponent<ui::Image>()->color = {0.75f, 0.2f, 0.25f, 1};
  // The button's own centred caption is switched off, and a label shifted 25 to the right takes
  // its place to leave room for the video badge. The new label has the same name, so the old one
  // must be found before it is added.
  if (auto* caption = getCoins.object().transform().Find("Caption")) caption->object().SetActive(false);
  auto& badge =
      ub::Element(s, "Video", getCoins.object(), {0, 0.5f}, {36, 0}, {44, 32}).AddComponent<ui::Image>();
  badge.sprite = menu_icons::VideoBadge();
  badge.raycastTarget = false;
  ub::Label(s, "Caption", getCoins.object(), {0.5f, 0.5f}, {25, 0}, {220, 40}, "+50 COINS", 26,
            ui::Colors::White);
  getCoins.onClick = [menuRef] {
    if (menuRef) menuRef->GetCoins();
  };

  // --- the main panel ------------------------------------------------------
  auto& main = b.Screen(canvas, "mainMenu");
  menu.mainMenu = main;
  auto& title = ub::Label(s, "Title", main, {0, 1}, {300, -80}, {560, 90}, "CITYBOUND", 72, kLook.title);
  title.outline = true;
  title.outlineDistance = 2;
  auto& start = ub::Element(s, "menuStart", main, {0, 1}, {220, -410}, {360, 520});
  menu.menuStart = start;
  struct Entry {
    const char* name;
    const char* caption;
  };
  // The captions are free to change, the names are not: BtnClick receives them, and btnPlay,
  // BtnAchivement and btnDailyReward are also looked for by name further down to be given their
  // panels.
  const Entry entries[] = {{"btnPlay", "PLAY"},
                           {"PlayPrevious", "PLAY PREVIOUS"},
                           {"BtnStore", "STORE"},
                           {"BtnAchivement", "ACHIEVEMENTS"},
                           {"btnDailyReward", "DAILY REWARD"},
                           {"btnSetting", "SETTINGS"},
                           {"btnExit", "EXIT"}};
  SceneObject* achievementsButton = nullptr;
  SceneObject* dailyButton = nullptr;
  for (size_t i = 0; i < std::size(entries); ++i) {
    // Buttons 60 high at steps of 72 leave gaps of 12. The seventh is centred 468 below the top
    // and ends at 498, inside the column's 520; an eighth would need a taller column or smaller
    // steps.
    auto& button = b.MenuButton(start, entries[i].name, {0.5f, 1}, {0, -36 - 72.f * float(i)}, {340, 60},
                                entries[i].caption);
    if (i == 0) button.object().GetComponent<ui::Image>()->color = kLook.play;
    // The comparison goes through std::string because comparing two character pointers would
    // compare addresses, not letters. The two buttons are remembered here since the panels they
    // open are not built yet.
    if (std::string(entries[i].name) == "BtnAchivement") achievementsButton = &button.object();
    if (std::string(entries[i].name) == "btnDailyReward") dailyButton = &button.object();
  }

  // --- the mode choice -----------------------------------------------------
  auto& modes = b.Modal(canvas, "ModeSelection");
  auto& modeBox = b.Box(modes, "Box", {1000, 560}, "CHOOSE A MODE");
  b.MenuButton(modeBox, "BtnbackMode", {0, 1}, {80, -40}, {130, 48}, "BACK").onClick =
      [m = ObjectRef(modes)] { Show(m, false); };
  b.MenuButton(modeBox, "BtnStore", {1, 1}, {-80, -40}, {130, 48}, "STORE");
  modes.SetActive(false);

  // Chase and shooting share this function, which passes on nothing but the level number. What
  // tells them apart is the mode on their LevelSelection, whose levelBtnClick runs before it.
  // Stunt levels go to a call of their own.
  auto startLevel = [menuRef](int level) {
    if (menuRef) menuRef->LevelBtnClick(level);
  };
  auto startStunt = [menuRef](int level) {
    if (menuRef) menuRef->StuntMode(level);
  };
  LevelSelection& chase =
      LevelPanel(b, canvas, "ChaseLevels", "CHASE", LevelSelection::Mode::Chasing, modes, startLevel);
  LevelSelection& shooting = LevelPanel(b, canvas, "ShootingLevels", "SHOOTING RANGE",
                                        LevelSelection::Mode::Shooting, modes, startLevel);
  LevelSelection& stunt =
      LevelPanel(b, canvas, "StuntLevels", "STUNT", LevelSelection::Mode::Stunt, modes, startStunt);

  // The mega ramp: a vehicle, not a level, is chosen.
  auto& ramp = b.Modal(canvas, "MegaRampVehicles");
  auto& rampBox = b.Box(ramp, "Box", {1000, 560}, "MEGA RAMP: PICK A RIDE");
  // This LevelSelection has no buttons or locks in its lists, so the three rides are not tied to
  // level progress. It is here for its mode and for the way back to the mode choice.
  auto& rampLevels = ramp.AddComponent<LevelSelection>();
  rampLevels.mode = LevelSelection::Mode::Driving;
  rampLevels.modeSelection = modes;
  const char* rides[] = {"MONSTER TRUCK", "NOVELTY RIDE", "YOUR OWN CAR"};
  // Rides are numbered from 1, unlike levels: MegaRampBtnClick gets 1, 2 or 3, and the caption is
  // found at v - 1. The buttons are centred at -320, 0 and 320.
  for (int v = 1; v <= 3; ++v) {
    auto& ride = ub::Button(s, ("Vehicle" + std::to_string(v)).c_str(), rampBox, {0.5f, 0.5f},
                            {-320.f + 320.f * float(v - 1), -20}, {280, 200}, rides[v - 1]);
    ride.object().GetComponent<ui::Image>()->color = kLook.play;
    if (auto* caption = ride.object().transform().Find("Caption"))
      caption->object().GetComponent<ui::Text>()->fontSize = 28;
    ride.clickArgument = v;
    ride.onClickInt = [menuRef](int vehicle) {
      if (menuRef) menuRef->MegaRampBtnClick(vehicle);
    };
  }
  b.MenuButton(rampBox, "BtnHome", {0, 1}, {80, -40}, {130, 48}, "BACK").onClick =
      [r = Ref<LevelSelection>(rampLevels)] {
        if (r) r->BtnBack();
      };
  ramp.SetActive(false);

  // Fighting has no arena: its screen says so and leads back.
  auto& fight = b.Modal(canvas, "FightMode");
  auto& fightBox = b.Box(fight, "Box", {800, 400}, "STREET FIGHT");
  ub::Label(s, "Message", fightBox, {0.5f, 0.5f}, {0, 10}, {700, 140},
            "There is no fighting arena yet.\nFight in the open world, or pick another mode.", 28,
            ui::Colors::White);
  // There are no levels to list here either; the component gives the BACK button its BtnBack.
  auto& fightLevels = fight.AddComponent<LevelSelection>();
  fightLevels.mode = LevelSelection::Mode::Fighting;
  fightLevels.modeSelection = modes;
  b.MenuButton(fightBox, "BtnHome", {0.5f, 0}, {0, 60}, {200, 56}, "BACK").onClick =
      [r = Ref<LevelSelection>(fightLevels)] {
        if (r) r->BtnBack();
      };
  fight.SetActive(false);

  // The mode buttons, now that their screens exist.
  struct ModeEntry {
    const char* name;
    const char* caption;
    // Null for a mode that has no panel of its own to open.
    SceneObject* screen;
  };
  const ModeEntry modeEntries[] = {
      {"BtnChaseMode", "CHASE", &chase.object()},       {"BtnDriveMode", "MEGA RAMP", &ramp},
      {"BtnShootMode", "SHOOTING", &shooting.object()}, {"BtnRaceMode", "RACING", nullptr},
      {"BtnStuntMode", "STUNT", &stunt.object()},       {"BtFightMode", "FIGHT", &fight},
      {"BtOpenWorldMode", "OPEN WORLD", nullptr},
  };
  for (size_t i = 0; i < std::size(modeEntries); ++i) {
    const ModeEntry& e = modeEntries[i];
    const vec2 pos{-345.f + 230.f * float(i % 4), 60.f - 170.f * float(i / 4)};
    auto& button = b.MenuButton(modeBox, e.name, {0.5f, 0.5f}, pos, {210, 140}, e.caption);
    button.object().GetComponent<ui::Image>()->color = {0.2f, 0.3f, 0.55f, 1};
    if (auto* caption = button.object().transform().Find("Caption"))
      caption->object().GetComponent<ui::Text>()->fontSize = 28;
    // A mode with a screen swaps the mode choice for that screen. Racing has none and is started
    // directly, and the open world gets no handler here, so its click is left to BtnClick by way
    // of the name that MenuButton passes on.
    if (e.screen) {
      button.onClick = [m = ObjectRef(modes), screen = ObjectRef(e.screen)] {
        Show(m, false), Show(screen, true);
      };
    } else if (std::string(e.name) == "BtnRaceMode") {
      button.onClick = [menuRef] {
        if (menuRef) menuRef->RaceingMode();
      };
    }
  }
  // This assignment replaces the whole list, so it has to come before the daily reward screen is
  // appended further down.
  menu.screens = {modes, chase.object(), ramp, shooting.object(), stunt.object(), fight};
  // "btnPlay" leads to the mode choice.
  if (auto* play = start.transform().Find("btnPlay"))
    play->object().GetComponent<ui::Button>()->onClick = [m = ObjectRef(modes)] { Show(m, true); };

  // --- settings ------------------------------------------------------------
  auto& settings = b.Modal(canvas, "settingPannel");
  menu.settingPannel = settings;
  auto& setBox = b.Box(settings, "Box", {900, 560}, "SETTINGS");
  b.MenuButton(setBox, "btnBackSetting", {0, 1}, {80, -40}, {130, 48}, "BACK");
  ub::Label(s, "Quality", setBox, {0.5f, 1}, {-300, -130}, {200, 40}, "QUALITY", 26, ui::Colors::White);
  const char* qualities[][2] = {{"LowQuality", "LOW"}, {"MidQuality", "MEDIUM"}, {"HighQuality", "HIGH"}};
  for (int q = 0; q < 3; ++q) {
    // The three buttons are centred at -110, 80 and 270, with gaps of 20 between them. Their names
    // tell BtnClick which quality was picked.
    auto& button = b.MenuButton(setBox, qualities[q][0], {0.5f, 1}, {-110.f + 190.f * float(q), -130},
                                {170, 56}, qualities[q][1]);
    // The tick is a thin bar along the button's lower edge. It takes no clicks, so a press on it
    // still counts for the button.
    auto& tick = ub::Element(s, "Tick", button.object(), {0.5f, 0}, {0, 4}, {150, 6});
    tick.AddComponent<ui::Image>().color = kLook.tick;
    tick.GetComponent<ui::Image>()->raycastTarget = false;
    // The index follows the order of the qualities table: 0 is low, 1 medium, 2 high. Reordering
    // that table moves the ticks with it.
    menu.checkBoxImage[size_t(q)] = tick;
  }
  ub::Label(s, "Sound", setBox, {0.5f, 1}, {-300, -230}, {200, 40}, "SOUND", 26, ui::Colors::White);
  auto& sliderObj = ub::Element(s, "soundBar", setBox, {0.5f, 1}, {80, -230}, {520, 24});
  auto& slider = sliderObj.AddComponent<ui::Slider>();
  slider.SetValueWithoutNotify(1.f);
  slider.fillColor = kLook.title;
  menu.soundBar = slider;
  AddDesktopToggles(s, setBox, -500);
  b.MenuButton(setBox, "btnRateUs", {0.5f, 0}, {-280, 150}, {240, 60}, "RATE US");
  b.MenuButton(setBox, "btnMore", {0.5f, 0}, {0, 150}, {240, 60}, "MORE GAMES");
  // A plain button, so its name does not reach BtnClick. Its handler is set at the very end,
  // because the question it opens is built after the settings.
  auto& reset = ub::Button(s, "btnResetData", setBox, {0.5f, 0}, {280, 150}, {240, 60}, "RESET PROGRESS");
  reset.object().GetComponent<ui::Image>()->color = {0.6f, 0.15f, 0.15f, 1};
  if (auto* caption = reset.object().transform().Find("Caption"))
    caption->object().GetComponent<ui::Text>()->fontSize = 24;
  settings.SetActive(false);
  BuildControlsPage(s, b, canvas, setBox);

  // --- the daily reward ----------------------------------------------------
  auto& daily = b.Modal(canvas, "DailyReward");
  auto& dailyBox = b.Box(daily, "Box", {1100, 460}, "DAILY REWARD");
  auto& calendar = daily.AddComponent<DailyRewardPanel>();
  // Days and car names are copied into the panel so that it can look one up with the other: the
  // seventh day gives 500 coins and car 1, which is "BLUE SALOON". As 0 stands for no car, the
  // first car of the store cannot be a reward.
  for (const auto& d : menu_data::kDailyRewards) calendar.days.push_back({d.coins, d.car});
  for (const auto& c : menu_data::kCars) calendar.carNames.push_back(c.title);
  for (size_t i = 0; i < menu_data::kDailyRewards.size(); ++i) {
    // Seven cards at steps of 150 run from -450 to 450. With its frame the last one reaches 521,
    // inside the box's half width of 550, so another day would need a wider box.
    const vec2 pos{-450.f + 150.f * float(i), 30};
    // The frame is 12 larger than the card each way and has the same centre, so a rim of 6 shows
    // round it. It has to be built before the card, or it would cover it.
    auto& frame = ub::Element(s, "Due", dailyBox, {0.5f, 0.5f}, pos, {142, 172});
    frame.AddComponent<ui::Image>().color = kLook.title;
    frame.GetComponent<ui::Image>()->raycastTarget = false;
    calendar.dueFrames.emplace_back(frame);
    auto& card =
        ub::Element(s, ("Day" + std::to_string(i + 1)).c_str(), dailyBox, {0.5f, 0.5f}, pos, {130, 160});
    card.AddComponent<ui::Image>().color = {0.16f, 0.18f, 0.24f, 1};
    auto& dayCoin = ub::Element(s, "Coin", card, {0.5f, 1}, {0, -32}, {40, 40}).AddComponent<ui::Image>();
    dayCoin.sprite = menu_icons::Coin();
    dayCoin.raycastTarget = false;
    // Entry i of the texts, the frames and the days all belong to day i + 1, so the three lists
    // must keep the same length and order.
    calendar.dayTexts.push_back(
        Ref<ui::Text>(ub::Label(s, "Text", card, {0.5f, 0}, {0, 55}, {126, 90}, "", 18, ui::Colors::White)));
  }
  calendar.timerText =
      ub::Label(s, "Timer", dailyBox, {0.5f, 0}, {0, 115}, {700, 36}, "", 24, ui::Colors::White);
  calendar.resultText = ub::Label(s, "Paid", dailyBox, {0.5f, 0}, {-330, 50}, {300, 36}, "", 24, kLook.title);
  auto& claim = ub::Button(s, "btnClaimReward", dailyBox, {0.5f, 0}, {0, 50}, {240, 60}, "CLAIM");
  claim.object().GetComponent<ui::Image>()->color = kLook.play;
  claim.onClick = [c = Ref<DailyRewardPanel>(calendar)] {
    if (c) c->Claim();
  };
  calendar.claimButton = claim.object();
  ub::Button(s, "btnCloseDaily", dailyBox, {0, 1}, {80, -40}, {130, 48}, "BACK").onClick =
      [d = ObjectRef(daily)] { Show(d, false); };
  daily.SetActive(false);
  // The main panel's button is looked up by name when that panel is built, so the pointer stays
  // null if no entry has that name; the reward screen would then have no button to open it.
  if (dailyButton)
    dailyButton->GetComponent<ui::Button>()->onClick = [d = ObjectRef(daily)] { Show(d, true); };
  menu.screens.push_back(daily);

  // --- achievements --------------------------------------------------------
  AchievementListParts list = BuildAchievementList(s, canvas, achievementsButton, "btnBackSetting");
  menu.achivement = *list.panel;
  // This button was made by the list's own builder and not by MenuButton, so the handler that
  // passes its name to the controller is attached here by hand.
  list.backButton->GetComponent<ui::Button>()->onClickName = [menuRef](const std::string& n) {
    if (menuRef) menuRef->BtnClick(n);
  };

  // --- the store -----------------------------------------------------------
  ObjectSelection& store = BuildStore(s, canvas, stage);
  menu.storePannel = store.object();
  // The store shows its own balance where the purse stands.
  store.hideWhileOpen.emplace_back(purse);
  // Listed separately from the purse because the button is a child of the canvas: hiding the purse
  // alone would leave it standing.
  store.hideWhileOpen.emplace_back(getCoins.object());
  // The store's BACK is added from here, where the menu controller is at hand, since BuildStore is
  // not given one.
  b.MenuButton(store.object(), "BtnStoreback", {0, 1}, {80, -40}, {130, 48}, "BACK");

  // --- questions on top of everything -------------------------------------
  auto& selection = b.Modal(canvas, "selectionPannel");
  auto& selBox = b.Box(selection, "Box", {760, 360}, "PROGRESS ERASED");
  ub::Label(s, "Message", selBox, {0.5f, 0.5f}, {0, 20}, {680, 100},
            "Your coins and purchases are gone.\nPick your gear in the store.", 26, ui::Colors::White);
  auto& toStore = ub::Button(s, "btnSelectionStore", selBox, {0.5f, 0}, {-150, 60}, {240, 60}, "STORE");
  // The question is hidden first, then the controller is told "BtnStore", the same name the store
  // buttons on the other panels send, so the store is opened in the usual way.
  toStore.onClick = [sel = ObjectRef(selection), menuRef] {
    Show(sel, false);
    if (menuRef) menuRef->BtnClick("BtnStore");
  };
  ub::Button(s, "btnSelectionOk", selBox, {0.5f, 0}, {150, 60}, {240, 60}, "MAIN MENU").onClick =
      [sel = ObjectRef(selection), m = ObjectRef(main)] { Show(sel, false), Show(m, true); };
  selection.SetActive(false);
  menu.selectionPannel = selection;

  // Built last of the panels, so it is drawn over the settings from which it is opened.
  auto& lost = b.Modal(canvas, "lostDataPannel");
  auto& lostBox = b.Box(lost, "Box", {760, 360}, "RESET PROGRESS?");
  ub::Label(s, "Message", lostBox, {0.5f, 0.5f}, {0, 20}, {680, 100},
            "Erase your coins, guns, purchases\nand ammunition? This cannot be undone.", 26,
            ui::Colors::White);
  // Neither answer hides the question here. Both names go to BtnClick, and the controller is given
  // the panel below.
  b.MenuButton(lostBox, "btnYes", {0.5f, 0}, {-150, 60}, {240, 60}, "ERASE")
      .object()
      .GetComponent<ui::Image>()
      ->color = {0.6f, 0.15f, 0.15f, 1};
  b.MenuButton(lostBox, "btnNo", {0.5f, 0}, {150, 60}, {240, 60}, "KEEP");
  lost.SetActive(false);
  menu.lostDataPannel = lost;

  // Escape and the pad's B go back from every screen as its BACK does; the
  // main panel has nowhere to go back to, and the questions keep what is
  // there (KEEP) or go on to the main menu.
  const std::pair<SceneObject*, const char*> wayBack[] = {
      {&modes, "BtnbackMode"},
      {&chase.object(), "BtnHome"},
      {&shooting.object(), "BtnHome"},
      {&stunt.object(), "BtnHome"},
      {&ramp, "BtnHome"},
      {&fight, "BtnHome"},
      {&settings, "btnBackSetting"},
      {&daily, "btnCloseDaily"},
      {&store.object(), "BtnStoreback"},
      {&selection, "btnSelectionOk"},
      {&lost, "btnNo"},
  };
  // Each pair must name a button that exists on that screen by now, and renaming one means
  // changing the table too. BtnHome occurs on five screens, which is why the screen is passed
  // along with the name.
  for (const auto& [screen, button] : wayBack) ub::WayBack(*screen, button);
  // Opens the question and erases nothing itself; the answer is given with the buttons on that
  // panel.
  reset.onClick = [l = ObjectRef(lost)] { Show(l, true); };
}

}  // namespace content::menu_build
