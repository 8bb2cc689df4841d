#pragma once
// The pieces of the "Menu" scene: its panels on the canvas and the item
// store with its showroom stage. MenuScene.cpp puts them together.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class MainMenu;
class ObjectSelection;

namespace content::menu_build {

// The store panel (hidden) on the canvas, and one preview of every item on
// the stage, which the store shows only while it is open.
ObjectSelection& BuildStore(engine::Scene& s, engine::SceneObject& canvas, engine::SceneObject& stage);
// Every panel of the menu, the store among them, wired to the controller.
void BuildMenuPanels(engine::Scene& s, engine::SceneObject& canvas, MainMenu& menu,
                     engine::SceneObject& stage);

}  // namespace content::menu_build
