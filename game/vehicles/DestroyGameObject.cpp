#include "game/vehicles/DestroyGameObject.h"

#include "engine/core/Scene.h"
#include "kits/minimap/MiniMapItem.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficMember.h"
#include "kits/vehicles/VehicleAI.h"

void DestroyGameObject::Awake() {
  if (!myRoot) myRoot = object();
  rootIsSelf_ = myRoot.get() == &object();
}

void DestroyGameObject::Start() {
  NoteMember();
  // Looked up once: asked every frame, for every car and person of the city.
  if (myRoot) rootAi_ = myRoot->GetComponent<kits::VehicleAI>();
}

void DestroyGameObject::NoteMember() {
  // Asked while the root is whole: once it is being destroyed its
  // components no longer answer.
  if (myRoot && myRoot->GetComponent<kits::TrafficMember>()) hasMember_ = true;
}

void DestroyGameObject::Update() {
  if (isAuto || isStaticMan || !myRoot || myRoot->isDestroying()) return;
  kits::TrafficManager* traffic = kits::TrafficManager::Instance();
  if (!traffic || !traffic->player) return;
  // A car the player has taken over is his now, however far he left the
  // manager's player reference behind.
  if (traffic->player.get() == myRoot.get()) return;
  if (rootAi_ && rootAi_->vehicleStatus == kits::VehicleStatus::Player) return;
  const float far = glm::length(transform().position() - traffic->player->transform().position());
  if (far > clearDistance) {
    NoteMember();
    scene().Destroy(*myRoot);
  }
}

void DestroyGameObject::OnDestroy() {
  if (mapIcon) mapIcon->Hide();
  kits::TrafficManager* traffic = kits::TrafficManager::Instance();
  if (!traffic) return;
  // The kit's member already gives the slot back; counting here as well
  // would open a second slot for every removal. A root that went before
  // this object did its own counting.
  engine::SceneObject* root = rootIsSelf_ ? &object() : myRoot.get();
  if (hasMember_ || !root || root->GetComponent<kits::TrafficMember>()) return;
  if (human) traffic->Count(kits::TrafficKind::Person, -1);
  if (vehicle) traffic->Count(kits::TrafficKind::Vehicle, -1);
  if (PoliceChase) traffic->Count(kits::TrafficKind::Chase, -1);
}
