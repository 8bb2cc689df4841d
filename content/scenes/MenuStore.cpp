// The item store's panel and its showroom: three tabs of item buttons, each
// with an icon drawn from the item's own model, the price or state of the
// item shown, and the buy, video and equip buttons.
#include <string>

#include "content/prefabs/Hero.h"
#include "content/scenes/Cars.h"
#include "content/scenes/Characters.h"
#include "content/scenes/MenuBuild.h"
#include "content/scenes/MenuData.h"
#include "content/scenes/MenuIcons.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ModelSnapshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/ObjectSelection.h"
#include "game/ui/MenuTurntable.h"
#include "kits/weapons/WeaponLauncher.h"

namespace content::menu_build {
namespace {

using namespace engine;
namespace ub = ui_build;
using Store = ObjectSelection;

// Builds the store in two stages: first the preview models with an icon drawn from each, then the
// panel whose lists show those icons. Everything about an item is tied together by its index:
// preview slot, icon, button, glow, price and title number i must all belong to the same entry of
// the menu_data table. BuildStore fills these parallel lists in table order and hands them to the
// ObjectSelection component, which the buttons call back with the index clicked. The stage and the
// panel are both left switched off at the end.
struct StoreLayout {
  // Where the previews stand, in front of the menu camera on the right of
  // the screen (the panel covers the left).
  vec3 stagePosition{3.6f, 0, 0.5f};
  float carScale = 0.7f;
  float gunScale = 4.f;
  vec3 gunLift{0, 1.5f, 0};
  float rowHeight = 92;
  ui::Color panelColour{0.05f, 0.06f, 0.09f, 0.92f};
  ui::Color rowColour{0.16f, 0.18f, 0.24f, 1};
  ui::Color glowColour{1, 0.8f, 0.2f, 1};
  ui::Color buyColour{0.15f, 0.6f, 0.25f, 1};
  ui::Color videoColour{0.75f, 0.2f, 0.25f, 1};
};
constexpr StoreLayout kStore{};

// The model of a freshly built template, moved onto the stage; the rest of
// the template (body, drive, controls) is thrown away before it ever wakes.
SceneObject& TakeModel(Scene& s, SceneObject& built, const char* modelName, SceneObject& slot) {
  // If no child has the given name, the whole built object serves as the model, so the slot still
  // gets something to show.
  Transform* model = built.transform().Find(modelName);
  SceneObject& m = model ? model->object() : built;
  // The false drops the old world pose, and the next lines zero the position and rotation. The
  // model's own scale is left alone and multiplies with whatever scale the slot has.
  m.transform().SetParent(&slot.transform(), false);
  m.transform().SetLocalPosition(vec3(0));
  m.transform().SetLocalRotation(quat(1, 0, 0, 0));
  // The model has already moved to the slot, so destroying the rest does not take it along. When
  // the built object is itself the model it must be kept.
  if (&m != &built) {
    built.SetActive(false);
    s.Destroy(built);
  }
  return m;
}

// Makes one turning place on the stage. It starts switched off, so an item shows only when both
// its slot and the stage are on; the icons are drawn while the slot is still off.
SceneObject& Slot(Scene& s, SceneObject& stage, const std::string& name) {
  auto& slot = s.CreateObject(name, &stage.transform());
  slot.AddComponent<MenuTurntable>();
  slot.SetActive(false);
  return slot;
}

// What BuildList hands back for one tab. The list object belongs to the scene, and buttons and
// glow run in item order, so entry i of each is item i.
struct TabParts {
  SceneObject* list;
  Store::ObjectList buttons, glow;
};

// A tab's scrolling list: one button per item with its icon and title.
TabParts BuildList(Scene& s, SceneObject& panel, const char* name, const char* buttonPrefix,
                   const std::vector<std::shared_ptr<render::Texture>>& icons,
                   const std::vector<std::string>& titles, std::function<void(int)> onSelect) {
  // Titles decide the number of rows, and icons is read at the same index without a check, so it
  // must hold at least one entry per title.
  TabParts parts;
  auto& view = ub::Element(s, name, panel, {0, 1}, {350, -400}, {640, 460});
  view.AddComponent<ui::Image>().color = {0, 0, 0, 0.25f};
  auto& scroll = view.AddComponent<ui::ScrollRect>();
  // One row per title plus 10 units of margin at the top: three titles give 92 * 3 + 10 = 286.
  const float height = kStore.rowHeight * float(titles.size()) + 10;
  auto& content = ub::Element(s, "Items", view, {0.5f, 1}, {0, 0}, {0, height});
  auto* crt = content.GetComponent<ui::RectTransform>();
  // Anchored to both sides of the view, the content's width of 0 means the view's full width. The
  // pivot on the top edge makes a longer list grow downwards.
  crt->anchorMin = {0, 1};
  crt->anchorMax = {1, 1};
  crt->pivot = {0.5f, 1};
  scroll.content = crt;
  for (size_t i = 0; i < titles.size(); ++i) {
    // The centre of row i below the top margin: -10 - 46 = -56 for the first row, -148 for the
    // second. The last row ends exactly at the content's height.
    const float y = -10 - kStore.rowHeight * (float(i) + 0.5f);
    // Made before the button so that it lies behind it. At 612 by 88 against the button's 600 by
    // 76, it shows as a rim 6 units wide on each side.
    auto& glow = ub::Element(s, "Glow", content, {0.5f, 1}, {0, y}, {612, kStore.rowHeight - 4});
    glow.AddComponent<ui::Image>().color = kStore.glowColour;
    glow.GetComponent<ui::Image>()->raycastTarget = false;
    glow.SetActive(false);
    parts.glow.emplace_back(glow);
    auto& b = ub::Button(s, (buttonPrefix + std::to_string(i)).c_str(), content, {0.5f, 1}, {0, y},
                         {600, kStore.rowHeight - 16}, "");
    b.object().GetComponent<ui::Image>()->color = kStore.rowColour;
    // The button's own caption is empty and gives way to the separate title beside the icon.
    if (auto* caption = b.object().transform().Find("Caption")) caption->object().SetActive(false);
    // A light tile behind the icon, so dark guns and cars read on the dark row.
    auto& tile =
        ub::Element(s, "IconTile", b.object(), {0, 0.5f}, {50, 0}, {80, 76}).AddComponent<ui::Image>();
    tile.color = {0.78f, 0.8f, 0.84f, 1};
    // The tile and the icon lie over the button, so they must not catch the clicks meant for it.
    tile.raycastTarget = false;
    auto& icon = ub::Element(s, "Icon", b.object(), {0, 0.5f}, {50, 0}, {72, 72}).AddComponent<ui::Image>();
    icon.sprite = icons[i];
    icon.raycastTarget = false;
    auto& title =
        ub::Label(s, "Title", b.object(), {0, 0.5f}, {330, 0}, {440, 40}, titles[i], 26, ui::Colors::White);
    title.alignment = ui::TextAnchor::MiddleLeft;
    // The buttons of a tab share one handler; this number tells it which item was clicked.
    b.clickArgument = int(i);
    b.onClickInt = onSelect;
    parts.buttons.emplace_back(b.object());
  }
  parts.list = &view;
  return parts;
}

// Keeps the table's order, so title i lines up with icon i in BuildList.
template <size_t N>
std::vector<std::string> Titles(const std::array<menu_data::StoreItem, N>& items) {
  std::vector<std::string> out;
  for (const auto& i : items) out.push_back(i.title);
  return out;
}

// Splits the table into the parallel vectors the store reads by index. It appends, so the vectors
// must be empty beforehand; a second call would add the items again, not replace them.
template <size_t N>
void FillRecord(const std::array<menu_data::StoreItem, N>& items, std::vector<int>& price,
                std::vector<int>& target, std::vector<std::string>& title,
                std::vector<std::string>& description) {
  for (const auto& i : items) {
    price.push_back(i.price);
    target.push_back(i.targetWatch);
    title.push_back(i.title);
    description.push_back(i.description);
  }
}

}  // namespace

ObjectSelection& BuildStore(Scene& s, SceneObject& canvas, SceneObject& stage) {
  stage.transform().SetPosition(kStore.stagePosition);
  // --- the previews: the real models, their icons drawn from them ---------
  Store::ObjectList cars, guns, characters;
  std::vector<std::shared_ptr<render::Texture>> carIcons, gunIcons, characterIcons;
  render::SnapshotView iconView;
  const auto carTemplates = PlayerCars();
  // Stops at the shorter of the templates and the table, so no preview is made without a table
  // entry behind it.
  for (size_t i = 0; i < carTemplates.size() && i < menu_data::kCars.size(); ++i) {
    auto& slot = Slot(s, stage, "Car Preview " + std::to_string(i));
    slot.transform().SetLocalScale(vec3(kStore.carScale));
    // Built 100 units below the floor, out of view; TakeModel then brings the model to the slot's
    // origin.
    SceneObject* built = carTemplates[i].Instantiate(s, vec3(0, -100, 0), quat(1, 0, 0, 0));
    if (built) TakeModel(s, *built, "Model", slot);
    // Done even when nothing could be built: an empty slot and its icon still take their place, so
    // the later cars keep their index.
    carIcons.push_back(render::SnapshotModel(slot, iconView));
    cars.emplace_back(slot);
  }
  for (int i = 0; i < CharacterLookCount() && i < int(menu_data::kCharacters.size()); ++i) {
    auto& slot = Slot(s, stage, "Character Preview " + std::to_string(i));
    TakeModel(s, BuildCharacter(s, i), "Model", slot);
    characterIcons.push_back(render::SnapshotModel(slot, iconView));
    characters.emplace_back(slot);
  }
  {
    // The guns come off a hero built for the purpose.
    SceneObject& donor = BuildCharacter(s, 0);
    // One donor serves for all the guns. Each gun found is moved out to its own slot, so the donor
    // can be destroyed after the loop without losing them.
    for (size_t i = 0; i < HeroGuns().size() && i < menu_data::kGuns.size(); ++i) {
      auto& slot = Slot(s, stage, "Gun Preview " + std::to_string(i));
      std::string path = std::string("Gun ") + HeroGuns()[i].name;
      SceneObject* gun = ub::FindByName(donor, path);
      if (gun) {
        gun->transform().SetParent(&slot.transform(), false);
        gun->transform().SetLocalPosition(kStore.gunLift);
        // Side on, barrel to the right.
        gun->transform().SetLocalEulerAngles(vec3(0, 90, 0));
        gun->transform().SetLocalScale(vec3(kStore.gunScale));
        // The preview is just for show, so its launchers go. The gun may still be switched off
        // here, hence the true to include inactive objects.
        for (auto* launcher : gun->GetComponentsInChildren<kits::WeaponLauncher>(true)) s.Destroy(*launcher);
        // The hero keeps his guns put away until one is drawn.
        gun->SetActive(true);
      }
      // A copy, so the shared view keeps its angles. The gun has already been turned side on, and
      // a view without yaw or pitch looks at it squarely.
      render::SnapshotView gunView = iconView;
      gunView.yaw = 0, gunView.pitch = 0;
      gunIcons.push_back(render::SnapshotModel(slot, gunView));
      guns.emplace_back(slot);
    }
    donor.SetActive(false);
    s.Destroy(donor);
  }
  // Switched off after the last icon is drawn. Turning on a slot alone shows nothing until the
  // stage is on too.
  stage.SetActive(false);

  // --- the panel -------------------------------------------------------------
  auto& panelImage = ub::Panel(s, "storePannel", canvas, ui::Colors::Clear);
  auto& panel = panelImage.object();
  auto& store = panel.AddComponent<ObjectSelection>();
  // The button handlers below capture this handle by value and test it before each call, so a
  // click does nothing once the handle is empty.
  Ref<ObjectSelection> ref(store);
  auto& left = ub::Element(s, "StoreBox", panel, {0, 0.5f}, {360, 0}, {700, 720});
  left.AddComponent<ui::Image>().color = kStore.panelColour;
  ub::Label(s, "Title", left, {0.5f, 1}, {40, -40}, {400, 50}, "STORE", 40, {1, 0.85f, 0.3f, 1});
  auto& coin = ub::Element(s, "Coin", panel, {1, 1}, {-190, -40}, {36, 36}).AddComponent<ui::Image>();
  coin.sprite = menu_icons::Coin();
  coin.raycastTarget = false;
  auto& money = ub::Label(s, "StoreMoney", panel, {1, 1}, {-95, -40}, {140, 40}, "0", 30, ui::Colors::White);
  money.alignment = ui::TextAnchor::MiddleLeft;
  money.outline = true;
  store.moneyText = money;

  // Tabs, each with a highlight bar under it.
  const char* tabNames[] = {"btnCar", "btnGuns", "btnCharacter"};
  const char* tabCaptions[] = {"CARS", "GUNS", "CHARACTERS"};
  for (int t = 0; t < 3; ++t) {
    // Tab centres fall at 130, 350 and 570. With a width of 200 that leaves gaps of 20 and a
    // margin of 30 on both sides of the 700 wide box.
    const float x = 130 + 220 * float(t);
    auto& tab = ub::Button(s, tabNames[t], left, {0, 1}, {x, -115}, {200, 54}, tabCaptions[t]);
    if (auto* caption = tab.object().transform().Find("Caption"))
      caption->object().GetComponent<ui::Text>()->fontSize = 22;
    tab.onClickName = [ref](const std::string& n) {
      if (ref) ref->BtnClick(n);
    };
    auto& bar = ub::Element(s, "Highlight", left, {0, 1}, {x, -147}, {200, 8});
    bar.AddComponent<ui::Image>().color = kStore.glowColour;
    // Added in tab order, so highlight 0 is cars, 1 guns and 2 characters.
    store.spriteChanger.highlitedBgBtn.emplace_back(bar);
  }

  // The three lists are built at the same spot in the box and would cover each other, so the store
  // gets each one through its scrollView to switch them separately.
  TabParts carList = BuildList(s, left, "CarList", "Car", carIcons, Titles(menu_data::kCars), [ref](int i) {
    if (ref) ref->VehicleSelectBtn(i);
  });
  TabParts gunList = BuildList(s, left, "GunList", "Gun", gunIcons, Titles(menu_data::kGuns), [ref](int i) {
    if (ref) ref->GunSelectBtn(i);
  });
  TabParts characterList = BuildList(s, left, "CharacterList", "Character", characterIcons,
                                     Titles(menu_data::kCharacters), [ref](int i) {
                                       if (ref) ref->CharaterSelectBtn(i);
                                     });
  // From here on the three records are filled alike: previews, list, buttons and glows from above,
  // then prices, video counts and texts from the same table, all under one index.
  store.vehicle.vehicleMesh = cars;
  store.vehicle.scrollView = *carList.list;
  store.vehicle.ButtonsList = carList.buttons;
  store.vehicle.Glow = carList.glow;
  FillRecord(menu_data::kCars, store.vehicle.vehicl_Price, store.vehicle.targetWatch, store.vehicle.title,
             store.vehicle.description);
  store.guns.gunsMesh = guns;
  store.guns.scrollView = *gunList.list;
  store.guns.ButtonsList = gunList.buttons;
  store.guns.Glow = gunList.glow;
  FillRecord(menu_data::kGuns, store.guns.gun_Price, store.guns.targetWatch, store.guns.title,
             store.guns.description);
  store.charaters.charater_Mesh = characters;
  store.charaters.scrollView = *characterList.list;
  store.charaters.ButtonsList = characterList.buttons;
  store.charaters.Glow = characterList.glow;
  FillRecord(menu_data::kCharacters, store.charaters.charater_Price, store.charaters.targetWatch,
             store.charaters.title, store.charaters.description);

  // The item shown: its name over the preview, its state and what can be done.
  auto& right = ub::Element(s, "ItemBox", panel, {1, 0}, {-280, 120}, {500, 200});
  right.AddComponent<ui::Image>().color = kStore.panelColour;
  auto& title = ub::Label(s, "ItemTitle", panel, {1, 1}, {-280, -110}, {500, 50}, "", 34, ui::Colors::White);
  title.outline = true;
  store.itemTitle = title;
  auto& price = ub::Element(s, "pricePannel", right, {0.5f, 1}, {0, -34}, {460, 50});
  auto& priceCoin = ub::Element(s, "Coin", price, {0, 0.5f}, {110, 0}, {34, 34}).AddComponent<ui::Image>();
  priceCoin.sprite = menu_icons::Coin();
  priceCoin.raycastTarget = false;
  store.g_priceText =
      ub::Label(s, "g_priceText", price, {0.5f, 0.5f}, {20, 0}, {260, 46}, "", 32, {1, 0.85f, 0.3f, 1});
  store.pricePannel = price;

  // Groups the coin and video buttons under one object, so the store can show or hide both at
  // once.
  auto& buy = ub::Element(s, "buyPannel", right, {0.5f, 0}, {0, 70}, {480, 120});
  auto& buyBtn = ub::Button(s, "btnBuy", buy, {0, 0.5f}, {120, 0}, {220, 64}, "BUY");
  buyBtn.object().GetComponent<ui::Image>()->color = kStore.buyColour;
  buyBtn.onClick = [ref] {
    if (ref) ref->Buy();
  };
  auto& videoBtn = ub::Button(s, "btnWatchVideo", buy, {1, 0.5f}, {-120, 0}, {220, 64}, "");
  videoBtn.object().GetComponent<ui::Image>()->color = kStore.videoColour;
  if (auto* caption = videoBtn.object().transform().Find("Caption")) caption->object().SetActive(false);
  // Takes the place of the button's own caption, switched off above, so the store can write the
  // video progress next to the badge.
  store.watchProgressText = ub::Label(s, "VideoCount", videoBtn.object(), {0.5f, 0.5f}, {20, 0}, {170, 40},
                                      "", 22, ui::Colors::White);
  auto& play =
      ub::Element(s, "Video", videoBtn.object(), {0, 0.5f}, {28, 0}, {40, 30}).AddComponent<ui::Image>();
  play.sprite = menu_icons::VideoBadge();
  play.raycastTarget = false;
  videoBtn.onClick = [ref] {
    if (ref) ref->WatchVideoBtn();
  };
  store.buyPannel = buy;
  // Sits on the same spot as buyPannel, centred 70 above the bottom of the box, so the two are
  // alternatives and not meant to show together.
  auto& equip = ub::Button(s, "btnEquip", right, {0.5f, 0}, {0, 70}, {260, 64}, "EQUIP");
  equip.object().GetComponent<ui::Image>()->color = kStore.buyColour;
  equip.onClick = [ref] {
    if (ref) ref->Equipped();
  };
  store.equippedButton = equip.object();

  // Too few coins or no connection: a modal notice with a way to earn coins.
  auto& error = ub::Panel(s, "errorPannel", panel, {0, 0, 0, 0.6f}).object();
  auto& box = ub::Element(s, "Box", error, {0.5f, 0.5f}, {0, 0}, {620, 280});
  box.AddComponent<ui::Image>().color = {0.2f, 0.08f, 0.08f, 0.97f};
  ub::Label(s, "Message", box, {0.5f, 0.5f}, {0, 60}, {580, 100},
            "NOT ENOUGH COINS\nor no internet connection for videos", 28, ui::Colors::White);
  // The +50 is plain caption text. The amount paid is not set here, so the two have to be kept in
  // step by hand.
  auto& earn = ub::Button(s, "btnErrorWatch", box, {0.5f, 0}, {-140, 60}, {260, 60}, "VIDEO: +50");
  earn.object().GetComponent<ui::Image>()->color = kStore.videoColour;
  // A different method from the WatchVideoBtn used by the item's video button, although the names
  // are nearly alike.
  earn.onClick = [ref] {
    if (ref) ref->BtnWatchVideo();
  };
  ub::Button(s, "btnErrorClose", box, {0.5f, 0}, {150, 60}, {220, 60}, "CLOSE").onClick = [ref] {
    if (ref) ref->CancelBtn();
  };
  error.SetActive(false);
  store.errorPannel = error;
  // Refers to the close button by its object name, so the button must be built first and the two
  // strings must change together.
  ub::WayBack(error, "btnErrorClose");
  store.stage = stage;
  // Handed back switched off, so whoever looks the store up later has to include inactive objects.
  panel.SetActive(false);
  return store;
}

}  // namespace content::menu_build
