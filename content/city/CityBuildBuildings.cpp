// Buildings: plain blocks of flats and offices as one scaled box each (the
// renderer instances them), and the special places as hollow shells with a
// door, a room inside and a trigger on the sidewalk in front.
#include <cmath>

#include "content/city/CityBuildKit.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content::citybuild {

using engine::SceneObject;
using engine::Transform;
using glm::vec3;
using glm::vec4;

namespace {

// Both sizes only set how often the window texture repeats on plain buildings; no geometry depends
// on them.
constexpr float kBayWidth = 3.5f;   // one window bay across a facade
constexpr float kStorey = 3.3f;
constexpr float kWall = 0.3f;

// Picks the prebuilt mesh whose depth to width ratio is nearest by factor, not by difference,
// since a texture stretched by some factor looks as wrong as one squeezed by it. For 2.05 the logs
// give 0.217 to 1.65 and 0.199 to 2.5, so 2.5 wins although 1.65 is nearer by subtraction. Ratios
// beyond either end take the end entry; the ratio must be positive.
size_t RatioIndex(float ratio) {
  size_t best = 0;
  for (size_t i = 1; i < CityMeshes::kBuildingRatios.size(); ++i)
    if (std::abs(std::log(CityMeshes::kBuildingRatios[i] / ratio)) <
        std::abs(std::log(CityMeshes::kBuildingRatios[best] / ratio)))
      best = i;
  return best;
}

struct PlaceLook {
  // The door width is a wish: BuildPlaces narrows it on a small front. The height is measured from
  // the shell's base, not from the room's floor slab.
  float doorWidth, doorHeight;
  vec4 floor, walls, sign, furniture;
};

PlaceLook LookOf(PlaceKind k) {
  switch (k) {
    case PlaceKind::Gym: return {2.4f, 3.0f, {0.25f, 0.25f, 0.28f, 1}, {0.85f, 0.85f, 0.8f, 1}, {0.95f, 0.3f, 0.2f, 1}, {0.3f, 0.3f, 0.32f, 1}};
    case PlaceKind::DanceClub: return {2.6f, 3.0f, {0.12f, 0.1f, 0.18f, 1}, {0.25f, 0.15f, 0.35f, 1}, {0.9f, 0.3f, 0.9f, 1}, {0.8f, 0.2f, 0.7f, 1}};
    case PlaceKind::House: return {1.6f, 2.4f, {0.55f, 0.38f, 0.22f, 1}, {0.92f, 0.88f, 0.78f, 1}, {0.5f, 0.3f, 0.2f, 1}, {0.45f, 0.3f, 0.2f, 1}};
    case PlaceKind::GunShop: return {2.0f, 2.6f, {0.35f, 0.33f, 0.3f, 1}, {0.5f, 0.5f, 0.45f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.25f, 0.2f, 0.15f, 1}};
    case PlaceKind::Showroom: return {6.0f, 3.6f, {0.85f, 0.85f, 0.88f, 1}, {0.95f, 0.95f, 0.97f, 1}, {0.2f, 0.5f, 0.95f, 1}, {0.3f, 0.3f, 0.35f, 1}};
    case PlaceKind::Garage: return {5.0f, 3.6f, {0.4f, 0.4f, 0.42f, 1}, {0.6f, 0.6f, 0.62f, 1}, {0.95f, 0.75f, 0.1f, 1}, {0.75f, 0.55f, 0.1f, 1}};
    case PlaceKind::PizzaShop: return {2.0f, 2.6f, {0.75f, 0.72f, 0.65f, 1}, {0.95f, 0.9f, 0.8f, 1}, {0.95f, 0.45f, 0.1f, 1}, {0.7f, 0.3f, 0.15f, 1}};
  }
  // Reached only by a value outside the listed kinds. With no default label in the switch,
  // compilers can warn when a new kind lacks a case.
  return {2, 2.6f, vec4(0.5f), vec4(0.8f), vec4(1), vec4(0.4f)};
}

// Four walls with a door gap in the front (local +z), optionally a roof,
// in the local frame of `parent`, whose origin is the middle of the floor.
void Walls(Kit& kit, Transform* parent, float w, float d, float h, float doorW, float doorH, vec4 colour,
           const std::string& tag, int layer, bool roof) {
  // The front wall is split into two equal pieces beside the gap. With w = 10 and doorW = 2 each
  // piece is 4 wide and centred at 3 either side, covering 1 to 5. doorW must stay below w and
  // doorH below h, or a box gets a negative size.
  const float side = (w - doorW) / 2;
  kit.Solid(parent, "Back Wall", {0, h / 2, -d / 2 + kWall / 2}, {w, h, kWall}, colour, tag, layer);
  // Shortened by both wall thicknesses so the side walls fit between the front and back walls
  // instead of overlapping them at the corners.
  kit.Solid(parent, "Side Wall", {-w / 2 + kWall / 2, h / 2, 0}, {kWall, h, d - 2 * kWall}, colour, tag, layer);
  kit.Solid(parent, "Side Wall", {w / 2 - kWall / 2, h / 2, 0}, {kWall, h, d - 2 * kWall}, colour, tag, layer);
  kit.Solid(parent, "Front Wall", {-(doorW + side) / 2, h / 2, d / 2 - kWall / 2}, {side, h, kWall}, colour, tag, layer);
  kit.Solid(parent, "Front Wall", {(doorW + side) / 2, h / 2, d / 2 - kWall / 2}, {side, h, kWall}, colour, tag, layer);
  kit.Solid(parent, "Lintel", {0, (doorH + h) / 2, d / 2 - kWall / 2}, {doorW, h - doorH, kWall}, colour, tag, layer);
  if (roof) kit.Solid(parent, "Roof", {0, h - kWall / 2, 0}, {w, kWall, d}, colour * vec4(0.7f, 0.7f, 0.7f, 1), tag, layer);
}

// What each room holds: enough to read as the place from the door.
void Furnish(Kit& kit, Transform* room, PlaceKind k, float w, float d, const PlaceLook& look) {
  // Takes the middle of a piece's underside, with y counted from the floor's top, which is 0.1
  // above the room's origin. A bench 0.5 high at y = 0 gets its centre at 0.35.
  auto piece = [&](const char* name, vec3 at, vec3 size, vec4 colour) {
    kit.Solid(room, name, {at.x, 0.1f + at.y + size.y / 2, at.z}, size, colour, "Untagged", kit.options.propLayer);
  };
  // w and d are the room's inner size, so this line lies 1.5 in front of the shell's back wall.
  // Negative z is the far end, away from the door.
  const float back = -d / 2 + 1.5f;
  switch (k) {
    case PlaceKind::Gym:
      for (float x : {-w / 4, 0.f, w / 4}) piece("Bench Press", {x, 0, back + 1}, {0.6f, 0.5f, 1.8f}, look.furniture);
      piece("Treadmill", {-w / 2 + 2, 0, 0}, {1, 0.3f, 2.2f}, vec4(0.15f, 0.15f, 0.15f, 1));
      break;
    case PlaceKind::DanceClub:
      piece("Bar", {0, 0, back}, {w * 0.6f, 1.1f, 0.8f}, vec4(0.3f, 0.15f, 0.1f, 1));
      piece("Dance Floor", {0, 0, 1}, {w * 0.5f, 0.05f, d * 0.35f}, look.furniture);
      break;
    case PlaceKind::House:
      piece("Bed", {-w / 4, 0, back + 0.5f}, {1.6f, 0.5f, 2.1f}, vec4(0.7f, 0.75f, 0.85f, 1));
      piece("Table", {w / 5, 0, 0}, {1.4f, 0.75f, 0.9f}, look.furniture);
      piece("Sofa", {w / 4, 0, back}, {2.0f, 0.8f, 0.9f}, vec4(0.35f, 0.45f, 0.3f, 1));
      break;
    case PlaceKind::GunShop:
      piece("Counter", {0, 0, back + 1}, {w * 0.6f, 1.0f, 0.7f}, look.furniture);
      piece("Rack", {0, 0, -d / 2 + 0.6f}, {w * 0.7f, 2.0f, 0.3f}, vec4(0.2f, 0.2f, 0.22f, 1));
      break;
    case PlaceKind::Showroom:
      piece("Turntable", {0, 0, 0}, {6.0f, 0.2f, 6.0f}, look.furniture);
      break;
    case PlaceKind::Garage:
      piece("Workbench", {-w / 2 + 1.2f, 0, back}, {1.0f, 0.9f, 3.0f}, look.furniture);
      break;
    case PlaceKind::PizzaShop:
      piece("Counter", {0, 0, back + 1}, {w * 0.6f, 1.0f, 0.7f}, vec4(0.9f, 0.9f, 0.85f, 1));
      piece("Oven", {0, 0, -d / 2 + 0.8f}, {2.0f, 1.6f, 1.2f}, look.furniture);
      break;
  }
}

bool BehindAFade(PlaceKind k) { return k == PlaceKind::Gym || k == PlaceKind::DanceClub || k == PlaceKind::House; }

}  // namespace

// Has to run before BuildPlaces, which writes into the slots sized here. The slots of special
// places stay empty until then, so indices keep matching the layout.
void BuildBuildings(Kit& kit, Transform* env, BuiltCity& out) {
  const CityLayout& c = kit.city;
  auto& group = kit.Group("Buildings", env);
  out.buildings.resize(c.buildings.size());
  for (size_t i = 0; i < c.buildings.size(); ++i) {
    const Building& b = c.buildings[i];
    if (b.place >= 0) continue;  // BuildPlaces hollows these
    const Rect& f = b.footprint;
    const float base = c.tuning.sidewalkHeight;
    auto& o = kit.Solid(&group.transform(), "Building", f.Centre(base + b.height / 2), {f.Width(), b.height, f.Depth()},
                        vec4(b.colour, 1), b.tag, b.layer);
    if (auto* r = o.GetComponent<engine::render::MeshRenderer>()) {
      // Swaps the plain unit box for one whose side faces already carry the depth ratio; the
      // collider is unaffected. Without renderers there is no component and the block is skipped.
      r->mesh = kit.meshes.buildings[RatioIndex(f.Depth() / f.Width())];
      r->material.texture = kit.meshes.windows;
      // Whole numbers keep windows from being cut at the front's edges, and at least one bay and
      // storey remain. A front 20 wide and 30 high gives 5.71 and 9.09, so 6 bays by 9 storeys.
      r->material.textureScale = {std::max(1.f, std::round(f.Width() / kBayWidth)), std::max(1.f, std::round(b.height / kStorey))};
    }
    out.buildings[i] = o;
  }
}

void BuildPlaces(Kit& kit, Transform* env, BuiltCity& out) {
  const CityLayout& c = kit.city;
  const float base = c.tuning.sidewalkHeight;
  auto& group = kit.Group("Places", env);
  auto& entrances = kit.Group("Entrances", env);
  for (const SpecialPlace& p : c.places) {
    const Building& b = c.buildings[size_t(p.building)];
    const PlaceLook look = LookOf(p.kind);
    const Rect& f = b.footprint;
    // The shell's local +z is the way out of the door.
    const bool frontAlongX = std::fmod(std::abs(p.facing), 180.f) < 1.f;
    // Width is measured along the front, so a quarter turn swaps the footprint's sides. A facing
    // of 270 leaves 90 after the modulo, and w becomes the depth in z; the shell's rotation then
    // lays the walls back over the footprint.
    const float w = frontAlongX ? f.Width() : f.Depth(), d = frontAlongX ? f.Depth() : f.Width();
    // Keeps at least 1 of wall on each side of the door, and 0.7 in the narrower inner room. A
    // showroom 7 wide gets a door of 5 instead of 6.
    const float doorW = std::min(look.doorWidth, w - 2.f);

    BuiltPlace built;
    built.kind = p.kind;
    built.name = p.name;
    built.entranceTag = PlaceEntranceTag(p.kind);

    auto& shell = kit.Group(p.name, &group.transform());
    shell.SetTag(b.tag);
    shell.SetLayer(b.layer);
    shell.transform().SetPosition(f.Centre(base));
    shell.transform().SetEulerAngles({0, p.facing, 0});
    Walls(kit, &shell.transform(), w, d, b.height, doorW, look.doorHeight, vec4(b.colour, 1), b.tag, b.layer, true);
    // Shop windows either side of the door, so the front reads as a shop.
    const float side = (w - doorW) / 2;
    // Narrower fronts get no panes. Each pane leaves 0.6 of wall at either end and its back face
    // just touches the front wall, so the two surfaces do not share a plane.
    if (side > 2.f)
      for (float s : {-1.f, 1.f}) {
        auto& pane = kit.Solid(&shell.transform(), "Shop Window", {s * (doorW + side) / 2, 1.9f, d / 2 + 0.03f},
                               {side - 1.2f, std::min(2.2f, b.height - 3.f), 0.06f}, vec4(0.35f, 0.48f, 0.6f, 1), b.tag, b.layer);
        if (auto* r = pane.GetComponent<engine::render::MeshRenderer>()) r->material.emission = 0.25f;
      }
    auto& sign = kit.Solid(&shell.transform(), "Sign", {0, look.doorHeight + 0.7f, d / 2 + 0.12f},
                           {std::min(w - 1.f, doorW + 3.f), 0.9f, 0.2f}, look.sign, b.tag, b.layer);
    if (auto* r = sign.GetComponent<engine::render::MeshRenderer>()) r->material.emission = 0.7f;
    built.building = shell;
    // Fills the slot BuildBuildings skipped, so lookups by layout index find the shell.
    out.buildings[size_t(p.building)] = shell;

    // The room: its own floor, walls and ceiling, so it still holds the
    // hero while the city (and the shell with it) is hidden.
    const bool faded = BehindAFade(p.kind);
    // A room behind a fade hangs at the scene root, out of reach when the environment is hidden; a
    // shop's room goes under the places group and hides with the street.
    auto& room = kit.Group(p.name + " Interior", faded ? nullptr : &group.transform());
    room.transform().SetPosition(f.Centre(base));
    room.transform().SetEulerAngles({0, p.facing, 0});
    const float iw = w - 2 * kWall, id = d - 2 * kWall;
    kit.Solid(&room.transform(), "Floor", {0, 0.05f, 0}, {iw, 0.1f, id}, look.floor, "ground", kit.options.groundLayer);
    if (faded) {
      auto& inner = kit.Group("Walls", &room.transform());
      // Stands the inner walls on the floor slab. The door height loses the same 0.1, so both
      // lintels have their underside at one level.
      inner.transform().SetLocalPosition({0, 0.1f, 0});
      Walls(kit, &inner.transform(), iw, id, b.height - 0.5f, doorW, look.doorHeight - 0.1f, look.walls, "Untagged",
            kit.options.propLayer, true);
    }
    auto& lamp = kit.Solid(&room.transform(), "Ceiling Light", {0, b.height - 0.55f, 0}, {iw * 0.5f, 0.08f, id * 0.3f},
                           vec4(1, 0.97f, 0.9f, 1), "Untagged", kit.options.propLayer);
    if (auto* r = lamp.GetComponent<engine::render::MeshRenderer>()) r->material.emission = 1.f, r->castShadows = false;
    Furnish(kit, &room.transform(), p.kind, iw, id, look);
    auto& inside = kit.Group(p.name + " Inside", &room.transform());
    // The exit trigger reaches 1.2 in from the room's front edge and this point is 3 in, so the
    // hero arrives 1.8 clear of it. The half turn is needed because local +z points out of the
    // door.
    inside.transform().SetLocalPosition({0, 0.1f, id / 2 - 3.f});
    inside.transform().SetLocalEulerAngles({0, 180, 0});
    built.inside = inside;
    if (faded) {
      auto& exit = kit.Trigger(&room.transform(), p.name + " Exit", {0, 1.2f, id / 2 - 0.7f}, {doorW, 2.2f, 1.0f},
                               "InteriorExit", kit.options.triggerLayer);
      built.exit = exit;
      if (kit.options.hideFadeInteriors) room.SetActive(false);
    }
    built.interior = room;

    // On the sidewalk in front of the door: what the guide points and the
    // gun shop's shopping point hang on.
    auto& entrance = kit.Trigger(&entrances.transform(), p.name + " Entrance", {0, 0, 0}, {doorW + 1.f, 2.5f, 2.f},
                                 built.entranceTag, kit.options.triggerLayer);
    // The zero centre given above is replaced here by a world position. Lifting by half the box's
    // height of 2.5 rests its underside on the entrance point, and the rotation sets its long side
    // parallel to the door.
    entrance.transform().SetPosition(p.entrance + vec3(0, 1.25f, 0));
    entrance.transform().SetEulerAngles({0, p.facing, 0});
    built.entrance = entrance;
    out.places.push_back(std::move(built));
  }
}

}  // namespace content::citybuild
