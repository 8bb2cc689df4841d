/*
 * Builds the gun shop's widgets in one pass and wires them to a Store component that sits on the
 * panel itself. Widgets the Store has to change later are written into its fields, while clicks
 * travel the other way, each button calling one Store method directly. The HUD receives the hidden
 * panel and a callback for resetting the guns. The play panel has to be built first, because its
 * object is copied out of the HUD here.
 */
#include "content/hud/GunShopUi.h"

#include <functional>

#include "content/hud/HudIcons.h"
#include "content/hud/HudPieces.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/Store.h"
#include "game/ui/GameUI.h"

namespace content {
namespace {

using namespace engine;
using namespace content::hud;
namespace icons = content::hud_icons;

// The named handler is cleared so a click runs only the given Store method. The reference is
// captured by value and tested at each click, so a click that finds no Store does nothing.
void Bind(ui::Button& b, Ref<Store> store, void (Store::*act)()) {
  b.onClickName = nullptr;
  b.onClick = [store, act] {
    if (store) (store.get()->*act)();
  };
}

// The card image ignores the pointer, so it takes no clicks itself. The returned object serves as
// parent for the contents, whose anchors are then relative to the card.
SceneObject& Backed(Scene& s, const char* name, SceneObject& parent, vec2 anchor, vec2 pivot, vec2 at,
                    vec2 size) {
  auto& o = Element(s, name, parent, anchor, pivot, at, size);
  auto& back = o.AddComponent<ui::Image>();
  back.sprite = icons::Card();
  back.color = kCardColour;
  back.raycastTarget = false;
  return o;
}

}  // namespace

Store& BuildGunShopPanel(Scene& s, SceneObject& canvas, GameUI& hud) {
  // No dimming: the shop camera's picture of the turntable is the backdrop.
  auto& panel = s.CreateObject("GunShopPannel", &canvas.transform());
  panel.AddComponent<ui::RectTransform>().Stretch();
  auto& store = panel.AddComponent<Store>();
  Ref<Store> ref(store);
  // Both fields name the same object, so switching one off also switches off the other.
  store.weaponMenu = panel;
  store.gunStor = panel;
  store.MainControl = hud.panels.mainPannel;

  // Top: the item's name between the balance and the ammunition.
  auto& top = Backed(s, "Top Bar", panel, {0.5f, 1}, {0.5f, 1}, {0, -16}, {820, 70});
  store.item_name = Text(s, "item_name", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 60}, "", 40);
  Picture(s, "Coin", top, {0, 0.5f}, {0, 0.5f}, {16, 0}, {36, 36}, icons::Coin());
  store.totalCoins = Text(s, "totalCoins", top, {0, 0.5f}, {0, 0.5f}, {60, 0}, {140, 40}, "0", 28,
                          ui::TextAnchor::MiddleLeft);
  // The number's box starts 16 in from the right and is 130 wide, so it ends at -146; the icon's
  // right edge at -160 leaves a gap of 14.
  Picture(s, "Bullet", top, {1, 0.5f}, {1, 0.5f}, {-160, 0}, {36, 36}, icons::Bullet());
  store.ammo =
      Text(s, "ammo", top, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {130, 40}, "0", 28, ui::TextAnchor::MiddleRight);

  // The item's picture, bottom left.
  auto& detail = Backed(s, "Detail", panel, {0, 0}, {0, 0}, {20, 20}, {200, 200});
  auto& image = Picture(s, "imageDetail", detail, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {180, 180}, nullptr);
  store.imageDetail = image;

  // Browse arrows either side of the turntable.
  auto& previous = TextButton(s, hud, "BtnPrevious", panel, {0, 0.5f}, {70, 0}, {90, 120}, "<");
  Bind(previous, ref, &Store::PreviousButton);
  store.BtnPrevious = previous.object();
  auto& next = TextButton(s, hud, "BtnNext", panel, {1, 0.5f}, {-70, 0}, {90, 120}, ">");
  Bind(next, ref, &Store::nextButton);
  store.BtnNext = next.object();

  // Bottom: the price and the buy button while the item is for sale, the
  // video offer, and the way out.
  auto& price = Backed(s, "pricePannel", panel, {0.5f, 0}, {0.5f, 0}, {-150, 24}, {200, 70});
  Picture(s, "Coin", price, {0, 0.5f}, {0, 0.5f}, {14, 0}, {36, 36}, icons::Coin());
  store.priceText = Text(s, "priceText", price, {0, 0.5f}, {0, 0.5f}, {58, 0}, {130, 40}, "0", 30,
                         ui::TextAnchor::MiddleLeft);
  store.pricePannel = price;
  // The price card's middle lies at 24 + 70 / 2 = 59, the height given to this button and the two
  // share a row.
  auto& buy =
      TextButton(s, hud, "buyButton", panel, {0.5f, 0}, {70, 59}, {200, 70}, "BUY", {0.2f, 0.62f, 0.3f, 1});
  Bind(buy, ref, &Store::Buy);
  store.buyButton = buy.object();
  auto& video = TextButton(s, hud, "btnGunShopVideo", panel, {1, 0}, {-140, 59}, {220, 70}, "FREE COINS",
                           {0.55f, 0.35f, 0.8f, 1});
  Bind(video, ref, &Store::WatchVideo);
  auto& close = TextButton(s, hud, "btnCloseGunShop", panel, {0, 1}, {100, -50}, {160, 60}, "CLOSE",
                           {0.35f, 0.37f, 0.42f, 1});
  Bind(close, ref, &Store::Close);

  // Coins short: the notice and its close.
  auto& error = Overlay(s, "errorPannel", panel, {520, 240}, "NOT ENOUGH COINS", {1, 0.45f, 0.35f, 1});
  Text(s, "Text", CardOf(error), {0.5f, 1}, {0.5f, 1}, {0, -90}, {480, 40}, "Earn more coins and come back.",
       24);
  auto& ok = TextButton(s, hud, "btnGunShopOk", CardOf(error), {0.5f, 0}, {0, 50}, {180, 56}, "OK");
  Bind(ok, ref, &Store::CancelBtn);
  store.errorPannel = error;
  // BuildHud's way-back list has no entry for the gun shop, so it is set here. Each name must
  // match a button created above, and the notice has its own so that going back there presses OK
  // instead of CLOSE.
  ui_build::WayBack(panel, "btnCloseGunShop");
  ui_build::WayBack(error, "btnGunShopOk");

  panel.SetActive(false);
  hud.panels.GunShopPannel = panel;
  hud.storeGunsResetPostion = [ref] {
    if (ref) ref->GunsResetPostion();
  };
  return store;
}

}  // namespace content
