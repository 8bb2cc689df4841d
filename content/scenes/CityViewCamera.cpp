#include "content/scenes/CityViewCamera.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace content {

void CityViewCamera::Start() { Show(current); }

void CityViewCamera::Update() {
  if (viewpoints.empty()) return;
  if (engine::Input::GetButtonDown("NextView")) Show((current + 1) % int(viewpoints.size()));
  for (int i = 0; i < int(viewpoints.size()) && i < 9; ++i)
    if (engine::Input::GetButtonDown("View" + std::to_string(i + 1))) Show(i);
}

void CityViewCamera::Show(int index) {
  if (index < 0 || index >= int(viewpoints.size())) return;
  current = index;
  transform().SetPosition(viewpoints[size_t(index)].position);
  transform().LookAt(viewpoints[size_t(index)].lookAt);
}

}  // namespace content
