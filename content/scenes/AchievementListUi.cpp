/*
 * Builds the achievement panel and wires it to an AchievementManager, which gets the goals as data
 * and a prefab that makes one row. The manager's holder stays active while the panel under it is
 * switched on and off. Each row hands its icon, texts, bar and claim button to its own
 * AchievementItem, and a claim press goes back to that item. The list's scroll stops and the
 * manager's row spacing come from the same row height, so they stay in step.
 */
#include "content/scenes/AchievementListUi.h"

#include "content/scenes/MenuData.h"
#include "content/scenes/MenuIcons.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/AchievementManager.h"
#include "game/ui/ScrollController.h"

namespace content {
namespace {

using namespace engine;
namespace ub = ui_build;

// rowHeight is the pitch from one row's top to the next, not the height drawn: the row's size, the
// scroll stops and the manager's spacing are all worked out from it.
struct ListLayout {
  vec2 panelSize{900, 600};
  float rowHeight = 96;
  float rowWidth = 820;
  ui::Color panelColour{0.06f, 0.07f, 0.1f, 0.94f};
  ui::Color rowColour{0.16f, 0.18f, 0.24f, 1};
  ui::Color barColour{0.95f, 0.75f, 0.15f, 1};
  ui::Color claimColour{0.15f, 0.6f, 0.25f, 1};
};
constexpr ListLayout kList{};

// One row, laid out from the top of the list; the manager stacks them.
SceneObject& BuildRow(Scene& s) {
  auto& row = s.CreateObject("AchievementRow");
  auto& rt = row.AddComponent<ui::RectTransform>();
  rt.SetAnchor({0.5f, 1});
  rt.pivot = {0.5f, 1};
  rt.anchoredPosition = {0, -6};
  // The drawn row is 96 - 8 = 88 tall, which leaves an 8-unit gap before the next one.
  rt.sizeDelta = {kList.rowWidth, kList.rowHeight - 8};
  row.AddComponent<ui::Image>().color = kList.rowColour;
  auto& item = row.AddComponent<AchievementItem>();
  auto& icon = ub::Element(s, "Icon", row, {0, 0.5f}, {48, 0}, {68, 68}).AddComponent<ui::Image>();
  icon.raycastTarget = false;
  item.image = icon;
  // With centred pivots the texts and bar span 110 to 550 of the row's 820 units, clear of the
  // icon's end at 82. From the right edge the coin takes 555 to 585, the reward 590 to 680 and the
  // button 690 to 810.
  auto& name = ub::Label(s, "Name", row, {0, 1}, {330, -20}, {440, 30}, "", 24, ui::Colors::White);
  name.alignment = ui::TextAnchor::MiddleLeft;
  item.name = name;
  auto& desc =
      ub::Label(s, "Description", row, {0, 1}, {330, -48}, {440, 24}, "", 17, {0.8f, 0.82f, 0.88f, 1});
  desc.alignment = ui::TextAnchor::MiddleLeft;
  item.Description = desc;
  item.progressSlider = ub::FillBar(s, "Progress", row, {0, 0}, {330, 16}, {440, 12}, kList.barColour);
  auto& coin = ub::Element(s, "Coin", row, {1, 0.5f}, {-250, 0}, {30, 30}).AddComponent<ui::Image>();
  coin.sprite = menu_icons::Coin();
  coin.raycastTarget = false;
  auto& reward = ub::Label(s, "Reward", row, {1, 0.5f}, {-185, 0}, {90, 32}, "", 24, {1, 0.85f, 0.3f, 1});
  reward.alignment = ui::TextAnchor::MiddleLeft;
  item.rewardText = reward;
  auto& claim = ub::Button(s, "btnClaim", row, {1, 0.5f}, {-70, 0}, {120, 48}, "CLAIM");
  claim.object().GetComponent<ui::Image>()->color = kList.claimColour;
  // The press goes through a Ref tested at click time, so it does nothing once the item is gone.
  claim.onClick = [ref = Ref<AchievementItem>(item)] {
    if (ref) ref->ClaimBtn();
  };
  item.claimBtn = claim.object();
  claim.object().SetActive(false);
  return row;
}

}  // namespace

AchievementListParts BuildAchievementList(Scene& s, SceneObject& parent, SceneObject* badgeParent,
                                          const char* backButtonName) {
  AchievementListParts parts;
  auto& holder = s.CreateObject("AchievementList", &parent.transform());
  holder.AddComponent<ui::RectTransform>().Stretch();
  auto& manager = holder.AddComponent<AchievementManager>();
  parts.manager = &manager;

  auto& panel = ub::Panel(s, "achivementPannel", holder, {0, 0, 0, 0.55f}).object();
  parts.panel = &panel;
  manager.achivementPannel = panel;
  auto& box = ub::Element(s, "Box", panel, {0.5f, 0.5f}, {0, 0}, kList.panelSize);
  box.AddComponent<ui::Image>().color = kList.panelColour;
  ub::Label(s, "Title", box, {0.5f, 1}, {0, -36}, {600, 50}, "ACHIEVEMENTS", 38, {1, 0.85f, 0.3f, 1});
  auto& back = ub::Button(s, backButtonName, box, {0, 1}, {80, -36}, {130, 48}, "BACK");
  parts.backButton = &back.object();
  ub::WayBack(panel, backButtonName);

  auto& view = ub::Element(s, "List", box, {0.5f, 0}, {0, 260}, {kList.rowWidth + 20, 500});
  view.AddComponent<ui::Image>().color = {0, 0, 0, 0.25f};
  auto& scroll = view.AddComponent<ui::ScrollRect>();
  auto& content = ub::Element(s, "Rows", view, {0.5f, 1}, {0, 0}, {0, 500});
  auto* crt = content.GetComponent<ui::RectTransform>();
  // Anchored to both top corners, a width of 0 means the full width of the view; the top pivot
  // makes extra height grow downward.
  crt->anchorMin = {0, 1};
  crt->anchorMax = {1, 1};
  crt->pivot = {0.5f, 1};
  scroll.content = crt;
  // Let go, the list settles with a whole row at its top.
  auto& snap = view.AddComponent<ScrollController>();
  snap.scrollContant = *crt;
  // One stop per goal: 0, 96, 192 and so on.
  for (size_t i = 0; i < menu_data::kGoals.size(); ++i)
    snap.itemScroll_Posy.push_back(kList.rowHeight * float(i));

  for (const auto& g : menu_data::kGoals) {
    Achievement a;
    a.Name = g.name;
    a.Description = g.description;
    a.RewardPoints = g.reward;
    a.TargetProgress = g.target;
    a.IconIncomplete = menu_icons::Trophy(false);
    a.IconComplete = menu_icons::Trophy(true);
    manager.Achievements.push_back(a);
  }
  // No row is made here; BuildRow runs when the prefab is instantiated, in the scene it is given.
  manager.achivementPrefeb = Prefab("AchievementRow", [](Scene& sc) -> SceneObject& { return BuildRow(sc); });
  manager.achivementContainer = content;
  manager.rowSpacing = kList.rowHeight;
  manager.money = nullptr;

  if (badgeParent) {
    auto& badge = ub::Element(s, "Badge", *badgeParent, {1, 1}, {-6, -6}, {34, 34});
    badge.AddComponent<ui::Image>().color = {0.9f, 0.15f, 0.15f, 1};
    // The badge overlaps the button's corner and must not take presses meant for the button.
    badge.GetComponent<ui::Image>()->raycastTarget = false;
    manager.notificationCircleText =
        ub::Label(s, "Count", badge, {0.5f, 0.5f}, {0, 0}, {34, 34}, "0", 20, ui::Colors::White);
    manager.notificationCircle = badge;
    badge.SetActive(false);
  }
  panel.SetActive(false);
  return parts;
}

}  // namespace content
