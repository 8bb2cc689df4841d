#pragma once
// The achievement list as both the main menu and the HUD show it: a
// centred panel with a scrolling list of goals (icon, name, description,
// bar, reward, claim button), built from the menu's goal table. The panel
// object starts hidden; the caller shows it from its own button.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class AchievementManager;

namespace content {

struct AchievementListParts {
  AchievementManager* manager = nullptr;
  engine::SceneObject* panel = nullptr;       // the manager's achivementPannel
  engine::SceneObject* backButton = nullptr;  // bound by the caller
};

// The manager sits on an always-active holder under parent, so reports
// reach it while the panel is hidden. badgeParent (a button) gets the badge.
AchievementListParts BuildAchievementList(engine::Scene& s, engine::SceneObject& parent,
                                          engine::SceneObject* badgeParent, const char* backButtonName);

}  // namespace content
