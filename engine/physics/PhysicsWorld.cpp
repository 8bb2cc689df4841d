#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/ObjectWatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/BulletTypes.h"
#include "engine/physics/detail/RayBox.h"
#include "engine/physics/detail/RayGrid.h"
#include "engine/physics/detail/WorldCache.h"

namespace engine {

using detail::BodyEntry;
using detail::FromBt;
using detail::ToBt;

namespace {

// Contacts closer than this count as touching; Bullet keeps points a little
// apart in its manifolds to make resting contact stable.
constexpr float kTouchDistance = 0.01f;
constexpr float kQueryReach = 1e5f;
constexpr float kRayTieSlack = 1e-3f;

// Whether a trigger told to meet only some layers (Collider::SetTriggerLayers)
// meets this other collider.
bool TriggerMeets(const Collider& c, const Collider& other) {
  return !c.isTrigger() || (c.triggerLayers() & (1u << other.object().layer())) != 0;
}

// Whether a lone trigger could meet any collider of the other object.
bool TriggerMayMeet(const BodyEntry& trigger, const BodyEntry& other) {
  const Collider* t = trigger.solo;
  if (!t || !t->isTrigger() || t->triggerLayers() == ~0u) return true;
  return std::any_of(other.colliders.begin(), other.colliders.end(),
                     [&](const Collider* c) { return TriggerMeets(*t, *c); });
}

bool IsDynamic(const BodyEntry* e) { return e->rb && !e->rb->isKinematic; }
bool Moves(const BodyEntry* e) { return e->rb || e->owner; }

// Pairs need something that moves (two static colliders never meet) and the
// layer matrix's consent; a trigger never meets the body it rides on.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    auto* e0 = static_cast<BodyEntry*>(o0->getUserPointer());
    auto* e1 = static_cast<BodyEntry*>(o1->getUserPointer());
    if (!e0 || !e1) return true;
    if (!Moves(e0) && !Moves(e1)) return false;
    // Colliders that move with one body never meet: a trigger and the body
    // it rides on, or two triggers on one body (a fighter's fist and his
    // reach, a car's door handle and its prop knocker).
    const RigidBody* b0 = e0->Bound();
    if (b0 && b0 == e1->Bound()) return false;
    if (!(Physics::CollisionMaskOf(e0->layer) & (1u << e1->layer))) return false;
    return TriggerMayMeet(*e0, *e1) && TriggerMayMeet(*e1, *e0);
  }
};

bool SamePose(const vec3& p0, const quat& r0, const vec3& p1, const quat& r1) {
  return glm::length(p0 - p1) < 1e-5f && std::abs(glm::dot(r0, r1)) > 1.f - 1e-6f;
}

float BulletDamping(float drag) {
  // Bullet damps v *= (1 - d)^dt; we want v *= 1 / (1 + dt * drag) per step.
  const float dt = Physics::kFixedStep;
  if (drag <= 0.f) return 0.f;
  return std::clamp(1.f - std::pow(1.f + dt * drag, -1.f / dt), 0.f, 1.f);
}

}  // namespace

struct PhysicsWorld::Impl : ObjectWatcher {
  struct Pair {
    Ref<Collider> a, b;
    Collider* ka = nullptr;  // the two colliders, for matching
    Collider* kb = nullptr;
    bool trigger = false;
    // A collider pair's points all come from one of the library's
    // manifolds, which never holds more than this many: kept in place, so
    // the thousands of pairs copied into events each second allocate nothing.
    std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points;  // normals toward a
    int pointCount = 0;
    bool stayHeard = false;  // someone listens for its stays
    vec3 impulseOnA{0.f};
    vec3 velA{0.f}, velB{0.f};
  };
  // A pair of this step or the last, found by its two colliders.
  struct PairSlot {
    const Collider* a;
    const Collider* b;
    size_t at;
    bool operator<(const PairSlot& o) const {
      return std::less<const Collider*>()(a, o.a) || (a == o.a && std::less<const Collider*>()(b, o.b));
    }
  };
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    Pair pair;
  };

  explicit Impl(Scene& s) : scene(s) {
    world.setGravity(ToBt(Physics::gravity()));
    gravity = Physics::gravity();
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
    // A moving object's box in the broadphase tree reaches ahead of it by
    // its own half size, so a car or a walker (and the triggers riding on
    // it) is filed anew every few steps rather than every step, each time
    // with a search of both trees for new pairs. The wider boxes only add
    // pairs whose narrow test finds nothing.
    broadphase.setVelocityPrediction(1.f);
    matrixVersion = Physics::matrixVersion();
  }
  ~Impl() {
    for (auto& j : joints)
      if (j.inWorld) world.removeConstraint(j.constraint.get());
    for (auto& e : entries) {
      if (e->inWorld) world.removeRigidBody(e->body.get());
      if (e->root) e->root->SetWatcher(nullptr);
    }
  }

  Scene& scene;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<Collider*> colliderList;
  uint64_t nextJoined = 0;
  std::vector<std::unique_ptr<BodyEntry>> entries;
  // The entries of rigid bodies: the only ones a step visits every time.
  std::vector<BodyEntry*> bodyEntries;
  // Colliders and entries waiting for SyncMembership.
  std::vector<Collider*> dirtyColliders;
  std::vector<BodyEntry*> toBuild;
  // Entries whose object moved or changed layer since the last sync.
  std::vector<BodyEntry*> moved;
  std::vector<BodyEntry*> syncBatch;  // kept for its storage
  PhysicsWorld::SyncStats stats;
  bool timingOn = false;
  PhysicsWorld::Timing timing;

  // Adds the time from construction to destruction to a sum, when timing.
  struct Timer {
    double* sum;
    std::chrono::steady_clock::time_point start;
    explicit Timer(bool on, double& s) : sum(on ? &s : nullptr) {
      if (sum) start = std::chrono::steady_clock::now();
    }
    ~Timer() {
      if (sum) *sum += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  };
  std::unordered_map<SceneObject*, std::vector<BodyEntry*>> watched;
  bool membershipDirty = false;
  vec3 gravity{0.f};
  uint64_t matrixVersion = 0;

  std::vector<Pair> previous;
  std::vector<Pair> current;  // this step's, kept for its storage
  std::vector<Event> events;
  // Kept for their storage: rebuilt every step.
  std::vector<PairSlot> nowSlots, lastSlots;
  std::vector<char> wasThere, stillThere;
  int balancedLeaves = 0;
  detail::RayGrid rayGrid;

  struct JointEntry {
    Joint* joint = nullptr;
    // The body on the joint's own object, kept as bodies come and go, so a
    // look at every joint finds it without a search of the components.
    RigidBody* own = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
    bool inWorld = false;
  };
  std::vector<JointEntry> joints;
  // Bodies joined, left, were rebuilt or switched kinematic: joints look again.
  bool jointsDirty = true;
  std::vector<std::pair<int, BodyEntry*>> written;  // per step, kept for its storage
  std::vector<BodyEntry*> refresh;  // likewise

  // --- membership -------------------------------------------------------
  RigidBody* NearestBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
      for (RigidBody* rb : t->object().GetComponents<RigidBody>())
        if (rb->world_) return rb;
    return nullptr;
  }

  BodyEntry* NewEntry() {
    entries.push_back(std::make_unique<BodyEntry>());
    BodyEntry* e = entries.back().get();
    QueueBuild(*e);
    return e;
  }

  void QueueBuild(BodyEntry& e) {
    e.dirty = true;
    if (e.pendingBuild) return;
    e.pendingBuild = true;
    toBuild.push_back(&e);
    membershipDirty = true;
  }

  void MarkColliderDirty(Collider* c) {
    membershipDirty = true;
    if (c->dirty_) return;
    c->dirty_ = true;
    dirtyColliders.push_back(c);
  }

  // Only colliders below a body can change the body they move with when it
  // comes, goes or the hierarchy above them changes.
  void RebindSubtree(SceneObject& top) {
    std::vector<Collider*> below;
    top.GetComponentsInChildren<Collider>(below, true);
    for (Collider* c : below) {
      if (!c->world_) continue;
      if (!c->entry_ || NearestBody(*c) != c->boundBody_) MarkColliderDirty(c);
    }
  }

  // --- watching -----------------------------------------------------------
  void Watch(BodyEntry& e) {
    if (e.root) return;
    e.root = &RootOf(e);
    std::vector<BodyEntry*>& list = watched[e.root];
    list.push_back(&e);
    // The map's nodes stay put, so the object can carry its list.
    e.root->SetWatcher(this, &list);
  }

  void Unwatch(BodyEntry& e) {
    if (!e.root) return;
    auto it = watched.find(e.root);
    if (it != watched.end()) {
      auto& list = it->second;
      list.erase(std::remove(list.begin(), list.end(), &e), list.end());
      if (list.empty()) {
        watched.erase(it);
        e.root->SetWatcher(nullptr);
      }
    }
    e.root = nullptr;
  }

  void Queue(BodyEntry& e) {
    e.settled = false;
    if (e.queued) return;
    e.queued = true;
    moved.push_back(&e);
  }
  void OnObjectMoved(SceneObject& o) override {
    auto* list = static_cast<std::vector<BodyEntry*>*>(o.watcherData());
    if (!list) return;
    for (BodyEntry* e : *list) Queue(*e);
  }
  void OnObjectLayerChanged(SceneObject& o) override { OnObjectMoved(o); }

  // Calls visit(proxy) for every broadphase proxy whose box meets [lo, hi].
  template <class Visit>
  void ProxiesIn(const btVector3& lo, const btVector3& hi, Visit&& visit) {
    struct Each : btBroadphaseAabbCallback {
      Visit& visit;
      explicit Each(Visit& v) : visit(v) {}
      bool process(const btBroadphaseProxy* proxy) override {
        visit(*proxy);
        return true;
      }
    } each(visit);
    broadphase.aabbTest(lo, hi, each);
  }

  // Bodies asleep against something that appears or vanishes must notice.
  void WakeAround(btCollisionObject& o) {
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    btVector3 pad(0.05f, 0.05f, 0.05f);
    ProxiesIn(lo - pad, hi + pad, [&](const btBroadphaseProxy& proxy) {
      auto* other = static_cast<btCollisionObject*>(proxy.m_clientObject);
      if (other != &o && !other->isStaticOrKinematicObject()) other->activate(true);
    });
  }

  void DestroyEntry(BodyEntry* e) {
    jointsDirty = true;
    if (e->body) DropJointsOf(e->body.get());
    if (e->inWorld) {
      WakeAround(*e->body);
      world.removeRigidBody(e->body.get());
    }
    rayGrid.Drop(e->raySlot);
    Unwatch(*e);
    auto drop = [e](std::vector<BodyEntry*>& list) { list.erase(std::remove(list.begin(), list.end(), e), list.end()); };
    if (e->queued) drop(moved);
    if (e->pendingBuild) drop(toBuild);
    if (e->rb) drop(bodyEntries);
    auto it = std::find_if(entries.begin(), entries.end(), [&](auto& p) { return p.get() == e; });
    assert(it != entries.end());
    entries.erase(it);
  }

  void Detach(Collider* c) {
    BodyEntry* e = c->entry_;
    c->entry_ = nullptr;
    if (!e) return;
    if (e->solo) {
      DestroyEntry(e);
    } else {
      e->colliders.erase(std::remove(e->colliders.begin(), e->colliders.end(), c), e->colliders.end());
      QueueBuild(*e);
    }
  }

  void Attach(Collider* c) {
    c->boundBody_ = NearestBody(*c);
    c->heardVersion_ = 0;  // its listeners may now include another body's
    if (!c->isTrigger() && c->boundBody_) {
      c->entry_ = c->boundBody_->entry_;
      c->entry_->colliders.push_back(c);
    } else {
      c->entry_ = NewEntry();
      c->entry_->solo = c;
      c->entry_->owner = c->boundBody_;
      c->entry_->colliders.push_back(c);
    }
    QueueBuild(*c->entry_);
  }

  void SyncMembership() {
    if (!membershipDirty) return;
    membershipDirty = false;
    std::vector<Collider*> batch;
    batch.swap(dirtyColliders);
    for (Collider* c : batch) {
      if (!c->world_ || !c->dirty_) continue;
      c->dirty_ = false;
      Detach(c);
      Attach(c);
    }
    std::vector<BodyEntry*> builds;
    builds.swap(toBuild);
    for (BodyEntry* e : builds) {
      e->pendingBuild = false;
      if (e->dirty) Build(*e);
    }
  }

  SceneObject& RootOf(const BodyEntry& e) const { return e.rb ? e.rb->object() : e.solo->object(); }

  void Build(BodyEntry& e) {
    e.dirty = false;
    e.heardVersion = 0;  // its colliders may have changed
    jointsDirty = true;
    if (e.inWorld) {
      WakeAround(*e.body);
      world.removeRigidBody(e.body.get());
      e.inWorld = false;
    }
    Watch(e);
    Transform& rt = RootOf(e).transform();
    vec3 pos = rt.position();
    quat rot = rt.rotation();
    quat inv = glm::inverse(rot);
    auto compound = std::make_unique<btCompoundShape>(true, int(e.colliders.size()));
    std::vector<detail::BuiltShape> shapes;
    for (Collider* c : e.colliders) {
      detail::BuiltShape bs;
      vec3 scale = c->transform().lossyScale();
      c->BuildShape(bs, scale);
      vec3 wc = c->transform().TransformPoint(c->ShapeCenter());
      quat lr = inv * c->transform().rotation();
      vec3 lp = inv * (wc - pos);
      compound->addChildShape(btTransform(ToBt(lr), ToBt(lp)), bs.shape.get());
      shapes.push_back(std::move(bs));
    }
    if (!e.empty) e.empty = std::make_unique<btEmptyShape>();
    btCollisionShape* shape = e.colliders.empty() ? static_cast<btCollisionShape*>(e.empty.get()) : compound.get();
    // A lone collider centred on its object needs no compound around it,
    // which spares Bullet a layer of work on every pair.
    if (e.colliders.size() == 1) {
      const btTransform& child = compound->getChildTransform(0);
      if (child.getOrigin().length2() < 1e-12f && child.getRotation().getW() > 1.f - 1e-7f)
        shape = shapes[0].shape.get();
    }
    bool fresh = !e.body;
    if (fresh) {
      btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, shape);
      e.body = std::make_unique<btRigidBody>(info);
      e.body->setUserPointer(&e);
      e.body->setSleepingThresholds(0.1f, 0.1f);
      e.body->setFlags(e.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    } else {
      e.body->setCollisionShape(shape);
    }
    e.compound = std::move(compound);
    e.shapes = std::move(shapes);
    btTransform pose(ToBt(rot), ToBt(pos));
    e.body->setWorldTransform(pose);
    e.body->setInterpolationWorldTransform(pose);
    e.lastPos = pos;
    e.lastRot = rot;
    e.layer = RootOf(e).layer();

    int flags = e.body->getCollisionFlags() &
                ~(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (e.solo) {
      e.body->setMassProps(0.f, btVector3(0, 0, 0));  // also marks it static
      flags = e.body->getCollisionFlags() & ~(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                              btCollisionObject::CF_KINEMATIC_OBJECT);
      if (e.solo->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      if (e.owner) {
        // Rides along with its body: kinematic, so it meets static geometry.
        flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
        e.body->setCollisionFlags(flags);
        e.body->setActivationState(DISABLE_DEACTIVATION);
      } else {
        e.body->setCollisionFlags(flags);
      }
    } else {
      e.body->setCollisionFlags(flags);
      RigidBody& rb = *e.rb;
      if (fresh) {
        e.body->setLinearVelocity(ToBt(rb.pendingVelocity_));
        e.body->setAngularVelocity(ToBt(rb.pendingAngular_));
      }
      e.mass = -1.f;
      e.drag = e.angularDrag = -1.f;
      e.sleepThreshold = -1.f;
      e.constraints = ~0u;
      e.kinematic = !rb.isKinematic;  // forces the flags below
      ApplySettings(e, false);
    }
    world.addRigidBody(e.body.get(), int(1u << e.layer), -1);
    e.inWorld = true;
    FileBounds(e);
    if (e.rb && !e.rb->isKinematic) e.body->activate(true);
    WakeAround(*e.body);
  }

  void ApplyMass(BodyEntry& e) {
    RigidBody& rb = *e.rb;
    btVector3 inertia(0, 0, 0);
    if (!rb.isKinematic) {
      assert(rb.mass > 0.f && "a dynamic rigid body needs a positive mass");
      if (!e.colliders.empty()) e.body->getCollisionShape()->calculateLocalInertia(rb.mass, inertia);
      else inertia.setValue(rb.mass * 0.1f, rb.mass * 0.1f, rb.mass * 0.1f);
    }
    e.body->setMassProps(rb.isKinematic ? 0.f : rb.mass, inertia);
    e.body->updateInertiaTensor();
    e.mass = rb.mass;
  }

  // Pushes changed plain fields of the body to the library. readd: whether a
  // kinematic switch may re-add the body to refresh its broadphase pairs.
  void ApplySettings(BodyEntry& e, bool readd) {
    RigidBody& rb = *e.rb;
    btRigidBody& b = *e.body;
    if (rb.isKinematic != e.kinematic) {
      e.kinematic = rb.isKinematic;
      jointsDirty = true;
      if (readd && e.inWorld) world.removeRigidBody(&b);
      int flags = b.getCollisionFlags();
      if (rb.isKinematic) {
        b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        ApplyMass(e);
        b.setActivationState(DISABLE_DEACTIVATION);
      } else {
        b.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        ApplyMass(e);
        b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
      }
      e.hasMoveTarget = e.hasMoveRot = false;
      if (readd && e.inWorld) {
        world.addRigidBody(&b, int(1u << e.layer), -1);
        FileBounds(e);
      }
      e.useGravity = !rb.useGravity;  // gravity is cleared by a mass change
    }
    if (rb.mass != e.mass) ApplyMass(e);
    if (rb.sleepThreshold != e.sleepThreshold) {
      e.sleepThreshold = rb.sleepThreshold;
      b.setSleepingThresholds(rb.sleepThreshold, rb.sleepThreshold);
    }
    if (rb.drag != e.drag || rb.angularDrag != e.angularDrag) {
      e.drag = rb.drag;
      e.angularDrag = rb.angularDrag;
      b.setDamping(BulletDamping(rb.drag), BulletDamping(rb.angularDrag));
    }
    if (rb.useGravity != e.useGravity) {
      e.useGravity = rb.useGravity;
      b.setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
      b.activate(true);
    }
    if (rb.constraints != e.constraints) {
      e.constraints = rb.constraints;
      uint32_t c = rb.constraints;
      b.setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1,
                                  c & kFreezePositionZ ? 0 : 1));
      b.setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1,
                                   c & kFreezeRotationZ ? 0 : 1));
    }
  }

  // The ray grid files each library object under the bounds the library
  // keeps for it, wherever those change: joining, a teleport, a step.
  void FileBounds(BodyEntry& e) {
    const btBroadphaseProxy* proxy = e.inWorld ? e.body->getBroadphaseHandle() : nullptr;
    if (!proxy) {
      rayGrid.Drop(e.raySlot);
      return;
    }
    rayGrid.Put(e.raySlot, e.body.get(), proxy->m_aabbMin, proxy->m_aabbMax);
  }

  void Readd(BodyEntry& e) {
    if (!e.inWorld) return;
    world.removeRigidBody(e.body.get());
    world.addRigidBody(e.body.get(), int(1u << e.layer), -1);
    FileBounds(e);
  }

  // --- joints -------------------------------------------------------------
  void DropConstraint(JointEntry& j) {
    if (j.inWorld) world.removeConstraint(j.constraint.get());
    j.inWorld = false;
    j.constraint.reset();
    j.a = j.b = nullptr;
  }

  // A library body is about to go: nothing may still hold on to it.
  void DropJointsOf(btRigidBody* body) {
    for (JointEntry& j : joints)
      if (j.constraint && (j.a == body || j.b == body)) DropConstraint(j);
  }

  static BodyEntry* LiveEntry(RigidBody* rb) {
    return rb && rb->entry_ && rb->entry_->inWorld && rb->entry_->body ? rb->entry_ : nullptr;
  }

  void MakeConstraint(JointEntry& j, btRigidBody& a, btRigidBody* b) {
    const Joint& jt = *j.joint;
    btTransform frameA(ToBt(jt.frameRotation()), ToBt(jt.anchor));
    btTransform frameB(ToBt(jt.connectedRotation()), ToBt(jt.connectedAnchor()));
    // Held to the world: the fixed body sits at the origin, so frame B is
    // the rest pose in world space.
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    if (jt.kind() == JointKind::Hinge) {
      const auto& h = static_cast<const HingeJoint&>(jt);
      auto c = std::make_unique<btHingeConstraint>(a, other, frameA, frameB);
      c->setLimit(h.minAngle * Mathf::Deg2Rad, h.maxAngle * Mathf::Deg2Rad);
      j.constraint = std::move(c);
    } else {
      const auto& ct = static_cast<const ConeTwistJoint&>(jt);
      auto c = std::make_unique<btConeTwistConstraint>(a, other, frameA, frameB);
      c->setLimit(ct.swingLimit1 * Mathf::Deg2Rad, ct.swingLimit2 * Mathf::Deg2Rad, ct.twistLimit * Mathf::Deg2Rad);
      j.constraint = std::move(c);
    }
    world.addConstraint(j.constraint.get(), !jt.enableCollision);
    j.inWorld = true;
    j.a = &a;
    j.b = b;
    a.activate(true);
    if (b) b->activate(true);
  }

  // A joint acts while its bodies are in the world and one of them is
  // dynamic; the library bodies behind them may have been made anew.
  void SyncJoints() {
    for (JointEntry& j : joints) {
      Joint& jt = *j.joint;
      BodyEntry* ea = LiveEntry(j.own);
      RigidBody* other = jt.connectedBody.get();
      BodyEntry* eb = LiveEntry(other);
      const bool ready = ea && (!other || eb) && (IsDynamic(ea) || (eb && IsDynamic(eb)));
      btRigidBody* a = ready ? ea->body.get() : nullptr;
      btRigidBody* b = ready && eb ? eb->body.get() : nullptr;
      if (j.constraint && (!ready || j.a != a || j.b != b)) DropConstraint(j);
      if (ready && !j.constraint) MakeConstraint(j, *a, b);
    }
  }

  // --- per step -----------------------------------------------------------
  void SyncAll() {
    SyncMembership();
    if (Physics::gravity() != gravity) {
      gravity = Physics::gravity();
      world.setGravity(ToBt(gravity));
      for (BodyEntry* e : bodyEntries) e->useGravity = !e->rb->useGravity;
    }
    if (Physics::matrixVersion() != matrixVersion) {
      matrixVersion = Physics::matrixVersion();
      for (auto& e : entries) {
        e->layer = RootOf(*e).layer();
        Readd(*e);
      }
    }
    for (BodyEntry* e : bodyEntries) ApplySettings(*e, true);
    // Only what moved or changed layer since the last sync; a static
    // collider that stays put is never looked at.
    syncBatch.clear();
    syncBatch.swap(moved);
    stats.poseChecks = int(syncBatch.size());
    stats.entries = int(entries.size());
    stats.bodies = int(bodyEntries.size());
    refresh.clear();
    for (BodyEntry* e : syncBatch) {
      e->queued = false;
      if (e->settled) {
        e->settled = false;
        continue;
      }
      if (SyncPose(*e)) refresh.push_back(e);
    }
    RefreshBounds(refresh);
    if (jointsDirty && !joints.empty()) SyncJoints();
    jointsDirty = false;
  }

  // The library's bounds of what moved, then the ray grid's filing of
  // them: one pass inside the library, timed as such.
  void RefreshBounds(const std::vector<BodyEntry*>& list) {
    {
      Timer inLibrary(timingOn, timing.librarySeconds);
      for (BodyEntry* e : list) world.updateSingleAabb(e->body.get());
    }
    for (BodyEntry* e : list) FileBounds(*e);
  }

  // True when game code moved it: its bounds want refreshing.
  bool SyncPose(BodyEntry& e) {
    SceneObject& root = RootOf(e);
    if (e.layer != root.layer() || e.meetsChanged) {
      e.layer = root.layer();
      e.meetsChanged = false;
      Readd(e);
    }
    // Read even when unchanged: the read settles the transform's cache, so
    // its next move is heard again.
    Transform& t = root.transform();
    vec3 p = t.position();
    quat r = t.rotation();
    if (SamePose(p, r, e.lastPos, e.lastRot)) return false;
    // Moved by game code: teleport, keeping the velocity.
    btTransform pose(ToBt(r), ToBt(p));
    e.body->setWorldTransform(pose);
    e.body->setInterpolationWorldTransform(pose);
    e.lastPos = p;
    e.lastRot = r;
    if (e.rb) e.body->activate(true);
    return true;
  }

  void Step(float dt) {
    for (BodyEntry* ep : bodyEntries) {
      BodyEntry& e = *ep;
      if (e.rb->isKinematic && (e.hasMoveTarget || e.hasMoveRot)) {
        btTransform target = e.body->getWorldTransform();
        if (e.hasMoveTarget) target.setOrigin(ToBt(e.movePos));
        if (e.hasMoveRot) target.setRotation(ToBt(e.moveRot));
        e.body->setWorldTransform(target);
        e.hasMoveTarget = e.hasMoveRot = false;
      }
      e.preVelocity = FromBt(e.body->getLinearVelocity());
    }
    {
      Timer inLibrary(timingOn, timing.librarySeconds);
      world.stepSimulation(dt, 0);
      RebalanceStaticTree();
    }
    // The library updates bounds before it moves the bodies; queries made
    // right after the step need the moved ones. Static bounds never change.
    // Parents first: a body nested under another (a rag doll's forearm
    // under its upper arm) is carried along when its parent's pose is
    // written, so it must be written after it, or it would read as moved
    // by game code at the next step.
    written.clear();
    bool nested = false;
    for (BodyEntry* ep : bodyEntries) {
      BodyEntry& e = *ep;
      if (!e.inWorld || !e.body->isActive()) continue;
      int depth = 0;
      for (const Transform* t = e.rb->transform().parent(); t; t = t->parent()) ++depth;
      nested |= !written.empty() && depth != written.back().first;
      written.push_back({depth, &e});
    }
    if (nested)
      std::stable_sort(written.begin(), written.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    refresh.clear();
    for (auto& [depth, ep] : written) refresh.push_back(ep);
    RefreshBounds(refresh);
    for (auto& [depth, ep] : written) {
      BodyEntry& e = *ep;
      const btTransform& w = e.body->getWorldTransform();
      Transform& t = e.rb->transform();
      t.SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
      e.lastPos = t.position();
      e.lastRot = t.rotation();
    }
    // Writing a body queued it as moved, yet it stands where the library
    // has it: unless game code moves it (or changes its layer) before the
    // next step, which its transform, read clean just now, will tell, the
    // next sync passes it by. It keeps its place in the queue, so the
    // library hears of what did move in the same order either way.
    for (auto& [depth, ep] : written) ep->settled = true;
    CollectContacts();
  }

  // The library files what stopped moving into its tree of still things
  // one insertion at a time and only nudges that tree's balance a little
  // each step; a city's thousands of kerbs and walls, filed that way, make
  // every ray walk far more of the tree than it crosses. Rebuilt whole
  // once it has grown or shrunk by an eighth since the last rebuild.
  void RebalanceStaticTree() {
    btDbvt& still = broadphase.m_sets[1];
    const int leaves = still.m_leaves;
    if (std::abs(leaves - balancedLeaves) <= std::max(32, balancedLeaves / 8)) return;
    still.optimizeTopDown();
    balancedLeaves = leaves;
  }

  static BodyEntry* EntryOf(const btCollisionObject* o) { return static_cast<BodyEntry*>(o->getUserPointer()); }

  // Which contact callbacks (any contact of a kind, and the stays of a
  // kind) the components of this collider's object, or of the body it
  // moves with, would hear: pairs nobody listens to are not even collected.
  static constexpr uint32_t kHeardBits = kCbTriggerContact | kCbCollisionContact | kCbTriggerStay | kCbCollisionStay;
  static uint32_t Heard(const Collider& c, const BodyEntry& e) {
    uint32_t heard = 0;
    for (auto& comp : c.object().components()) heard |= comp->callbackMask() & kHeardBits;
    const RigidBody* rb = e.Bound();
    if (rb && &rb->object() != &c.object())
      for (auto& comp : rb->object().components()) heard |= comp->callbackMask() & kHeardBits;
    return heard;
  }

  // What any collider of the entry would hear: most manifolds are between
  // things nobody listens to. Who listens changes only when components
  // come or go, so the answer is kept until then.
  uint32_t HeardKinds(BodyEntry& e) {
    const uint64_t now = SceneObject::structureVersion() + 1;  // 0: never asked
    if (e.heardVersion == now) return e.heardKinds;
    e.heardVersion = now;
    e.heardKinds = 0;
    for (Collider* c : e.colliders) e.heardKinds |= Heard(*c, e);
    return e.heardKinds;
  }

  // What anything would hear of this one collider, kept on it for the same
  // structure version as the entry's answer.
  static uint32_t HeardKindsOf(Collider& c, const BodyEntry& e) {
    const uint64_t now = SceneObject::structureVersion() + 1;
    if (c.heardVersion_ != now) {
      c.heardVersion_ = now;
      c.heardKinds_ = Heard(c, e);
    }
    return c.heardKinds_;
  }

  static void SortSlots(const std::vector<Pair>& pairs, std::vector<PairSlot>& out) {
    out.clear();
    for (size_t i = 0; i < pairs.size(); ++i) out.push_back({pairs[i].ka, pairs[i].kb, i});
    std::sort(out.begin(), out.end());
  }

  void CollectContacts() {
    // This step's pairs carry only their two colliders' addresses until
    // they are matched with the last step's: a pair that stays takes over
    // the last step's handles instead of making new ones.
    current.clear();
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const int points = m->getNumContacts();
      if (points == 0) continue;
      BodyEntry* e0 = EntryOf(m->getBody0());
      BodyEntry* e1 = EntryOf(m->getBody1());
      if (!e0 || !e1) continue;
      // Triggers are always lone entries, so one side's flag tells the
      // kind of every point in the manifold.
      const bool trigger = (e0->solo && e0->solo->isTrigger()) || (e1->solo && e1->solo->isTrigger());
      const uint32_t want = trigger ? kCbTriggerContact : kCbCollisionContact;
      const uint32_t stay = trigger ? kCbTriggerStay : kCbCollisionStay;
      if (!((HeardKinds(*e0) | HeardKinds(*e1)) & want)) continue;
      if (trigger ? !(Moves(e0) || Moves(e1)) : !(IsDynamic(e0) || IsDynamic(e1))) continue;
      // One library object pair is one manifold, so a collider pair can
      // only repeat within it: its pairs are the tail of current.
      const size_t first = current.size();
      for (int j = 0; j < points; ++j) {
        const btManifoldPoint& pt = m->getContactPoint(j);
        if (pt.getDistance() > (trigger ? 0.f : kTouchDistance)) continue;
        Collider* c0 = e0->ColliderAt(pt.m_index0);
        Collider* c1 = e1->ColliderAt(pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        BodyEntry* ea = e0;
        BodyEntry* eb = e1;
        bool flip = JoinedOf(c1) < JoinedOf(c0);
        if (flip) {
          std::swap(c0, c1);
          std::swap(ea, eb);
        }
        Pair* p = nullptr;
        for (size_t k = first; k < current.size() && !p; ++k)
          if (current[k].ka == c0 && current[k].kb == c1) p = &current[k];
        // A trigger pair carries no points: the first touching one settles it.
        if (p && trigger) continue;
        if (!p) {
          if (!(Physics::CollisionMaskOf(c0->object().layer()) & (1u << c1->object().layer()))) continue;
          if (trigger && !(TriggerMeets(*c0, *c1) && TriggerMeets(*c1, *c0))) continue;
          const uint32_t heard = HeardKindsOf(*c0, *ea) | HeardKindsOf(*c1, *eb);
          if (!(heard & want)) continue;
          Pair& fresh = current.emplace_back();
          fresh.ka = c0;
          fresh.kb = c1;
          fresh.trigger = trigger;
          fresh.stayHeard = (heard & stay) != 0;
          fresh.velA = ea->rb ? ea->preVelocity : vec3(0.f);
          fresh.velB = eb->rb ? eb->preVelocity : vec3(0.f);
          p = &fresh;
          if (trigger) continue;
        }
        // Bullet's normal points from body 1 toward body 0.
        vec3 normal = FromBt(pt.m_normalWorldOnB);
        vec3 impulse = normal * float(pt.getAppliedImpulse());
        if (flip) {
          normal = -normal;
          impulse = -impulse;
        }
        vec3 mid = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
        if (p->pointCount < int(p->points.size())) p->points[p->pointCount++] = {mid, normal, float(pt.getDistance())};
        p->impulseOnA += impulse;
      }
    }
    // This step's pairs against the last's, both sorted by their colliders:
    // one merge instead of a hash lookup per pair and side.
    // The last step's slots were sorted then, unless pairs kept for two
    // sleepers were added to its end.
    SortSlots(current, nowSlots);
    if (lastSlots.size() != previous.size()) SortSlots(previous, lastSlots);
    wasThere.assign(current.size(), 0);
    stillThere.assign(previous.size(), 0);
    for (size_t i = 0, j = 0; i < nowSlots.size() && j < lastSlots.size();) {
      if (nowSlots[i] < lastSlots[j]) {
        ++i;
      } else if (lastSlots[j] < nowSlots[i]) {
        ++j;
      } else {
        const size_t now = nowSlots[i++].at, last = lastSlots[j++].at;
        wasThere[now] = 1;
        stillThere[last] = 1;
        current[now].a = std::move(previous[last].a);
        current[now].b = std::move(previous[last].b);
      }
    }
    // Stays go out only where someone listens for them; every pair is kept
    // for the next step's enters and exits.
    for (size_t i = 0; i < current.size(); ++i) {
      Pair& p = current[i];
      if (!wasThere[i]) {
        p.a = p.ka;
        p.b = p.kb;
        events.push_back({Kind::Enter, p});
      } else if (p.stayHeard) {
        events.push_back({Kind::Stay, p});
      }
    }
    for (size_t i = 0; i < previous.size(); ++i) {
      Pair& p = previous[i];
      if (stillThere[i]) continue;
      if (!p.a || !p.b) continue;  // its removal already said goodbye
      if (Asleep(*p.a) && Asleep(*p.b)) {
        // Neither side was simulated, so no contact could be found: still touching.
        const uint32_t stay = p.trigger ? kCbTriggerStay : kCbCollisionStay;
        p.stayHeard = ((HeardKindsOf(*p.a, *p.a->entry_) | HeardKindsOf(*p.b, *p.b->entry_)) & stay) != 0;
        if (p.stayHeard) events.push_back({Kind::Stay, p});
        current.push_back(std::move(p));
        continue;
      }
      events.push_back({Kind::Exit, std::move(p)});
    }
    if (current.size() != nowSlots.size()) SortSlots(current, nowSlots);
    previous.swap(current);
    lastSlots.swap(nowSlots);
  }

  static uint64_t JoinedOf(const Collider* c) { return c->world_ ? c->joined_ : ~uint64_t(0); }

  // The body a registered collider moves with (what attachedRigidbody()
  // finds, without walking the hierarchy).
  RigidBody* BodyOf(Collider& c) {
    return c.world_ ? c.boundBody_ : c.attachedRigidbody();
  }

  bool Asleep(Collider& c) {
    if (!c.world_ || !c.entry_ || !c.entry_->body) return false;
    return !c.entry_->body->isActive();
  }

  // --- dispatch -----------------------------------------------------------
  void Deliver(Kind kind, const Pair& p, bool sideA) {
    Collider* self = sideA ? p.a.get() : p.b.get();
    Collider* other = sideA ? p.b.get() : p.a.get();
    if (!self || !other) return;
    // Only components that override a contact callback of this kind hear
    // it; an object without one costs no copy of the contact.
    const uint32_t want = kind == Kind::Stay ? (p.trigger ? kCbTriggerStay : kCbCollisionStay)
                                             : (p.trigger ? kCbTriggerContact : kCbCollisionContact);
    std::vector<Ref<Component>> targets;
    for (auto& c : self->object().components())
      if (c->callbackMask() & want) targets.emplace_back(c.get());
    RigidBody* rb = BodyOf(*self);
    if (rb && &rb->object() != &self->object())
      for (auto& c : rb->object().components())
        if (c->callbackMask() & want) targets.emplace_back(c.get());
    if (targets.empty()) return;
    Collision col;
    if (!p.trigger) {
      col.collider = other;
      col.rigidbody = BodyOf(*other);
      col.relativeVelocity = sideA ? p.velA - p.velB : p.velB - p.velA;
      col.relativeSpeed = glm::length(col.relativeVelocity);
      col.otherVelocity = sideA ? p.velB : p.velA;
      col.impulse = sideA ? p.impulseOnA : -p.impulseOnA;
      col.contacts.assign(p.points.begin(), p.points.begin() + p.pointCount);
      if (!sideA)
        for (ContactPoint& cp : col.contacts) cp.normal = -cp.normal;
    }
    Ref<Collider> otherRef(other);
    for (Ref<Component>& t : targets) {
      Component* c = t.get();
      if (!c || c->isDestroying() || !c->isActiveAndEnabled() || !otherRef) continue;
      auto call = [&] {
        if (p.trigger) {
          if (kind == Kind::Enter) c->OnTriggerEnter(*other);
          else if (kind == Kind::Stay) c->OnTriggerStay(*other);
          else c->OnTriggerExit(*other);
        } else {
          if (kind == Kind::Enter) c->OnCollisionEnter(col);
          else if (kind == Kind::Stay) c->OnCollisionStay(col);
          else c->OnCollisionExit(col);
        }
      };
      if (Scene::rethrowCallbackErrors) {
        call();
        continue;
      }
      try {
        call();
      } catch (const std::exception& e) {
        Log::Error("contact callback on \"", c->object().name(), "\" failed: ", e.what());
      } catch (...) {
        Log::Error("contact callback on \"", c->object().name(), "\" failed");
      }
    }
  }

  void Dispatch() {
    std::vector<Event> batch;
    batch.swap(events);
    for (Event& ev : batch) {
      if (!ev.pair.a || !ev.pair.b) continue;
      if (ev.kind != Kind::Exit && (!ev.pair.a->world_ || !ev.pair.b->world_)) continue;
      Deliver(ev.kind, ev.pair, true);
      Deliver(ev.kind, ev.pair, false);
    }
  }

  // --- queries ------------------------------------------------------------
  static bool Accept(const Collider* c, uint32_t mask) {
    if (!c) return false;
    if (!(mask & (1u << c->object().layer()))) return false;
    return !c->isTrigger() || Physics::queriesHitTriggers;
  }

  struct RayCollect : btCollisionWorld::RayResultCallback {
    uint32_t mask;
    bool all;
    std::vector<RaycastHit> hits;
    btVector3 from, to;
    float length;
    RayCollect(uint32_t m, bool a, const btVector3& f, const btVector3& t, float len)
        : mask(m), all(a), from(f), to(t), length(len) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      BodyEntry* e = EntryOf(r.m_collisionObject);
      if (!e) return m_closestHitFraction;
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      Collider* c = e->ColliderAt(child);
      if (!Accept(c, mask)) return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      RaycastHit h;
      h.collider = c;
      h.rigidbody = e->Bound();
      h.distance = float(r.m_hitFraction) * length;
      h.point = FromBt(from.lerp(to, r.m_hitFraction));
      h.normal = glm::normalize(FromBt(n));
      m_collisionObject = r.m_collisionObject;
      if (all) {
        hits.push_back(h);
        return m_closestHitFraction;
      }
      hits.assign(1, h);
      m_closestHitFraction = r.m_hitFraction;
      return r.m_hitFraction;
    }
  };

  // The nearest hit that passes the filter. Whole library objects are
  // turned away before the narrow phase where the filter can tell from the
  // entry alone; each accepted hit shortens the ray, so what lies beyond
  // the nearest is never tested.
  struct NearestRay : btCollisionWorld::RayResultCallback {
    const RayFilter& filter;
    btVector3 from, to;
    float length;
    RaycastHit hit;
    NearestRay(const RayFilter& f, const btVector3& a, const btVector3& b, float len)
        : filter(f), from(a), to(b), length(len) {}

    bool Ignored(const BodyEntry& e) const {
      if (filter.ignoreBody) {
        if (const RigidBody* bound = e.Bound()) {
          if (bound == filter.ignoreBody) return true;
          if (bound->transform().IsChildOf(filter.ignoreBody->transform())) return true;
        }
      }
      if (e.solo) {
        if (e.solo->isTrigger() && (filter.ignoreTriggers || !Physics::queriesHitTriggers)) return true;
        if (!(filter.layerMask & (1u << e.solo->object().layer()))) return true;
      }
      return false;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const BodyEntry* e = EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return e && !e->colliders.empty() && !Ignored(*e);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      BodyEntry* e = EntryOf(r.m_collisionObject);
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      Collider* c = e ? e->ColliderAt(child) : nullptr;
      if (!c || !(filter.layerMask & (1u << c->object().layer()))) return m_closestHitFraction;
      if (c->isTrigger() && (filter.ignoreTriggers || !Physics::queriesHitTriggers)) return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      hit.collider = c;
      hit.rigidbody = e->Bound();
      hit.distance = float(r.m_hitFraction) * length;
      hit.point = FromBt(from.lerp(to, r.m_hitFraction));
      hit.normal = glm::normalize(FromBt(n));
      m_collisionObject = r.m_collisionObject;
      m_closestHitFraction = r.m_hitFraction;
      return r.m_hitFraction;
    }
  };

  // Boxes, alone or as the children of a compound, are crossed exactly
  // here; anything else is left to the library. False: not all boxes.
  template <class Callback>
  static bool RayThroughBoxes(Callback& cb, btCollisionObject* object) {
    const btCollisionShape* shape = object->getCollisionShape();
    auto report = [&](const btBoxShape& box, const btTransform& pose, btCollisionWorld::LocalShapeInfo* info) {
      btScalar fraction;
      btVector3 normal;
      if (!detail::RayEntersBox(box.getHalfExtentsWithMargin(), pose, cb.from, cb.to, fraction, normal)) return;
      if (fraction >= cb.m_closestHitFraction) return;
      btCollisionWorld::LocalRayResult hit(object, info, normal, fraction);
      cb.addSingleResult(hit, true);
    };
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      report(*static_cast<const btBoxShape*>(shape), object->getWorldTransform(), nullptr);
      return true;
    }
    if (!shape->isCompound()) return false;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      if (compound->getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      btCollisionWorld::LocalShapeInfo info;
      info.m_shapePart = -1;
      info.m_triangleIndex = i;  // the child, as the library's own walk names it
      report(*static_cast<const btBoxShape*>(compound->getChildShape(i)),
             object->getWorldTransform() * compound->getChildTransform(i), &info);
    }
    return true;
  }

  // The grid's columns along the ray, nearest first. Each object the
  // callback wants gets its narrow test; whatever lies beyond the
  // callback's nearest hit is never opened.
  template <class Callback>
  void WalkRays(Callback& cb, const btVector3& unitDirection, float length) {
    detail::RaySpan span(cb.from, unitDirection, length);
    const btTransform fromT(btMatrix3x3::getIdentity(), cb.from);
    const btTransform toT(btMatrix3x3::getIdentity(), cb.to);
    rayGrid.Walk(span, [&](btCollisionObject* object) {
      if (cb.m_closestHitFraction <= btScalar(0)) return;
      if (!cb.needsCollision(object->getBroadphaseHandle())) return;
      if (!RayThroughBoxes(cb, object))
        btCollisionWorld::rayTestSingle(fromT, toT, object, object->getCollisionShape(), object->getWorldTransform(), cb);
      // A little past the hit: an object the library's narrow test would
      // still find level with it must be opened, as its own walk would.
      span.reach = float(cb.m_closestHitFraction) * length + kRayTieSlack;
    });
  }

  bool Nearest(const vec3& origin, const vec3& direction, float maxDistance, const RayFilter& filter,
               RaycastHit& out) {
    SyncMembership();
    float len = glm::length(direction);
    assert(len > 0.f && "a ray needs a direction");
    float dist = std::min(maxDistance, kQueryReach);
    if (!(dist > 0.f)) return false;
    vec3 d = direction / len;
    btVector3 from = ToBt(origin), to = ToBt(origin + d * dist);
    NearestRay cb(filter, from, to, dist);
    Timer inLibrary(timingOn, timing.librarySeconds);
    WalkRays(cb, ToBt(d), dist);
    if (!cb.hasHit()) return false;
    out = cb.hit;
    return true;
  }

  std::vector<RaycastHit> Ray(const vec3& origin, const vec3& direction, float maxDistance, uint32_t mask, bool all) {
    SyncMembership();
    float len = glm::length(direction);
    assert(len > 0.f && "a ray needs a direction");
    float dist = std::min(maxDistance, kQueryReach);
    if (!(dist > 0.f)) return {};
    vec3 d = direction / len;
    btVector3 from = ToBt(origin), to = ToBt(origin + d * dist);
    RayCollect cb(mask, all, from, to, dist);
    {
      Timer inLibrary(timingOn, timing.librarySeconds);
      // Every hit walks the whole ray, never shortened by a nearer hit; the
      // same walk and narrow tests as the nearest hit's, so the two agree.
      WalkRays(cb, ToBt(d), dist);
    }
    if (all) {
      std::sort(cb.hits.begin(), cb.hits.end(), [](auto& x, auto& y) { return x.distance < y.distance; });
      // One hit per collider (a mesh can be crossed at several triangles).
      std::vector<RaycastHit> unique;
      for (auto& h : cb.hits)
        if (std::none_of(unique.begin(), unique.end(), [&](auto& u) { return u.collider == h.collider; }))
          unique.push_back(h);
      return unique;
    }
    return cb.hits;
  }
};

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

PhysicsWorld::~PhysicsWorld() {
  detail::ForgetWorld(this);
  for (Collider* c : impl_->colliderList) c->world_ = nullptr;
  for (auto& j : impl_->joints) j.joint->world_ = nullptr;
  for (auto& e : impl_->entries)
    if (e->rb) {
      e->rb->world_ = nullptr;
      e->rb->entry_ = nullptr;
    }
}

void PhysicsWorld::FixedStep(float dt) {
  Impl::Timer all(impl_->timingOn, impl_->timing.totalSeconds);
  impl_->SyncAll();
  impl_->Step(dt);
}

PhysicsWorld::SyncStats PhysicsWorld::lastSync() const { return impl_->stats; }

std::vector<RigidBody*> PhysicsWorld::bodies() const {
  std::vector<RigidBody*> out;
  out.reserve(impl_->bodyEntries.size());
  for (const BodyEntry* e : impl_->bodyEntries) out.push_back(e->rb);
  return out;
}

void PhysicsWorld::SetTiming(bool on) {
  impl_->timingOn = on;
  if (on) impl_->timing = {};
}
PhysicsWorld::Timing PhysicsWorld::timing() const { return impl_->timing; }

void PhysicsWorld::AfterFixedStep() { impl_->Dispatch(); }

void PhysicsWorld::SyncTransforms() { impl_->SyncAll(); }

void PhysicsWorld::AddCollider(Collider& c) {
  assert(!c.world_ && "collider joined the world twice");
  c.world_ = this;
  impl_->colliderList.push_back(&c);
  c.entry_ = nullptr;
  c.boundBody_ = nullptr;
  c.dirty_ = false;
  c.joined_ = impl_->nextJoined++;
  impl_->MarkColliderDirty(&c);
}

void PhysicsWorld::MarkDirty(Collider& c) {
  if (c.world_ != this) return;
  impl_->MarkColliderDirty(&c);
}

void PhysicsWorld::TriggerLayersChanged(Collider& c) {
  if (c.world_ != this || !c.entry_ || !c.entry_->solo) return;
  // Its pairs are settled when the library pairs objects: the next sync
  // puts it back into the broadphase, as a change of layer does.
  c.entry_->meetsChanged = true;
  impl_->Queue(*c.entry_);
}

void PhysicsWorld::RemoveCollider(Collider& c, bool dispatchExits) {
  if (c.world_ != this) return;
  impl_->Detach(&c);
  if (c.dirty_) {
    auto& dirty = impl_->dirtyColliders;
    dirty.erase(std::remove(dirty.begin(), dirty.end(), &c), dirty.end());
    c.dirty_ = false;
  }
  auto& list = impl_->colliderList;
  list.erase(std::remove(list.begin(), list.end(), &c), list.end());
  c.world_ = nullptr;
  impl_->membershipDirty = true;
  // Whatever it touched hears the exit now: once it is gone the pair can
  // never be found again.
  std::vector<Impl::Pair> leaving;
  auto& prev = impl_->previous;
  for (auto& p : prev)
    if (p.ka == &c || p.kb == &c) leaving.push_back(p);
  if (!leaving.empty()) {
    prev.erase(std::remove_if(prev.begin(), prev.end(), [&](auto& p) { return p.ka == &c || p.kb == &c; }),
               prev.end());
    impl_->lastSlots.clear();  // sorted for the old list: sorted again at the next step
  }
  auto& ev = impl_->events;
  ev.erase(std::remove_if(ev.begin(), ev.end(), [&](auto& e) { return e.pair.ka == &c || e.pair.kb == &c; }),
           ev.end());
  if (!dispatchExits) return;
  for (auto& p : leaving) {
    impl_->Deliver(Impl::Kind::Exit, p, true);
    impl_->Deliver(Impl::Kind::Exit, p, false);
  }
}

void PhysicsWorld::AddBody(RigidBody& b) {
  assert(!b.world_ && "rigid body joined the world twice");
  BodyEntry* e = impl_->NewEntry();
  e->rb = &b;
  b.world_ = this;
  b.entry_ = e;
  impl_->bodyEntries.push_back(e);
  for (Impl::JointEntry& j : impl_->joints)
    if (!j.own && &j.joint->object() == &b.object()) j.own = &b;
  impl_->RebindSubtree(b.object());
}

void PhysicsWorld::RemoveBody(RigidBody& b) {
  if (!b.entry_) return;
  BodyEntry* e = b.entry_;
  // Keep what it was doing for a later return to the world.
  if (e->body) {
    b.pendingVelocity_ = FromBt(e->body->getLinearVelocity());
    b.pendingAngular_ = FromBt(e->body->getAngularVelocity());
  }
  for (Collider* c : e->colliders) {
    c->entry_ = nullptr;
    impl_->MarkColliderDirty(c);
  }
  impl_->DestroyEntry(e);
  for (Impl::JointEntry& j : impl_->joints)
    if (j.own == &b) j.own = nullptr;
  b.world_ = nullptr;
  b.entry_ = nullptr;
  impl_->RebindSubtree(b.object());
}

void PhysicsWorld::AddJoint(Joint& j) {
  assert(!j.world_ && "joint joined the world twice");
  j.world_ = this;
  Impl::JointEntry e;
  e.joint = &j;
  // Only a body in the world counts; one joining later finds its joints.
  for (RigidBody* rb : j.object().GetComponents<RigidBody>())
    if (rb->world_ == this && !e.own) e.own = rb;
  impl_->joints.push_back(std::move(e));
  impl_->jointsDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint& j) {
  auto& list = impl_->joints;
  auto it = std::find_if(list.begin(), list.end(), [&](const Impl::JointEntry& e) { return e.joint == &j; });
  if (it != list.end()) {
    // Whatever it held may now fall apart.
    if (it->a) it->a->activate(true);
    if (it->b) it->b->activate(true);
    impl_->DropConstraint(*it);
    list.erase(it);
  }
  j.world_ = nullptr;
}

bool PhysicsWorld::JointActing(const Joint& j) const {
  for (const Impl::JointEntry& e : impl_->joints)
    if (e.joint == &j) return e.inWorld;
  return false;
}

void PhysicsWorld::OnObjectReparented(SceneObject& object) { impl_->RebindSubtree(object); }

void PhysicsWorld::ApplyBodySettings(RigidBody& b) {
  impl_->SyncMembership();
  if (b.entry_ && b.entry_->body) impl_->ApplySettings(*b.entry_, true);
}

bool PhysicsWorld::Raycast(const vec3& origin, const vec3& direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask) {
  Impl::Timer all(impl_->timingOn, impl_->timing.totalSeconds);
  auto hits = impl_->Ray(origin, direction, maxDistance, layerMask, false);
  if (hits.empty()) return false;
  hit = hits[0];
  return true;
}

bool PhysicsWorld::RaycastNearest(const vec3& origin, const vec3& direction, RaycastHit& hit, float maxDistance,
                                  const RayFilter& filter) {
  Impl::Timer all(impl_->timingOn, impl_->timing.totalSeconds);
  return impl_->Nearest(origin, direction, maxDistance, filter, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const vec3& origin, const vec3& direction, float maxDistance,
                                                 uint32_t layerMask) {
  Impl::Timer all(impl_->timingOn, impl_->timing.totalSeconds);
  return impl_->Ray(origin, direction, maxDistance, layerMask, true);
}

namespace {
struct SweepCollect : btCollisionWorld::ConvexResultCallback {
  uint32_t mask;
  bool found = false;
  RaycastHit hit;
  float length;
  SweepCollect(uint32_t m, float len) : mask(m), length(len) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    auto* e = static_cast<BodyEntry*>(r.m_hitCollisionObject->getUserPointer());
    if (!e) return m_closestHitFraction;
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = e->ColliderAt(child);
    if (!c || !(mask & (1u << c->object().layer())) || (c->isTrigger() && !Physics::queriesHitTriggers))
      return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    found = true;
    hit.collider = c;
    hit.rigidbody = e->Bound();
    hit.point = FromBt(r.m_hitPointLocal);
    hit.normal = glm::normalize(FromBt(n));
    hit.distance = float(r.m_hitFraction) * length;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

// Whether a library contact test found the two touching.
struct Touch : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0.f) touching = true;
    return 0;
  }
};

// Where a box lies against a sphere: wholly outside, wholly inside, or cut
// by its surface.
enum class Against { Outside, Inside, Cut };
Against BoxAgainstSphere(const btVector3& lo, const btVector3& hi, const btVector3& centre, btScalar radius2) {
  btScalar nearest = 0, farthest = 0;
  for (int i = 0; i < 3; ++i) {
    const btScalar below = lo[i] - centre[i], above = centre[i] - hi[i];
    const btScalar gap = std::max<btScalar>({below, above, 0});
    const btScalar reach = std::max(std::abs(lo[i] - centre[i]), std::abs(hi[i] - centre[i]));
    nearest += gap * gap;
    farthest += reach * reach;
  }
  if (nearest > radius2) return Against::Outside;
  return farthest <= radius2 ? Against::Inside : Against::Cut;
}
}  // namespace

bool PhysicsWorld::SphereCast(const vec3& origin, float radius, const vec3& direction, RaycastHit& hit,
                              float maxDistance, uint32_t layerMask) {
  impl_->SyncMembership();
  float len = glm::length(direction);
  assert(len > 0.f && radius > 0.f);
  float dist = std::min(maxDistance, kQueryReach);
  vec3 d = direction / len;
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + d * dist));
  SweepCollect cb(layerMask, dist);
  impl_->world.convexSweepTest(&sphere, from, to, cb);
  if (cb.found) hit = cb.hit;
  return cb.found;
}

// A wide sphere reaches thousands of the city's colliders, nearly all of
// them wholly inside it or wholly outside; their bounds tell which. Only
// those its surface cuts get the library's exact test.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const vec3& centre, float radius, uint32_t layerMask) {
  impl_->SyncMembership();
  std::vector<btCollisionObject*> reached;
  const btVector3 c = ToBt(centre), reach(radius, radius, radius);
  impl_->ProxiesIn(c - reach, c + reach, [&](const btBroadphaseProxy& proxy) {
    reached.push_back(static_cast<btCollisionObject*>(proxy.m_clientObject));
  });

  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), c));
  const btScalar radius2 = btScalar(radius) * radius;
  btCollisionObject part;  // one child of a compound, for its exact test
  std::vector<Collider*> found;
  // A big sphere finds thousands of colliders: a set keeps it linear.
  std::unordered_set<Collider*> seen;
  auto consider = [&](Collider* col, btCollisionObject& object, const btCollisionShape& shape,
                      const btTransform& pose) {
    if (!col || !(layerMask & (1u << col->object().layer()))) return;
    if (col->isTrigger() && !Physics::queriesHitTriggers) return;
    if (seen.count(col)) return;
    btVector3 lo, hi;
    shape.getAabb(pose, lo, hi);
    const Against where = BoxAgainstSphere(lo, hi, c, radius2);
    if (where == Against::Outside) return;
    if (where == Against::Cut) {
      Touch touch;
      impl_->world.contactPairTest(&probe, &object, touch);
      if (!touch.touching) return;
    }
    seen.insert(col);
    found.push_back(col);
  };
  for (btCollisionObject* object : reached) {
    const auto* e = Impl::EntryOf(object);
    if (!e || e->colliders.empty()) continue;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound()) {
      consider(e->colliders[0], *object, *shape, object->getWorldTransform());
      continue;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      const btTransform pose = object->getWorldTransform() * compound->getChildTransform(i);
      btCollisionShape* child = const_cast<btCollisionShape*>(compound->getChildShape(i));
      part.setCollisionShape(child);
      part.setWorldTransform(pose);
      consider(e->ColliderAt(i), part, *child, pose);
    }
  }
  return found;
}

std::vector<RigidBody*> PhysicsWorld::BodiesNear(const vec3& centre, float radius, uint32_t layerMask) {
  impl_->SyncMembership();
  std::vector<RigidBody*> found;
  const btVector3 c = ToBt(centre), reach(radius, radius, radius);
  const btScalar radius2 = btScalar(radius) * radius;
  impl_->ProxiesIn(c - reach, c + reach, [&](const btBroadphaseProxy& proxy) {
    const auto* e = Impl::EntryOf(static_cast<const btCollisionObject*>(proxy.m_clientObject));
    if (!e || !e->rb || !(layerMask & (1u << e->layer))) return;
    if (BoxAgainstSphere(proxy.m_aabbMin, proxy.m_aabbMax, c, radius2) != Against::Outside) found.push_back(e->rb);
  });
  return found;
}

}  // namespace engine
