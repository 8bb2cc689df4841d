/*
 * Builds the reward-video panel and wires it to a WatchVideoStore component on the panel's parent.
 * Offer figures, labels and panels go into the store's fields as they are made, and the buttons
 * share one callback that passes a name to the store's BtnClick. The panel and its error notice
 * are both switched off before the store is returned, so showing them is left to later code.
 */
#include "content/scenes/VideoStoreUi.h"

#include <string>

#include "content/scenes/MenuData.h"
#include "content/scenes/MenuIcons.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/WatchVideoStore.h"

namespace content {

using namespace engine;
namespace ub = ui_build;

WatchVideoStore& BuildVideoStorePanel(Scene& s, SceneObject& canvas, SceneObject* mainPannel,
                                      SceneObject* gunStore) {
  // The component sits on this holder and not on the panel, so switching the panel off at the end
  // leaves the store's own object active.
  auto& holder = s.CreateObject("VideoStore", &canvas.transform());
  holder.AddComponent<ui::RectTransform>().Stretch();
  auto& store = holder.AddComponent<WatchVideoStore>();
  // Holds a Ref and tests it on each click, so a button that outlives the store does nothing.
  // Buttons are told apart only by the name they pass.
  auto click = [ref = Ref<WatchVideoStore>(store)](const std::string& name) {
    if (ref) ref->BtnClick(name);
  };

  auto& panel = ub::Panel(s, "videoStore", holder, {0, 0, 0, 0.6f}).object();
  store.videoStore = panel;
  auto& box = ub::Element(s, "Box", panel, {0.5f, 0.5f}, {0, 0}, {1000, 520});
  box.AddComponent<ui::Image>().color = {0.06f, 0.07f, 0.1f, 0.95f};
  ub::Label(s, "Title", box, {0.5f, 1}, {0, -40}, {700, 50}, "FREE COINS FOR VIDEOS", 36,
            {1, 0.85f, 0.3f, 1});
  auto& coin = ub::Element(s, "Coin", box, {1, 1}, {-190, -40}, {36, 36}).AddComponent<ui::Image>();
  coin.sprite = menu_icons::Coin();
  coin.raycastTarget = false;
  auto& money = ub::Label(s, "money", box, {1, 1}, {-100, -40}, {130, 40}, "0", 28, ui::Colors::White);
  money.alignment = ui::TextAnchor::MiddleLeft;
  store.money = money;

  // The four is fixed here: kVideoOffers and the store's five per-offer arrays must each have at
  // least four entries.
  for (int i = 0; i < 4; ++i) {
    const auto& offer = menu_data::kVideoOffers[size_t(i)];
    store.numberOfvideo[size_t(i)] = offer.videos;
    store.reward[size_t(i)] = offer.coins;
    // Card centres fall at -360, -120, 120 and 360; with cards 210 wide that leaves a gap of 30
    // between neighbours.
    const float x = -360.f + 240.f * float(i);
    auto& card =
        ub::Element(s, ("Offer" + std::to_string(i + 1)).c_str(), box, {0.5f, 0.5f}, {x, -10}, {210, 300});
    card.AddComponent<ui::Image>().color = {0.16f, 0.18f, 0.24f, 1};
    auto& badge = ub::Element(s, "Video", card, {0.5f, 1}, {0, -60}, {80, 80}).AddComponent<ui::Image>();
    badge.sprite = menu_icons::VideoBadge();
    badge.raycastTarget = false;
    // Blank for now: the coin figure is written only to store.reward, and the store gets the label
    // so the text can be set later.
    store.rewardText[size_t(i)] =
        ub::Label(s, "rewardText", card, {0.5f, 0.5f}, {0, 20}, {200, 44}, "", 34, {1, 0.85f, 0.3f, 1});
    ub::Label(s, "Watched", card, {0.5f, 0.5f}, {-50, -30}, {110, 30}, "WATCHED", 18,
              {0.8f, 0.82f, 0.88f, 1});
    store.watchvideoCount[size_t(i)] =
        ub::Label(s, "watchvideoCount", card, {0.5f, 0.5f}, {30, -30}, {40, 30}, "0", 22, ui::Colors::White);
    ub::Label(s, "Of", card, {0.5f, 0.5f}, {55, -30}, {20, 30}, "/", 22, ui::Colors::White);
    store.TotalWatchVideoText[size_t(i)] = ub::Label(s, "TotalWatchVideoText", card, {0.5f, 0.5f}, {80, -30},
                                                     {40, 30}, "0", 22, ui::Colors::White);
    // Button names count from one while the arrays count from zero, so "watc1" belongs to index 0.
    auto& watch =
        ub::Button(s, ("watc" + std::to_string(i + 1)).c_str(), card, {0.5f, 0}, {0, 45}, {170, 54}, "WATCH");
    watch.object().GetComponent<ui::Image>()->color = {0.15f, 0.6f, 0.25f, 1};
    watch.onClickName = click;
  }
  ub::Button(s, "btnCancel", box, {0.5f, 0}, {0, 40}, {200, 52}, "CLOSE").onClickName = click;

  // A child of the panel, so it can show only while the store does; it is switched off by itself
  // as well, or opening the store would bring the notice up too.
  auto& error = ub::Panel(s, "erroPanel", panel, {0, 0, 0, 0.6f}).object();
  auto& errorBox = ub::Element(s, "Box", error, {0.5f, 0.5f}, {0, 0}, {560, 240});
  errorBox.AddComponent<ui::Image>().color = {0.2f, 0.08f, 0.08f, 0.97f};
  ub::Label(s, "Message", errorBox, {0.5f, 0.5f}, {0, 40}, {520, 90},
            "NO INTERNET CONNECTION\nTry again when online", 28, ui::Colors::White);
  ub::Button(s, "btnErrorOk", errorBox, {0.5f, 0}, {0, 45}, {160, 52}, "OK").onClickName = click;
  error.SetActive(false);
  store.erroPanel = error;
  // These strings must stay equal to the names given to the CLOSE and OK buttons above.
  ub::WayBack(panel, "btnCancel");
  ub::WayBack(error, "btnErrorOk");

  if (mainPannel) store.mainPannel = *mainPannel;
  if (gunStore) store.gunStore = *gunStore;
  panel.SetActive(false);
  return store;
}

}  // namespace content
