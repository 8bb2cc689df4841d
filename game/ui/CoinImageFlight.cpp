/*
 * Slides an interface image upward while fading it out on unscaled time, then switches itself off
 * and passes the image to its DestroyMoneyItem.
 */
#include "game/ui/CoinImageFlight.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/DestroyMoneyItem.h"

void CoinImageFlight::Start() {
  if (auto* rt = GetComponent<engine::ui::RectTransform>()) startY_ = rt->anchoredPosition.y;
}

void CoinImageFlight::Update() {
  elapsed_ += engine::Time::unscaledDeltaTime();
  // The floor of 1e-3 keeps a zero duration from dividing by zero; 0.3 s into a 0.6 s flight, t is
  // 0.5.
  const float t = std::clamp(elapsed_ / std::max(duration, 1e-3f), 0.f, 1.f);
  if (auto* rt = GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition.y = startY_ + rise * t;
  if (auto* img = GetComponent<engine::ui::Image>()) img->color.a = 1.f - t;
  if (t < 1.f) return;
  SetEnabled(false);
  if (auto* d = GetComponent<DestroyMoneyItem>()) d->DestroyItem();
}
