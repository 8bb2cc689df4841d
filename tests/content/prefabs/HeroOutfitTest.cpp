// Every look wears the stored skin, shirt and trousers, the first of each
// on a fresh profile, with the pieces on the other limbs going along.
#include "content/prefabs/Hero.h"
#include "engine/core/Scene.h"
#include "game/core/Data.h"
#include "game/economy/CharaterUpgradeController.h"
#include "tests/support/SceneFixture.h"

namespace {

class HeroOutfitTest : public testing_support::SceneFixture {};

// Which variant of a list shows, -1 if none or more than one, and whether
// each shown variant's pieces show with it and hidden ones hide.
int Worn(const CharaterUpgradeController::ObjectList& list) {
  int worn = -1, shown = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const bool on = list[i]->activeInHierarchy();
    if (on) worn = int(i), ++shown;
    if (auto* v = list[i]->GetComponent<OutfitVariant>()) {
      for (auto& p : v->pieces)
        EXPECT_EQ(p->activeInHierarchy(), on) << list[i]->name() << " / " << p->name();
    }
  }
  return shown == 1 ? worn : -1;
}

TEST_F(HeroOutfitTest, TheStoredVariantsShow) {
  struct Case {
    int skin, shirt, pent;
    int wornSkin, wornShirt, wornPent;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {2, 1, 2, 2, 1, 2},
      {1, 0, 1, 1, 0, 1},
      {7, -1, 0, 0, 0, 0},  // outside the lists: the first variant
  };
  CharaterUpgradeController* outfit = nullptr;
  LoadScene([&](engine::Scene& s) {
    outfit = content::BuildHero(s, {}).GetComponent<CharaterUpgradeController>();
  });
  Step();
  ASSERT_NE(outfit, nullptr);
  ASSERT_EQ(outfit->skins.size(), size_t(content::kOutfitVariants));
  // A fresh profile dresses every look in its first variants.
  EXPECT_EQ(Worn(outfit->skins), 0);
  EXPECT_EQ(Worn(outfit->shirts), 0);
  EXPECT_EQ(Worn(outfit->pents), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skin) + "/" + std::to_string(c.shirt) + "/" + std::to_string(c.pent));
    Data::Instance.SetSelectedSkin(c.skin);
    Data::Instance.SetSelectedShirts(c.shirt);
    Data::Instance.SetSelectedPents(c.pent);
    outfit->UpdateCloth();
    EXPECT_EQ(Worn(outfit->skins), c.wornSkin);
    EXPECT_EQ(Worn(outfit->shirts), c.wornShirt);
    EXPECT_EQ(Worn(outfit->pents), c.wornPent);
  }
}

}  // namespace
