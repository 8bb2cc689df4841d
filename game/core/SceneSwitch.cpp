/*
 * Start only schedules Switch; the scene change happens when the delay runs out.
 */
#include "game/core/SceneSwitch.h"

#include "engine/core/Engine.h"

void SceneSwitch::Start() { Invoke<&SceneSwitch::Switch>(float(time)); }

void SceneSwitch::Switch() { engine::Engine::Current()->scenes().LoadScene(1); }
