/*
 * Forwards a quit request from the scene to the engine's Application.
 */
#include "game/core/ApplicationManager.h"

#include "engine/platform/Application.h"

void ApplicationManager::Quit() { engine::Application::Quit(); }
