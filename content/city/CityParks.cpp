// Parks: whole blocks left open. The first holds the lake (a wading ring of
// shallow water around deep water), the second a plaza of jump ramps.
#include "content/city/CitySteps.h"

namespace content {

void LayParks(CityLayout& city, CityRandom& rng) {
  const CityTuning& t = city.tuning;
  const int count = std::min<int>(t.parkCount, static_cast<int>(city.blocks.size()) - kPlaceKindCount);
  while (static_cast<int>(city.parks.size()) < count) {
    const int b = rng.Range(0, static_cast<int>(city.blocks.size()));
    if (city.blocks[b].park >= 0) continue;
    city.blocks[b].park = static_cast<int>(city.parks.size());
    Park p;
    p.area = city.blocks[b].interior;
    p.block = b;
    p.hasLake = city.parks.empty();
    p.hasRamps = city.parks.size() == 1;
    city.parks.push_back(p);
  }
  if (city.parks.empty()) return;

  // The shallow volume covers the whole lake so that wading starts at the
  // shore; the deep one sits inside it.
  const Rect lake = city.parks[0].area.Shrunk(t.lakeShore);
  city.water.push_back({lake, -t.shallowDepth, t.sidewalkHeight + 0.2f, "water"});
  city.water.push_back({lake.Shrunk(t.shallowRim), -t.deepDepth, t.sidewalkHeight, "pool"});

  if (city.parks.size() < 2 || t.rampCount <= 0) return;
  const Rect plaza = city.parks[1].area.Shrunk(6.0f);
  const float step = plaza.Width() / t.rampCount;
  for (int i = 0; i < t.rampCount; ++i) {
    Ramp r;
    r.position = {plaza.minX + step * (i + 0.5f), t.sidewalkHeight, plaza.Centre().z + rng.Range(-6.0f, 6.0f)};
    r.heading = rng.Chance(0.5f) ? 0.0f : 180.0f;
    r.width = std::min(t.rampWidth, step - 1.0f);
    r.length = t.rampLength;
    r.height = t.rampHeight * rng.Range(0.7f, 1.3f);
    city.ramps.push_back(r);
  }
}

}  // namespace content
