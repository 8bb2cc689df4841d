/*
 * Shows one variant from each outfit list, chosen by the profile's stored indices.
 */
#include "game/economy/CharaterUpgradeController.h"

#include "engine/core/Log.h"
#include "game/core/Data.h"

namespace {
void Wear(const CharaterUpgradeController::ObjectList& variants, int stored) {
  // With three variants, 2 wears the last, while 3 or -1 wears the first.
  const int worn = stored >= 0 && stored < int(variants.size()) ? stored : 0;
  for (auto& v : variants)
    if (v) v->SetActive(false);
  // An empty list also yields index 0, hence the check before indexing.
  if (!variants.empty() && variants[size_t(worn)]) variants[size_t(worn)]->SetActive(true);
}
}  // namespace

void CharaterUpgradeController::UpdateCloth() {
  Wear(skins, Data::Instance.GetSelectedSkin());
  const int shirt = Data::Instance.GetSelectedShirts();
  engine::Log::Debug(shirt, "Shirt");
  Wear(shirts, shirt);
  Wear(pents, Data::Instance.GetSelectedPents());
}
