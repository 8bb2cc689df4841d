#include "content/scenes/OpenWorldShops.h"

#include <algorithm>
#include <string>

#include "content/city/CityBuild.h"
#include "content/hud/HudIcons.h"
#include "content/hud/HudPieces.h"
#include "content/prefabs/Hero.h"
#include "content/scenes/MenuData.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelSnapshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerPanel.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/economy/CarStoreManager.h"
#include "game/economy/Store.h"
#include "game/ui/GameUI.h"
#include "game/vehicles/RotateObject.h"
#include "game/vehicles/VehicleCompanions.h"

namespace content {
namespace {

using namespace engine;
using render::Mesh;

// The gun shop's goods after its guns: cartridges come from Store.
struct PackLook {
  const char* name;
  int price;
  vec3 size;
};
constexpr PackLook kPacks[] = {
    {"100 BULLETS", 150, {0.34f, 0.22f, 0.24f}},
    {"500 BULLETS", 600, {0.5f, 0.3f, 0.34f}},
    {"1000 BULLETS", 1000, {0.66f, 0.38f, 0.42f}},
};
static_assert(std::size(kPacks) == Store::kItemCount - Store::kGunCount, "one look per pack");

// The turntable in the middle of the shop, the point the shown item glides
// up to and the camera in front of it, all in the room's frame (+z is the
// way out of the door).
constexpr vec3 kTableAt{0, 0.1f, 0.4f};
constexpr float kTableRadius = 1.3f, kTableHeight = 0.95f, kRestRadius = 0.9f;
constexpr vec3 kShownAt{0, 2.0f, 2.3f};
constexpr vec3 kCameraAt{0, 2.3f, 4.6f};
// Guns are drawn a good deal larger than the hero holds them, so the
// shortest still fills the shop camera's view.
constexpr float kGunShownLength = 0.8f, kGunMostScale = 2.6f;

// The showroom's vehicle for sale: the city's bike on the turntable, which
// the open world's builder places (named "Bike"). Each vehicle added to the
// open world would shift the whole city's traffic, which the scripted runs
// of other parts play against, so the shop sells what stands there.
constexpr int kShowroomBikeNum = 0;
constexpr int kShowroomBikePrice = 250;

vec3 InRoom(const Transform& room, vec3 local) { return room.position() + room.rotation() * local; }

SceneObject& Piece(Scene& s, const char* name, std::shared_ptr<Mesh> mesh, vec4 colour, vec3 local,
                   Transform& parent, float emission = 0.f) {
  auto& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(local);
  render::Material m;
  m.color = colour;
  m.emission = emission;
  o.AddComponent<render::MeshRenderer>(std::move(mesh), m);
  return o;
}

SceneObject& GunModel(Scene& s, const HeroGun& g) {
  const vec4 metal{0.42f, 0.44f, 0.48f, 1}, wood{0.62f, 0.38f, 0.18f, 1};
  auto& gun = s.CreateObject(std::string("Shop ") + g.name);
  // Side on to the camera, barrel to the right.
  auto& body = s.CreateObject("Body", &gun.transform());
  body.transform().SetLocalEulerAngles(vec3(0, 90, 0));
  const float scale = std::min(kGunMostScale, kGunShownLength / g.length);
  body.transform().SetLocalScale(vec3(scale));
  body.transform().SetLocalPosition(vec3(-g.length * 0.4f * scale, 0, 0));
  Piece(s, "Barrel", Mesh::Box(vec3(0.05f, 0.07f, g.length)), metal, vec3(0, 0.03f, g.length * 0.5f),
        body.transform(), 0.35f);
  Piece(s, "Grip", Mesh::Box(vec3(0.04f, 0.12f, 0.05f)), g.isPistol ? metal : wood, vec3(0, -0.03f, 0.02f),
        body.transform(), 0.35f);
  if (!g.isPistol)
    Piece(s, "Stock", Mesh::Box(vec3(0.045f, 0.08f, g.length * 0.35f)), wood,
          vec3(0, 0.0f, -g.length * 0.15f), body.transform(), 0.35f);
  return gun;
}

SceneObject& PackModel(Scene& s, const PackLook& p) {
  auto& pack = s.CreateObject(std::string("Shop ") + p.name);
  Piece(s, "Box", Mesh::Box(p.size), vec4(0.3f, 0.36f, 0.2f, 1), vec3(0), pack.transform(), 0.1f);
  Piece(s, "Band", Mesh::Box(vec3(p.size.x + 0.01f, p.size.y * 0.3f, p.size.z + 0.01f)),
        vec4(0.9f, 0.7f, 0.2f, 1), vec3(0), pack.transform(), 0.3f);
  // Cartridges on the lid: more of them on the bigger packs.
  const int rounds = int(p.size.x / 0.1f);
  for (int i = 0; i < rounds; ++i)
    Piece(s, "Round", Mesh::Cylinder(0.02f, 0.1f), vec4(0.85f, 0.6f, 0.2f, 1),
          vec3(-p.size.x * 0.4f + float(i) * 0.1f, p.size.y / 2 + 0.05f, 0), pack.transform(), 0.2f);
  return pack;
}

void PlaceGunShop(Scene& s, const BuiltCity& city, GameController& gc) {
  const BuiltPlace* shop = city.Place(PlaceKind::GunShop);
  Store* store = gc.Canvas ? gc.Canvas->GetComponentInChildren<Store>(true) : nullptr;
  if (!shop || !shop->interior || !store) {
    Log::Warning("open world: no gun shop to furnish");
    return;
  }
  Transform& room = shop->interior->transform();
  auto& display = s.CreateObject("Gun Shop Turntable", &room);
  display.transform().SetLocalPosition(kTableAt);
  Piece(s, "Stand", Mesh::Cylinder(0.25f, kTableHeight), vec4(0.2f, 0.2f, 0.22f, 1),
        vec3(0, kTableHeight / 2, 0), display.transform());
  Piece(s, "Top", Mesh::Cylinder(kTableRadius, 0.08f), vec4(0.55f, 0.12f, 0.1f, 1), vec3(0, kTableHeight, 0),
        display.transform(), 0.15f);

  // Each item gets its picture while it still stands alone, then rests on
  // the turntable facing out.
  std::vector<SceneObject*> models;
  for (const HeroGun& g : HeroGuns()) models.push_back(&GunModel(s, g));
  for (const PackLook& p : kPacks) models.push_back(&PackModel(s, p));
  render::SnapshotView picture;
  picture.yaw = 20, picture.pitch = 15;
  for (size_t i = 0; i < models.size(); ++i) {
    SceneObject& m = *models[i];
    store->sprit_Detail.push_back(render::SnapshotModel(m, picture));
    const float around = 360.f * float(i) / float(models.size());
    const vec3 local =
        kTableAt + Mathf::Euler(vec3(0, around, 0)) * vec3(0, kTableHeight + 0.22f, kRestRadius);
    m.transform().SetParent(&display.transform());
    Store::Placement rest{InRoom(room, local), room.rotation() * Mathf::Euler(vec3(0, around, 0))};
    m.transform().SetPositionAndRotation(rest.position, rest.rotation);
    store->Items.emplace_back(m);
    store->ItemsPos.push_back(rest);
  }
  for (size_t i = 0; i < menu_data::kGuns.size() && i < size_t(Store::kGunCount); ++i) {
    store->ItemName.emplace_back(menu_data::kGuns[i].title);
    store->price.push_back(menu_data::kGuns[i].price);
  }
  for (const PackLook& p : kPacks) {
    store->ItemName.emplace_back(p.name);
    store->price.push_back(p.price);
  }

  auto& target = Marker(s, "Gun Shop Shown Item", InRoom(room, kShownAt), 0.f, &room);
  store->targetPos = target;
  auto& camera = s.CreateObject("weaponCamera", &room);
  camera.transform().SetPosition(InRoom(room, kCameraAt));
  camera.transform().SetForward(
      glm::normalize(InRoom(room, kShownAt + vec3(0, -0.25f, 0)) - InRoom(room, kCameraAt)));
  auto& view = camera.AddComponent<render::Camera>();
  view.fieldOfView = 50.f;
  view.nearClip = 0.1f;
  view.farClip = 60.f;
  view.depth = 2;
  camera.SetActive(false);
  store->weaponCamera = camera;
  store->MainCamera = gc.camera;
}

// The buy button and price of one showroom vehicle, on the HUD's play panel
// where the gun shop's button sits (the two are never in reach at once).
void BuyButton(Scene& s, GameUI& hud, CarStoreManager& sale, int carNum) {
  if (!hud.panels.mainPannel) return;
  SceneObject& main = *hud.panels.mainPannel;
  const std::string name = "btnBuyCar" + std::to_string(carNum);
  auto& buy = hud::TextButton(s, hud, name.c_str(), main, {0.5f, 0.5f}, {0, -150}, {220, 70}, "BUY",
                              {0.2f, 0.62f, 0.3f, 1});
  buy.onClickName = nullptr;
  buy.onClick = [ref = Ref<CarStoreManager>(sale)] {
    if (ref) ref->Buy();
  };
  auto& price = hud::Element(s, "pricePanel", main, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {200, 56});
  auto& back = price.AddComponent<ui::Image>();
  back.sprite = hud_icons::Card();
  back.color = hud::kCardColour;
  back.raycastTarget = false;
  hud::Picture(s, "Coin", price, {0, 0.5f}, {0, 0.5f}, {12, 0}, {34, 34}, hud_icons::Coin());
  sale.priceText = hud::Text(s, "priceText", price, {0, 0.5f}, {0, 0.5f}, {54, 0}, {130, 40}, "0", 28,
                             ui::TextAnchor::MiddleLeft);
  // Like the gun shop's button: while it shows, the mouse leaves the camera
  // so the player can click it.
  buy.object().AddComponent<ui::PointerPanel>();
  buy.object().SetActive(false);
  price.SetActive(false);
  sale.btnBuy = buy.object();
  sale.pricePanel = price;
}

void PlaceShowroom(Scene& s, const BuiltCity& city, GameController& gc) {
  const BuiltPlace* show = city.Place(PlaceKind::Showroom);
  GameUI* hud = gc.Canvas ? gc.Canvas->GetComponent<GameUI>() : nullptr;
  SceneObject* bike = nullptr;
  for (const auto& v : gc.openWorldHandler.vehicleFirst)
    if (v && v->name() == "Bike") bike = v.get();
  if (!show || !show->interior || !hud || !bike) {
    Log::Warning("open world: no showroom vehicle to sell");
    return;
  }
  Transform& room = show->interior->transform();
  auto& garage = s.CreateObject("Showroom Garage", &room).AddComponent<CarActivationController>();
  const vec3 at = bike->transform().position();
  const quat facing = bike->transform().rotation();
  Transform* handle = bike->transform().Find("HandleTrigger");

  // The stand: a low rail round the bike, gone once it is bought.
  auto& stand = s.CreateObject("Showroom Stand", &room);
  stand.transform().SetPositionAndRotation(vec3(at.x, room.position().y + 0.1f, at.z), facing);
  const vec2 half(0.9f, 1.5f);
  for (float x : {-half.x, half.x})
    for (float z : {-half.y, half.y})
      Piece(s, "Post", Mesh::Cylinder(0.05f, 0.9f), vec4(0.8f, 0.7f, 0.3f, 1), vec3(x, 0.45f, z),
            stand.transform(), 0.2f);
  for (float x : {-half.x, half.x})
    Piece(s, "Rope", Mesh::Box(vec3(0.04f, 0.04f, 2 * half.y)), vec4(0.7f, 0.1f, 0.12f, 1), vec3(x, 0.8f, 0),
          stand.transform());

  // The buy point: a trigger a couple of metres wider than the stand, and
  // the turning sign over the bike that says it is for sale.
  auto& point = s.CreateObject("Bike Buy Point", &room);
  point.SetLayer(2);
  point.transform().SetPositionAndRotation(vec3(at.x, room.position().y + 1.3f, at.z), facing);
  auto& area = point.AddComponent<BoxCollider>();
  area.SetTrigger(true);
  area.size = vec3(2 * half.x + 4.f, 2.4f, 2 * half.y + 4.f);
  auto& marker = Piece(s, "For Sale", Mesh::Box(vec3(0.5f, 0.5f, 0.08f)), vec4(1, 0.8f, 0.15f, 1),
                       vec3(0, 1.6f, 0), point.transform(), 0.8f);
  marker.AddComponent<RotateObject>().speed = 90;

  auto& store = point.AddComponent<CarStoreManager>();
  store.price = kShowroomBikePrice;
  store.carNum = kShowroomBikeNum;
  store.gameUI = *hud;
  store.standHardle = stand;
  if (handle) {
    store.triggerHandler = handle->object();
    // Locked until bought: the hero cannot take it from its handle.
    handle->object().SetActive(false);
  }
  BuyButton(s, *hud, store, kShowroomBikeNum);

  garage.triggerHandler.resize(size_t(kShowroomBikeNum) + 1);
  garage.ParticleBuy.resize(size_t(kShowroomBikeNum) + 1);
  if (handle) garage.triggerHandler[size_t(kShowroomBikeNum)] = handle->object();
  garage.ParticleBuy[size_t(kShowroomBikeNum)] = marker;
}

}  // namespace

void PlaceOpenWorldShops(Scene& s, const BuiltCity& city, GameController& gc) {
  PlaceGunShop(s, city, gc);
  PlaceShowroom(s, city, gc);
}

}  // namespace content
