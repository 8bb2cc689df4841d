/*
 * Builds the in-game store as an overlay panel and wires it to a GamePlayStore component on that
 * panel. Clicks on packs, refills and notices go to the store, by pack index or by button name,
 * while the outfit buttons write straight to the profile in Data. The HUD's mainPannel has to be
 * set before the build, since the store takes it from there; the finished panel is handed back to
 * the HUD at the end.
 */
#include "content/hud/GamePlayStoreUi.h"

#include <string>

#include "content/hud/HudIcons.h"
#include "content/hud/HudPieces.h"
#include "content/prefabs/Hero.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/economy/CharaterUpgradeController.h"
#include "game/economy/GamePlayStore.h"
#include "game/ui/GameUI.h"

namespace content {
namespace {

using namespace engine;
using namespace content::hud;
namespace icons = content::hud_icons;

const ui::Color kBuyColour{0.2f, 0.62f, 0.3f, 1};
const ui::Color kHealthColour{0.75f, 0.22f, 0.22f, 1};
const ui::Color kGreyColour{0.35f, 0.37f, 0.42f, 1};

// Clears the click name as well as replacing the handler, so the button no longer carries a
// name-based action beside the one given here.
void Rebind(ui::Button& b, std::function<void()> act) {
  b.onClickName = nullptr;
  b.onClick = std::move(act);
}

// A notice over the store's card with one button that closes it.
SceneObject& Notice(Scene& s, GameUI& hud, SceneObject& card, const char* name, const std::string& text,
                    const char* button, const std::string& caption, Ref<GamePlayStore> store) {
  auto& n = Element(s, name, card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 200});
  auto& back = n.AddComponent<ui::Image>();
  back.sprite = icons::Card();
  back.color = {0.14f, 0.16f, 0.22f, 0.98f};
  Text(s, "Text", n, {0.5f, 1}, {0.5f, 1}, {0, -20}, {480, 90}, text, 26);
  auto& b = TextButton(s, hud, button, n, {0.5f, 0}, {0, 50}, {180, 56}, caption);
  // The button's object name doubles as the command passed to BtnClick, so renaming one means
  // changing the other. It is copied into a string, and the store reference is checked at click
  // time because the button may outlive the store.
  Rebind(b, [store, name = std::string(button)] {
    if (store) store->BtnClick(name);
  });
  n.SetActive(false);
  return n;
}

// One outfit part's button: the next variant is stored and worn once the
// store closes; the caption says which is chosen.
void OutfitButton(Scene& s, GameUI& hud, SceneObject& card, const char* name, const char* label, float x,
                  int (Data::*get)() const, void (Data::*set)(int) const) {
  // Variants are stored from 0 and shown from 1, so a stored 2 reads as 3. A value outside the
  // range is shown as the first variant. The label is kept as a bare pointer, so callers must pass
  // text that lasts, such as a literal.
  auto caption = [label, get] {
    const int worn = (Data::Instance.*get)();
    return std::string(label) + " " + std::to_string((worn >= 0 && worn < kOutfitVariants ? worn : 0) + 1) +
           "/" + std::to_string(kOutfitVariants);
  };
  auto& b = TextButton(s, hud, name, card, {0.5f, 0}, {x, 140}, {190, 50}, caption(), kGreyColour);
  ui::Text* text = b.object().GetComponentInChildren<ui::Text>();
  // Stays empty if the button has no text; a click then still stores the choice and only skips the
  // caption.
  Ref<ui::Text> textRef = text ? Ref<ui::Text>(*text) : Ref<ui::Text>();
  Rebind(b, [get, set, caption, textRef] {
    // Read afresh on each click, so a choice changed elsewhere in the meantime is the one
    // advanced. The last variant wraps to the first: with four variants, 3 + 1 = 4 becomes 0. An
    // invalid value was shown as the first, so it moves on to the second.
    const int worn = (Data::Instance.*get)();
    (Data::Instance.*set)((worn >= 0 && worn < kOutfitVariants ? worn + 1 : 1) % kOutfitVariants);
    if (textRef) textRef->text = caption();
  });
  // The caption starts from what the profile holds.
  if (textRef) textRef->text = caption();
}

}  // namespace

void BuildGamePlayStore(Scene& s, SceneObject& canvas, GameUI& hud) {
  auto& panel = Overlay(s, "gameplayStore", canvas, {900, 600}, "STORE");
  auto& card = CardOf(panel);
  auto& store = panel.AddComponent<GamePlayStore>();
  // The click handlers below hold this reference rather than the component itself and do nothing
  // once it is gone.
  Ref<GamePlayStore> ref(store);
  store.gameplayStore = panel;
  store.mainPannel = hud.panels.mainPannel;

  // The balance and the ammunition in hand, under the title.
  Picture(s, "Coin", card, {0.5f, 1}, {0.5f, 0.5f}, {-200, -92}, {34, 34}, icons::Coin());
  store.moneyText = Text(s, "moneyText", card, {0.5f, 1}, {0, 0.5f}, {-176, -92}, {160, 40}, "0", 28,
                         ui::TextAnchor::MiddleLeft);
  Picture(s, "Bullet", card, {0.5f, 1}, {0.5f, 0.5f}, {60, -92}, {34, 34}, icons::Bullet());
  store.ammoText = Text(s, "ammoText", card, {0.5f, 1}, {0, 0.5f}, {84, -92}, {160, 40}, "0", 28,
                        ui::TextAnchor::MiddleLeft);

  // Ammunition packs.
  Text(s, "Ammunition", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -140}, {400, 30}, "AMMUNITION", 22).color =
      kAccent;
  for (int i = 0; i < int(std::size(kAmmoPacks)); ++i) {
    // Packs sit at x -280, 0 and 280, each 250 wide with 30 between them. A fourth would be
    // centred at 560, outside the 900-wide layout.
    const float x = -280.f + 280.f * float(i);
    const std::string name = "btnAmmoPack" + std::to_string(i);
    auto& b = TextButton(s, hud, name.c_str(), card, {0.5f, 1}, {x, -205}, {250, 90}, "", kBuyColour);
    Rebind(b, [ref, i] {
      if (ref) ref->itemBtnClick(i);
    });
    // The two text lists, priceItem and itemStrength run in parallel: entry i of each belongs to
    // pack i, the same index the click passes to itemBtnClick. Add to all four together.
    store.strenthTextList.emplace_back(
        Text(s, "Size", b.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 16}, {230, 36}, "", 26));
    store.priceText.emplace_back(
        Text(s, "Price", b.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {230, 30}, "", 22));
    store.priceItem.push_back(kAmmoPacks[i].price);
    store.itemStrength.push_back(kAmmoPacks[i].bullets);
  }

  // Health: the refills by button name, and the quick one.
  Text(s, "Health", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -280}, {400, 30}, "HEALTH", 22).color = kAccent;
  const float refillX[] = {-315, -105, 105};
  // Written by hand in the order of kRefills, so a change to that table's order, amounts or prices
  // must be repeated here.
  const char* refillCaption[] = {"25 HP - 500", "50 HP - 900", "100 HP - 1500"};
  for (int i = 0; i < 3; ++i) {
    const char* name = GamePlayStore::kRefills[i].name;
    auto& b = TextButton(s, hud, name, card, {0.5f, 1}, {refillX[i], -335}, {200, 64}, refillCaption[i],
                         kHealthColour);
    Rebind(b, [ref, name] {
      if (ref) ref->HealthitemBtnClick(name);
    });
  }
  // Fills the fourth place in the refill row, 210 further right than the last. Its price comes
  // from the store's constant, and its click goes through BtnClick instead of HealthitemBtnClick.
  auto& quick = TextButton(s, hud, "btnHealth", card, {0.5f, 1}, {315, -335}, {200, 64},
                           "FULL NOW - " + std::to_string(GamePlayStore::kQuickRefillPrice), kHealthColour);
  Rebind(quick, [ref] {
    if (ref) ref->BtnClick("btnHealth");
  });

  // The outfit, worn once the store closes.
  Text(s, "Outfit", card, {0.5f, 0}, {0.5f, 0.5f}, {0, 190}, {400, 30}, "OUTFIT", 22).color = kAccent;
  OutfitButton(s, hud, card, "btnSkin", "SKIN", -210, &Data::GetSelectedSkin, &Data::SetSelectedSkin);
  OutfitButton(s, hud, card, "btnShirt", "SHIRT", 0, &Data::GetSelectedShirts, &Data::SetSelectedShirts);
  OutfitButton(s, hud, card, "btnPent", "TROUSERS", 210, &Data::GetSelectedPents, &Data::SetSelectedPents);

  // The HUD's close: play resumes and the hero wears what was chosen.
  TextButton(s, hud, "btnCloseStore", card, {0.5f, 0}, {0, 55}, {220, 56}, "CLOSE");
  // The outfit controller is searched for at each call, so it need not exist while the store is
  // being built; without one the call does nothing.
  hud.updateCharacterUpdateCloth = [h = Ref<GameUI>(hud)] {
    if (!h) return;
    if (auto* outfit = h->scene().FindObjectOfType<CharaterUpgradeController>()) outfit->UpdateCloth();
  };

  // The notices start hidden, and the store keeps them so that it can reach each one.
  store.notEnoghMoneyPannel =
      Notice(s, hud, card, "notEnoghMoneyPannel", "Not enough coins for that.", "btnNotNow", "OK", ref);
  store.playerHeatlhNofiy =
      Notice(s, hud, card, "playerHeatlhNofiy", "Your health is already that high.", "btnOk", "OK", ref);
  store.purchaseMsg = Notice(s, hud, card, "purchaseMsg", "Bought. Enjoy!", "btnContinue", "CONTINUE", ref);
  hud.panels.gameplayStore = panel;
}

}  // namespace content
