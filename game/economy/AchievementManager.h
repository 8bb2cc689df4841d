#pragma once
// The achievement list panel: one row per goal, built when the scene
// starts, and the badge counting completed goals not yet claimed. The main
// menu and the HUD each carry one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/Prefab.h"
#include "game/economy/Achievement.h"

class AchievementItem;

class AchievementManager : public engine::Component {
 public:
  std::vector<Achievement> Achievements;                 // display order
  Prefab achivementPrefeb;                               // one row, carrying an AchievementItem
  engine::Ref<engine::SceneObject> achivementContainer;  // optional parent of the rows
  // Row i shows Achievements[i]; a goal refused as content (target not above
  // 0) has no row and an empty entry here.
  std::vector<engine::Ref<AchievementItem>> achivementList;
  engine::Ref<engine::ui::Text> money;  // optional balance label
  engine::Ref<engine::SceneObject> notificationCircle;
  engine::Ref<engine::ui::Text> notificationCircleText;
  engine::Ref<engine::SceneObject> achivementPannel;
  // The container stacks its rows downwards this many canvas units apart
  // and grows to hold them (a scroll list's content); 0 leaves rows where
  // the template puts them.
  float rowSpacing = 0;

  // Called before the first frame: the rows and the badge count.
  void Start() override;
  // Called every frame: the balance label and the badge follow the shared state.
  void Update() override;

  void AchivemetBtn();
  void Close();

  // The last row showing the named goal, or -1.
  int RowOf(std::string_view name) const;

 private:
  void BuildList();
  int tempMony = 0;
  engine::Ref<AchievementItem> itemInfo;
  int tempNotificationCount = 0;
};
