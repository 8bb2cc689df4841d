/*
 * Routes game calls on one body to its library body or, before that exists, to pending velocities
 * or the transform. Calls that change velocity, force or sleep go through Live, which applies
 * edited plain fields first; the getters read entry_ directly and push nothing. Once live, a
 * kinematic body ignores forces, and its move calls leave targets in the entry for the world's
 * next step.
 */
#include "engine/physics/RigidBody.h"

#include <cassert>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletTypes.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {
// The library body once it is in the world, after the plain fields have
// been pushed (so a kinematic switch made just before a push counts).
btRigidBody* Live(RigidBody& rb, PhysicsWorld* world, detail::BodyEntry* const& entry) {
  if (!world) return nullptr;
  world->ApplyBodySettings(rb);
  // entry refers to the member itself, so this reads its value after ApplyBodySettings, not one
  // copied at the call.
  return entry ? entry->body.get() : nullptr;
}
}  // namespace

RigidBody::~RigidBody() {
  if (world_) world_->RemoveBody(*this);
}

void RigidBody::OnEnable() { scene().System<PhysicsWorld>().AddBody(*this); }

void RigidBody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

vec3 RigidBody::velocity() const {
  if (entry_ && entry_->body) return FromBt(entry_->body->getLinearVelocity());
  return pendingVelocity_;
}

void RigidBody::SetVelocity(const vec3& v) {
  if (btRigidBody* b = Live(*this, world_, entry_)) {
    b->setLinearVelocity(ToBt(v));
    // Setting a velocity does not wake a sleeping body in the library, so it is activated
    // explicitly.
    b->activate(true);
  } else {
    pendingVelocity_ = v;
  }
}

vec3 RigidBody::angularVelocity() const {
  if (entry_ && entry_->body) return FromBt(entry_->body->getAngularVelocity());
  return pendingAngular_;
}

void RigidBody::SetAngularVelocity(const vec3& w) {
  if (btRigidBody* b = Live(*this, world_, entry_)) {
    b->setAngularVelocity(ToBt(w));
    b->activate(true);
  } else {
    pendingAngular_ = w;
  }
}

void RigidBody::AddForce(const vec3& force, ForceMode mode) {
  btRigidBody* b = Live(*this, world_, entry_);
  // Impulse is divided by the mass at the time of the call: 10 on mass 2 adds 5 to the pending
  // velocity.
  if (!b) {
    // Not simulated yet: only the instant modes leave a trace.
    if (mode == ForceMode::Impulse) pendingVelocity_ += force / mass;
    else if (mode == ForceMode::VelocityChange) pendingVelocity_ += force;
    return;
  }
  if (isKinematic) return;
  b->activate(true);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(ToBt(force)); break;
    // The library divides force by mass, so 3 on mass 2 is applied as 6 and yields 3 again.
    case ForceMode::Acceleration: b->applyCentralForce(ToBt(force * mass)); break;
    case ForceMode::Impulse: b->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange:
      // The library's impulse calls scale by the linear factor themselves, but setLinearVelocity
      // does not, so it is applied here or blocked axes would move.
      b->setLinearVelocity(b->getLinearVelocity() + ToBt(force) * b->getLinearFactor());
      break;
  }
}

void RigidBody::AddTorque(const vec3& torque, ForceMode mode) {
  btRigidBody* b = Live(*this, world_, entry_);
  if (!b) {
    // An angular impulse needs the inertia, which comes from the library body, so before joining
    // just VelocityChange is kept.
    if (mode == ForceMode::VelocityChange) pendingAngular_ += torque;
    return;
  }
  if (isKinematic) return;
  b->activate(true);
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: {
      // Torque that gives this angular acceleration: I * a, in world axes.
      btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
      b->applyTorque(inertia * t);
      break;
    }
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
  }
}

void RigidBody::AddForceAtPosition(const vec3& force, const vec3& point, ForceMode mode) {
  btRigidBody* b = Live(*this, world_, entry_);
  if (!b) {
    // With no library body to give a centre of mass, the point is dropped and the push changes
    // linear velocity alone.
    AddForce(force, mode);
    return;
  }
  if (isKinematic) return;
  b->activate(true);
  btVector3 f = ToBt(force);
  // The library wants the lever arm from the centre of mass in world axes, not the point itself.
  btVector3 rel = ToBt(point) - b->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: b->applyForce(f, rel); break;
    case ForceMode::Acceleration: b->applyForce(f * mass, rel); break;
    case ForceMode::Impulse: b->applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: b->applyImpulse(f * mass, rel); break;
  }
}

vec3 RigidBody::GetPointVelocity(const vec3& point) const {
  if (!entry_ || !entry_->body) return pendingVelocity_ + glm::cross(pendingAngular_, point - transform().position());
  const btRigidBody& b = *entry_->body;
  return FromBt(b.getVelocityInLocalPoint(ToBt(point) - b.getCenterOfMassPosition()));
}

void RigidBody::AddExplosionForce(float strength, const vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  vec3 at = position();
  float dist = glm::length(at - centre);
  if (radius > 0.f && dist > radius) return;
  // Strength 100 at distance 4 of radius 10 gives falloff 0.6, a push of 60. The distance is to
  // the true centre, so upwardsModifier never alters the strength.
  float falloff = radius > 0.f ? 1.f - dist / radius : 1.f;
  vec3 away = at - (centre - vec3(0.f, upwardsModifier, 0.f));
  float len = glm::length(away);
  // At the centre itself there is no direction to normalise, so the push goes straight up.
  vec3 dir = len > 1e-6f ? away / len : vec3(0.f, 1.f, 0.f);
  AddForce(dir * (strength * falloff), mode);
}

void RigidBody::MovePosition(const vec3& p) {
  if (!isKinematic || !entry_) {
    // A dynamic body (or one not simulated yet) simply goes there.
    transform().SetPosition(p);
    return;
  }
  // A later call before the step replaces this target; rotation has its own flag, so either can be
  // set alone.
  entry_->hasMoveTarget = true;
  entry_->movePos = p;
}

void RigidBody::MoveRotation(const quat& q) {
  if (!isKinematic || !entry_) {
    transform().SetRotation(q);
    return;
  }
  entry_->hasMoveRot = true;
  entry_->moveRot = glm::normalize(q);
}

vec3 RigidBody::position() const {
  if (entry_ && entry_->body) return FromBt(entry_->body->getWorldTransform().getOrigin());
  return transform().position();
}

quat RigidBody::rotation() const {
  if (entry_ && entry_->body) return FromBt(entry_->body->getWorldTransform().getRotation());
  return transform().rotation();
}

bool RigidBody::IsSleeping() const {
  return entry_ && entry_->body && entry_->body->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::Sleep() {
  btRigidBody* b = Live(*this, world_, entry_);
  if (!b || isKinematic) return;
  // Velocities are cleared first, so a later wake does not resume the old motion.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
  if (btRigidBody* b = Live(*this, world_, entry_)) b->activate(true);
}

}  // namespace engine
